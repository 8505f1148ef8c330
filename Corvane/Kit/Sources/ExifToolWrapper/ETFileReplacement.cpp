/*
 * Holds the files of a tool job while the tool replaces them, and gives back what the replacement
 * loses. The constructor locks each target, records its identity, times, extended attributes and
 * link, and refuses those that another save or program is writing. The job then runs on the paths
 * from toolURL, after which restore() compares identities: a changed one means that the file was
 * replaced. Questions about replaced files therefore have answers only after restore(), which can
 * also add refusals. The maps are keyed by normalized absolute paths, so callers may ask with the
 * path they gave.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETOriginalFiles.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETToolCopy.hpp"
#include "Corvane/Kit/Sources/Helpers/FolderListing.hpp"
#include "Corvane/Kit/Sources/Helpers/RegularFile.hpp"
#include "Corvane/Kit/Sources/Helpers/TextReplacement.hpp"
#include "Platform/AtomicFile.hpp"
#include "Platform/BesideFileName.hpp"
#include "Platform/FileContents.hpp"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace {

// The longest name a folder entry takes.
constexpr std::size_t longestName = 255;

// Normalizes by text alone, so a link in the path stays a link: "/a/x/../b" becomes "/a/b". If no
// absolute path can be made, the given one is used.
std::filesystem::path normalAbsolute(const std::filesystem::path& url) {
    std::error_code error;
    auto path = std::filesystem::absolute(url, error);
    return (error ? url : path).lexically_normal();
}

constexpr std::string_view shortNameMark = ".short-name";
// An extension the short name keeps, as the tool reads the file's type from it first.
constexpr std::size_t longestKeptExtension = 16;

/// The short second name of a file beside it, with the file's extension, leaving room for the tool's copy.
std::filesystem::path shortNameURL(const std::filesystem::path& file) {
    auto ending = std::string(shortNameMark);
    // The size counts the dot: ".jpeg" takes 5 of the 16 bytes. A longer extension is dropped, not
    // cut.
    if (const auto extension = file.extension().string(); extension.size() <= longestKeptExtension)
        ending += extension;
    return file.parent_path() / platform::besideFileName(file.filename().string(), ending, ETToolCopy::addedLength());
}

bool isShortName(const std::string& name) {
    return name.starts_with(".") && name.find(shortNameMark) != std::string::npos;
}

// Ends with a line feed, as the refusals are joined into one text without any separator.
std::string anotherProgramsRefusal(const std::filesystem::path& file, const std::filesystem::path& toolFile) {
    const auto copy = ETToolCopy::copyURL(toolFile).filename().string();
    return "Error: Not written, another program may be writing the file (" + copy +
           " stands beside it); save it again once that program has ended, or remove " + copy +
           " if no program writes the file any more - " + file.string() + "\n";
}

bool needsShortName(const std::filesystem::path& file) {
    // Counted in bytes, not characters. If the copy's name were 10 bytes longer than the file's, a
    // name of 245 bytes would still fit and one of 246 would need the short name.
    return file.filename().string().size() + ETToolCopy::addedLength() > longestName;
}

/// The files the tool may write copies of for a file: the file, and its short second name when it needs one.
std::vector<std::filesystem::path> toolFiles(const std::filesystem::path& file) {
    if (needsShortName(file))
        return {file, shortNameURL(file)};
    return {file};
}

/// The first of the file's tool files beside which a copy, or a record of one, stands.
std::optional<std::filesystem::path> pendingToolFile(const std::filesystem::path& file) {
    for (const auto& toolFile : toolFiles(file))
        if (ETToolCopy::isPending(toolFile))
            return toolFile;
    return std::nullopt;
}

/// Removes a plain file of exactly that name.
void removeRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    if (isRegularFile(path))
        std::filesystem::remove(path, error);
}

} // namespace

void ETFileReplacement::removeToolLeftovers(const std::filesystem::path& file) {
    for (const auto& toolFile : toolFiles(file))
        ETToolCopy::removeLeftover(toolFile);
}

// Goes further than removeToolLeftovers, as it also removes the short name and recovers kept
// originals. It is for a file whose lock came from a stopped save; a running save would still need
// its short name.
void ETFileReplacement::removeStoppedSaveCopies(const std::filesystem::path& file) {
    removeToolLeftovers(file);
    if (needsShortName(file))
        removeRegularFile(shortNameURL(file));
    ETOriginalFiles::recover(file);
}

ETFileReplacement::Target ETFileReplacement::target(const TagStorage& storage) {
    // An asset is written through its temporary file, so that file is the target, not the source.
    return {storage.isAsset() ? storage.temporaryURL() : storage.source().url(), storage.isFolder(),
            storage.recurseSubfolders().value_or(false)};
}

std::vector<ETFileReplacement::Target> ETFileReplacement::targets(const std::vector<TagStorage>& storages) {
    std::vector<Target> made;
    for (const auto& storage : storages)
        made.push_back(target(storage));
    return made;
}

std::vector<ETFileReplacement::Target> ETFileReplacement::targets(const std::vector<TagStorageSource>& sources) {
    std::vector<Target> made;
    for (const auto& source : sources)
        made.push_back({source.url(), source.isFolder(), false});
    // Sources carry no wish to recurse here, so only the files directly in a folder are taken.
    return made;
}

// Each target ends up taken or refused; a refused one does not stop the others.
ETFileReplacement::ETFileReplacement(const std::vector<Target>& targets) {
    for (const auto& target : targets) {
        const auto path = normalAbsolute(target.url);
        if (target.isFolder) {
            std::optional<std::string> refused;
            std::string leftAlone;
            // The first file held by another save refuses the whole folder, while files beside
            // another program's copy are only gathered in `leftAlone`.
            takeFolder(path, path, target.recurseSubfolders, 0, refused, leftAlone);
            if (refused)
                refusals_.emplace(path, *refused);
            if (!leftAlone.empty())
                leftAlone_[path] += leftAlone;
            continue;
        }
        std::error_code error;
        auto written = path;
        // A file given by a link is written where the link leads, so the link itself stays
        // untouched. If it cannot be resolved, the link's own path is used.
        if (std::filesystem::is_symlink(path, error)) {
            const auto resolved = std::filesystem::canonical(path, error);
            if (!error)
                written = resolved;
        }
        // Recorded before the file is taken, so fileURL() answers for refused files too.
        fileURLs_[path] = written;
        if (auto refused = takeFile(written)) {
            refusals_.emplace(path, std::move(*refused));
            continue;
        }
        // Made only once the file is locked, as makeShortName removes whatever plain file already
        // has that name.
        if (needsShortName(written))
            makeShortName(written);
    }
}

std::optional<std::string> ETFileReplacement::refusal(const std::filesystem::path& url) const {
    const auto found = refusals_.find(normalAbsolute(url));
    return found == refusals_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> ETFileReplacement::refusal(const TagStorage& storage) const {
    return refusal(target(storage).url);
}

std::string ETFileReplacement::refusals() const {
    std::string text;
    for (const auto& [url, refused] : refusals_)
        text += refused;
    return text;
}

std::string ETFileReplacement::leftAlone(const std::filesystem::path& folder) const {
    const auto found = leftAlone_.find(normalAbsolute(folder));
    return found == leftAlone_.end() ? std::string() : found->second;
}

// Removes the refused storages from the caller's list and returns their texts in the list's order,
// so what remains can go to the tool.
std::vector<std::string> ETFileReplacement::leaveOutRefused(std::vector<TagStorage>& storages) const {
    std::vector<std::string> refused;
    std::erase_if(storages, [&](const TagStorage& storage) {
        auto found = refusal(storage);
        if (found)
            refused.push_back(std::move(*found));
        return found.has_value();
    });
    return refused;
}

// Short names are kept under the resolved file, so a given link has to go through fileURL() first.
std::filesystem::path ETFileReplacement::toolURL(const std::filesystem::path& url) const {
    const auto file = fileURL(url);
    const auto found = shortNames_.find(file);
    return found == shortNames_.end() ? file : found->second.first;
}

std::filesystem::path ETFileReplacement::toolURL(const TagStorage& storage) const {
    const auto made = target(storage);
    // A folder goes to the tool as a whole, and its files are given no short names.
    return made.isFolder ? normalAbsolute(made.url) : toolURL(made.url);
}

std::filesystem::path ETFileReplacement::fileURL(const std::filesystem::path& url) const {
    const auto path = normalAbsolute(url);
    const auto found = fileURLs_.find(path);
    return found == fileURLs_.end() ? path : found->second;
}

std::filesystem::path ETFileReplacement::fileURL(const TagStorage& storage) const {
    const auto made = target(storage);
    return made.isFolder ? normalAbsolute(made.url) : fileURL(made.url);
}

// The tool names the short name in its messages; this puts the user's file name back in its place.
std::string ETFileReplacement::withFileNames(std::string message) const {
    for (const auto& [file, shortName] : shortNames_)
        message =
            TextReplacement().replacingOccurrences(message, shortName.first.string(), file.string()).value_or(message);
    return message;
}

// The order matters: the lock is taken first, as leftovers may be removed only by the save that
// holds the file. Copies are looked for last, so one still standing is not a leftover that could
// be cleared.
ETFileReplacement::Taking ETFileReplacement::lockFile(const std::filesystem::path& path) {
    platform::FileSaveLock lock(path);
    using State = platform::FileSaveLock::State;
    if (lock.state() == State::heldElsewhere)
        return Taking::heldByAnotherSave;
    if (lock.state() == State::takenFromStoppedSave)
        removeStoppedSaveCopies(path);
    else
        removeToolLeftovers(path);
    // The lock is kept even when the answer is `besideAnotherCopy`.
    locks_.push_back(std::move(lock));
    // A copy that no tool of ours recorded may be another program's, which it is still writing, or has closed and is
    // about to rename: removed, the other program's rename would fail and take the file with it.
    return pendingToolFile(path) ? Taking::besideAnotherCopy : Taking::taken;
}

// No value means that the file is locked and its state recorded; a text means that it must not be
// given to the tool.
std::optional<std::string> ETFileReplacement::takeFile(const std::filesystem::path& path) {
    switch (lockFile(path)) {
    case Taking::taken:
        break;
    case Taking::heldByAnotherSave:
        return "Error: Not written, another save is writing the file; save it again once that one has ended - " +
               path.string() + "\n";
    case Taking::besideAnotherCopy:
        // The copy is looked up again for its name. It may have gone since lockFile() saw it, and
        // then the file's own path serves for the text.
        return anotherProgramsRefusal(path, pendingToolFile(path).value_or(path));
    }
    keepFile(path);
    return std::nullopt;
}

void ETFileReplacement::keepFile(const std::filesystem::path& path) {
    // Has to be read before the tool runs, since restore() compares with this identity and writes
    // back these times and attributes. The empty last two fields mark a file that is no link.
    entries_[path] = {platform::fileIdentity(path),
                      platform::FileTimes::of(path),
                      platform::readExtendedAttributes(path),
                      std::nullopt,
                      {}};
}

void ETFileReplacement::makeShortName(const std::filesystem::path& file) {
    const auto shortName = shortNameURL(file);
    // One standing there is a stopped save's: this job holds the file.
    removeRegularFile(shortName);
    std::error_code error;
    std::filesystem::create_hard_link(file, shortName, error);
    // The identity tells restore() whether the tool wrote under the short name. If the link could
    // not be made, there is no entry and toolURL() gives the file itself.
    if (!error)
        shortNames_.emplace(file, std::pair(shortName, platform::fileIdentity(shortName)));
}

// Takes the files of one folder and, if asked, of its subfolders. `targetFolder` stays the folder
// that the caller named, under which later refusals are filed, while `folder` moves down with
// `depth`.
void ETFileReplacement::takeFolder(const std::filesystem::path& targetFolder, const std::filesystem::path& folder,
                                   bool recursively, int depth, std::optional<std::string>& refusal,
                                   std::string& leftAlone) {
    std::error_code error;
    // Linked folders are followed, each real folder once.
    const auto real = std::filesystem::canonical(folder, error);
    // Without this a link to a parent folder would be followed round and round. The set is shared
    // by all targets, so a folder given twice is walked once.
    if (error || !visitedFolders_.insert(real).second)
        return;
    // The listing is finished before any file is taken, because taking files adds and removes
    // entries in the same folder.
    std::vector<std::filesystem::directory_entry> entries;
    std::filesystem::directory_iterator it(folder, error);
    for (const std::filesystem::directory_iterator end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    for (const auto& entry : entries) {
        const auto path = entry.path();
        const std::string name = path.filename().string();
        std::error_code statusError;
        // status() follows links, so a linked folder counts as a folder here and a link to a plain
        // file passes the test further down.
        if (std::filesystem::is_directory(entry.status(statusError))) {
            // The tool skips hidden folders and follows linked ones.
            if (recursively && depth < maximumFolderDepth && !name.starts_with("."))
                takeFolder(targetFolder, path, recursively, depth + 1, refusal, leftAlone);
            continue;
        }
        // The tool's copies and our own files beside the files are no files of the folder; a file's copy is
        // dealt with as the file is taken (the tool refuses a file whose copy stands beside it).
        if (ETToolCopy::isCopyName(name) || ETToolCopy::isRecordName(name) ||
            platform::FileSaveLock::isLockName(name) || ETOriginalFiles::isKeptName(name) || isShortName(name))
            continue;
        if (!std::filesystem::is_regular_file(entry.status(statusError)))
            continue;
        const auto taking = lockFile(path);
        // Only the first such file is named, but the walk goes on.
        if (taking == Taking::heldByAnotherSave && !refusal)
            refusal = "Error: Not written, another save is writing " + name +
                      " in the folder; save it again once that one has ended - " + folder.string() + "\n";
        if (taking == Taking::besideAnotherCopy)
            leftAlone += anotherProgramsRefusal(path, pendingToolFile(path).value_or(path));
        if (taking != Taking::taken)
            continue;
        folderFiles_.emplace(path, targetFolder);
        // Links inside a folder cannot be resolved beforehand, since the tool finds them itself;
        // what is needed to rebuild them is recorded below.
        if (!entry.is_symlink(statusError)) {
            keepFile(path);
            continue;
        }
        std::error_code textError;
        std::error_code targetError;
        const auto text = std::filesystem::read_symlink(path, textError);
        const auto target = std::filesystem::canonical(path, targetError);
        // A link that cannot be read could not be put back, so it is not recorded as one of the
        // job's files.
        if (textError || targetError) {
            folderFiles_.erase(path);
            continue;
        }
        // Times and attributes are the target's, as that is the file whose contents are replaced;
        // the identity is taken at the link's path, where the tool puts its new file.
        entries_[path] = {platform::fileIdentity(path), platform::FileTimes::of(target),
                          platform::readExtendedAttributes(target), text, target};
    }
}

// Runs after the tool has ended. Short names are settled before identities are compared, since the
// rename is what gives a file with a long name its new identity.
void ETFileReplacement::restore() {
    // What the tool left of its copies, stopped, goes by the record the tool made of each.
    for (const auto& [path, entry] : entries_)
        ETToolCopy::removeLeftover(path);
    // The new copy written under a short name takes the file's name; an untouched short name goes.
    for (const auto& [file, shortName] : shortNames_) {
        const auto& [path, identity] = shortName;
        ETToolCopy::removeLeftover(path);
        const auto now = platform::fileIdentity(path);
        std::error_code error;
        // A new identity means that the tool replaced the short name, while the long name still
        // leads to the old contents until this rename.
        if (now && now != identity)
            std::filesystem::rename(path, file, error);
        // After a failed rename the new copy goes and the file keeps its old contents, so it does
        // not count as replaced.
        if (!now || now == identity || error)
            removeRegularFile(path);
    }
    for (const auto& [path, entry] : entries_) {
        // A file that is gone or has its old identity was not replaced, and nothing is written
        // back to it.
        const auto now = platform::fileIdentity(path);
        if (!now || now == entry.identity)
            continue;
        replaced_.insert(path);
        // True only where a link was recorded and something other than a link now stands in its
        // place.
        const bool wasLink = entry.linkText && !now->isSymbolicLink;
        if (wasLink)
            restoreLink(path, entry);
        // Once the link is back, the written file is at its target, so attributes and times go
        // there.
        const auto& file = wasLink ? entry.linkTarget : path;
        platform::writeExtendedAttributes(file, entry.attributes);
        if (entry.times)
            entry.times->applyTo(file);
    }
    for (const auto& [path, entry] : entries_)
        if (!replaced_.contains(path))
            leaveBesideAnotherCopy(path);
}

// Turns a copy found after the job into a refusal, for a file that the tool did not replace.
void ETFileReplacement::leaveBesideAnotherCopy(const std::filesystem::path& path) {
    // A copy that appeared while the job ran, which the tool then did not write over.
    const auto shortName = shortNames_.find(path);
    const auto toolFile = shortName == shortNames_.end() ? path : shortName->second.first;
    if (!ETToolCopy::stands(toolFile))
        return;
    const auto refused = anotherProgramsRefusal(path, toolFile);
    // Remembered so that withoutCopiesInTheWay() can drop the tool's own error about the same
    // copy.
    copiesInTheWay_.insert(ETToolCopy::copyURL(toolFile));
    if (const auto folder = folderFiles_.find(path); folder != folderFiles_.end()) {
        leftAlone_[folder->second] += refused;
        return;
    }
    // Several given paths may lead to one file, such as two links to it; each of them gets the
    // refusal. emplace() keeps an earlier one.
    for (const auto& [url, file] : fileURLs_)
        if (file == path)
            refusals_.emplace(url, refused);
}

// The sentence has to match the tool's message to the letter, line feed included; other errors
// stay in the text.
std::string ETFileReplacement::withoutCopiesInTheWay(std::string toolErrors) const {
    for (const auto& copy : copiesInTheWay_)
        toolErrors =
            TextReplacement()
                .replacingOccurrences(toolErrors, "Error: Temporary file already exists: " + copy.string() + "\n", "")
                .value_or(toolErrors);
    return toolErrors;
}

void ETFileReplacement::restoreLink(const std::filesystem::path& path, const Entry& entry) {
    // The tool turned the link into the new file: that file becomes the link's target, and the link comes back.
    if (std::rename(path.c_str(), entry.linkTarget.c_str()) != 0) {
        // EXDEV means that the target lies on another file system, where a rename cannot reach;
        // the bytes are then copied. After any other failure the new file stays under the link's
        // name.
        if (errno != EXDEV)
            return;
        const auto bytes = platform::readFileContents(path);
        if (!bytes)
            return;
        try {
            platform::writeFileAtomically(entry.linkTarget, *bytes);
        } catch (const std::system_error&) {
            return;
        }
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    std::error_code ignored;
    // The recorded text is used, not the resolved target, so a relative link such as "../a.jpg"
    // comes back relative. The path is free by now, through the rename or the removal.
    std::filesystem::create_symlink(*entry.linkText, path, ignored);
}

// Relies on restore() having filled `replaced_`; each path there comes from `entries_`, so at()
// finds it.
void ETFileReplacement::restoreAccessTimes() const {
    for (const auto& path : replaced_) {
        const auto& entry = entries_.at(path);
        if (entry.times)
            entry.times->applyAccessTo(entry.linkText ? entry.linkTarget : path);
    }
}

bool ETFileReplacement::wasReplaced(const std::filesystem::path& toolURL) const {
    return replaced_.contains(normalAbsolute(toolURL));
}

// The files that were taken, those found in folders included; refused files and files left alone
// have no entry.
std::vector<std::filesystem::path> ETFileReplacement::files() const {
    std::vector<std::filesystem::path> paths;
    for (const auto& [path, entry] : entries_)
        paths.push_back(path);
    return paths;
}

// Leaves out files that were given by themselves, as only those found in a folder are in
// `folderFiles_`.
std::vector<std::filesystem::path> ETFileReplacement::replacedFolderFiles() const {
    std::vector<std::filesystem::path> paths;
    for (const auto& [path, folder] : folderFiles_)
        if (replaced_.contains(path))
            paths.push_back(path);
    return paths;
}
