#include "DatedFiles.hpp"

#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace datecommands {

namespace {

// Whether the tool lists a date of the file other than the file system's.
bool holdsADate(const std::filesystem::path& file) {
    return !testsupport::exiftool(
                {"-q", "-q", "-s3", "-time:all", "--System:all", "--File:all", "--Composite:all", file.string()})
                .empty();
}

void tag(const std::filesystem::path& file, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"-q", "-q", "-overwrite_original"});
    arguments.push_back(file.string());
    testsupport::exiftool(arguments);
}

} // namespace

const DatedFiles& DatedFiles::shared() {
    static const DatedFiles files;
    return files;
}

DatedFiles::DatedFiles() {
    const auto carried = folder_.path() / "carried";
    std::filesystem::create_directories(carried);
    // The sanitizers, which make each command some times slower, get the files whose dates hang on others.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    const std::set<std::string> subset{"CanonRaw.cr3", "Google.jpg", "Pentax.jpg", "PhotoMechanic.jpg"};
#endif
    for (const char* folder : {"carried", "carried-more", "carried-next"})
        for (const auto& file : testsupport::copiedCarriedFiles(carried, folder)) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
            if (!subset.contains(file.filename().string())) {
                std::filesystem::remove(file);
                continue;
            }
#endif
            if (holdsADate(file))
                files_.push_back(file);
            else
                std::filesystem::remove(file);
        }
    const auto made = [&](const std::string& name) { return files_.emplace_back(folder_.path() / name); };
    // The tracks and their media a day before the header; the tool shifts them as UTC under QuickTimeUTC.
    const auto tracks = made("tracks.cr3");
    std::filesystem::copy_file(testsupport::sharedFixture("carried/CanonRaw.cr3"), tracks);
    tag(tracks, {"-api", "QuickTimeUTC=1", "-QuickTime:TrackCreateDate-=24", "-QuickTime:MediaCreateDate-=24",
                 "-QuickTime:TrackModifyDate-=24", "-QuickTime:MediaModifyDate-=24"});
    // exiv2's file whose IPTC time holds a fraction, its XMP-microsoft RatingPercent (held twice, for which a command
    // leaves the file's own XMP dates as they are) made one value, so that its XMP dates move too.
    const auto oneRating = made("one-rating-bug937.jpg");
    std::filesystem::copy_file(testsupport::sharedFixture("carried-next/exiv2-bug937.jpg"), oneRating);
    std::filesystem::permissions(oneRating, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    tag(oneRating, {"-m", "-XMP-microsoft:RatingPercent=63"});
    // A movie's header dates, which the tool prints without a zone: UTC by their format.
    const auto movie = files_.emplace_back(folder_.write("movie.mp4", testsupport::tinyMp4(1000)));
    tag(movie, {"-api", "QuickTimeUTC=1", "-QuickTime:CreateDate=2024:03:30 23:30:00Z",
                "-QuickTime:ModifyDate=2024:10:26 23:30:00Z"});
    // The tIME chunk is UTC: 22:00 UTC is 23:00 at +01:00.
    const auto png = made("times.png");
    const auto converted = testsupport::runCommand({"convert", "-size", "8x6", "xc:white", png.string()});
    EXPECT_EQ(converted.status, 0) << converted.err;
    tag(png, {"-PNG:ModifyDate=2024:03:30 22:00:00", "-XMP-xmp:CreateDate=2024:03:30 23:00:00+01:00",
              "-XMP-xmp:ModifyDate=2024:03:30 22:00:00Z", "-XMP-exif:DateTimeOriginal=2024:03:30 23:00:00+01:00"});
    const auto jpeg = [&](const std::string& name, const std::vector<std::string>& arguments) {
        const auto file = made(name);
        std::filesystem::copy_file(testsupport::sharedFixture("Ricoh.jpg"), file);
        std::vector<std::string> cleared{"-all="};
        cleared.insert(cleared.end(), arguments.begin(), arguments.end());
        tag(file, cleared);
    };
    jpeg("offset-original.jpg", {"-EXIF:DateTimeOriginal=2024:01:01 00:30:00", "-EXIF:OffsetTimeOriginal=-03:30",
                                 "-EXIF:CreateDate=2024:01:01 00:30:00", "-EXIF:ModifyDate=2024:01:01 00:30:00",
                                 "-GPS:GPSDateStamp=2024:01:01", "-GPS:GPSTimeStamp=04:00:00"});
    // The capture the day before a change, the modification the day after it; no offset recorded.
    for (const auto& [name, before, after] :
         {std::tuple{"paris-spring.jpg", "2024:03:30 12:30:00", "2024:04:01 12:30:00"},
          std::tuple{"paris-autumn.jpg", "2024:10:26 12:30:00", "2024:10:28 12:30:00"},
          std::tuple{"stjohns-spring.jpg", "2024:03:09 12:30:00", "2024:03:11 12:30:00"},
          std::tuple{"stjohns-autumn.jpg", "2024:11:02 12:30:00", "2024:11:04 12:30:00"}})
        jpeg(name, {std::string("-EXIF:DateTimeOriginal=") + before, std::string("-EXIF:CreateDate=") + before,
                    std::string("-EXIF:ModifyDate=") + after});
}

std::vector<std::filesystem::path> DatedFiles::copyInto(const std::filesystem::path& folder) const {
    std::vector<std::filesystem::path> copies;
    for (const auto& file : files_) {
        copies.push_back(folder / file.filename());
        std::filesystem::copy_file(file, copies.back());
    }
    return copies;
}

} // namespace datecommands
