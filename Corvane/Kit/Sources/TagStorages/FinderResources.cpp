/*
 * Reads a file's dates with statx and its tags from one extended attribute, and sets them again.
 * write() first refuses what it can tell in advance, then sets the modification date, then the
 * tags; when a step after the date fails, the earlier date is put back. The tags travel as one
 * text, so splitTags and joinTags must stay inverses for names that are neither empty nor hold a
 * comma.
 */
#include "Corvane/Kit/Sources/TagStorages/FinderResources.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

constexpr const char* tagsAttribute = "user.xdg.tags";

FinderResources::Error fileError(const std::string& what, const std::filesystem::path& url, int code) {
    return FinderResources::Error(what + " - " + url.string() + ": " + std::strerror(code));
}

platform::Date dateOf(const struct statx_timestamp& stamp) {
    return platform::Date::fromUnixTime(static_cast<double>(stamp.tv_sec) + stamp.tv_nsec / 1e9);
}

// Cuts at each comma and drops empty pieces: "a,,b" gives a and b, and an empty text gives an
// empty list.
std::vector<std::string> splitTags(const std::string& text) {
    std::vector<std::string> tags;
    size_t start = 0;
    while (start <= text.size()) {
        // After the last comma find returns npos, which min turns into the text's end; the last
        // tag is taken, and start then passes size() and ends the loop.
        const size_t comma = std::min(text.find(',', start), text.size());
        if (comma > start)
            tags.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return tags;
}

std::optional<std::vector<std::string>> readTags(const std::filesystem::path& url) {
    const std::string path = url.string();
    // The attribute can grow between the size query and the read, which then fails with ERANGE;
    // the size is asked again, four attempts in all.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = getxattr(path.c_str(), tagsAttribute, nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string value(static_cast<size_t>(size), '\0');
        const ssize_t read = getxattr(path.c_str(), tagsAttribute, value.data(), value.size());
        if (read >= 0) {
            // The attribute may also have shrunk; without the cut, the unused zero bytes would
            // stay in the last tag.
            value.resize(static_cast<size_t>(read));
            return splitTags(value);
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
    return std::nullopt;
}

std::string joinTags(const std::vector<std::string>& tags) {
    std::string text;
    for (const auto& tag : tags) {
        if (tag.empty())
            continue;
        if (!text.empty())
            text += ',';
        text += tag;
    }
    return text;
}

struct timespec timespecOf(const platform::Date& date) {
    const double unix = date.unixTime();
    double whole = std::floor(unix);
    long nanoseconds = std::lround((unix - whole) * 1e9);
    // Rounding can reach a full second (a fraction of 0.9999999999 gives 1000000000), which
    // utimensat does not accept, so it is carried into the seconds.
    if (nanoseconds >= 1000000000L) {
        whole += 1;
        nanoseconds -= 1000000000L;
    }
    return {static_cast<time_t>(whole), nanoseconds};
}

} // namespace

std::optional<std::string> FinderResources::unkeptTag(const std::vector<std::string>& tags) {
    const auto found = std::find_if(tags.begin(), tags.end(),
                                    [](const std::string& tag) { return tag.find(',') != std::string::npos; });
    return found == tags.end() ? std::nullopt : std::optional(*found);
}

void FinderResources::read(const std::filesystem::path& url) {
    struct statx status {};
    if (statx(AT_FDCWD, url.c_str(), 0, STATX_MTIME | STATX_BTIME, &status) != 0)
        throw fileError("Cannot read the file's dates", url, errno);
    finderTags = readTags(url);
    // The returned mask tells which of the requested times the file system filled in; a time
    // without its bit must not be used.
    createDate = (status.stx_mask & STATX_BTIME) ? std::optional(dateOf(status.stx_btime)) : std::nullopt;
    modifyDate = (status.stx_mask & STATX_MTIME) ? std::optional(dateOf(status.stx_mtime)) : std::nullopt;
}

void FinderResources::write(const std::filesystem::path& url) const {
    if (isEmpty())
        return;
    const std::string path = url.string();
    // What cannot be written is refused before anything is: a failed write leaves the file as it was.
    if (const auto unkept = finderTags ? unkeptTag(*finderTags) : std::nullopt)
        throw Error("The file tag \"" + *unkept +
                    "\" holds a comma, which the file system's list of tags cannot keep: it joins the tags with "
                    "commas - " +
                    path);
    if (createDate)
        throw Error("The file system does not let the creation date be set - " + path);
    struct statx before {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_MTIME, &before) != 0)
        throw fileError("Cannot read the file's dates", url, errno);
    // The date to put back after a failure. UTIME_OMIT leaves the access time alone, here and when
    // the new date is set.
    const struct timespec kept[2] = {{0, UTIME_OMIT}, {before.stx_mtime.tv_sec, before.stx_mtime.tv_nsec}};
    if (modifyDate) {
        const struct timespec times[2] = {{0, UTIME_OMIT}, timespecOf(*modifyDate)};
        if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
            throw fileError("Cannot set the file's modification date", url, errno);
        // A file system keeps a date past its range at its limit without a word (ext4 at 2446).
        struct statx status {};
        // Reads the date back and compares whole seconds, so a file system that keeps coarser
        // fractions still passes.
        if (statx(AT_FDCWD, path.c_str(), 0, STATX_MTIME, &status) == 0 && (status.stx_mask & STATX_MTIME) &&
            status.stx_mtime.tv_sec != times[1].tv_sec) {
            utimensat(AT_FDCWD, path.c_str(), kept, 0);
            throw Error("The File Modification Date " + modifyDate->description() +
                        " is past what the file system holds (it keeps " + dateOf(status.stx_mtime).description() +
                        ") - " + path);
        }
    }
    if (finderTags) {
        // An empty list is stored as an empty value, so it reads back as an empty list and not as
        // an absent one.
        const std::string value = joinTags(*finderTags);
        if (setxattr(path.c_str(), tagsAttribute, value.data(), value.size(), 0) != 0) {
            // Saved at once, since the utimensat call below can overwrite errno before the message
            // is made.
            const int code = errno;
            utimensat(AT_FDCWD, path.c_str(), kept, 0);
            throw fileError("Cannot set the file's tags", url, code);
        }
    }
}
