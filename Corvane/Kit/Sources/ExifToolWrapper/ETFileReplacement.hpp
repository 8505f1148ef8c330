#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"
#include "Platform/ExtendedAttributes.hpp"
#include "Platform/FileIdentity.hpp"
#include "Platform/FileSaveLock.hpp"
#include "Platform/FileTimes.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// Keeps what the tool's replace of a file drops, around one job that changes files. The tool writes a complete new
/// copy beside each file (`ETToolCopy`) and renames it over the file: the copy has the file's mode, owner and (with
/// "-P") its times to the second, but not their fractions nor its extended attributes, and a symbolic link would
/// become a plain file. Made before the job: takes each file for the job (`platform::FileSaveLock`, held until the
/// replacement goes), takes its identity, times and attributes, and names the target of a linked file for the tool.
/// A file another save of ours has, or beside which stands a copy that no tool of ours recorded (another program may
/// be writing it), is left alone and refused (`refusal`); what a stopped save or tool of ours recorded goes. A file
/// whose name leaves no room for the tool's copy is given to the tool under a short second name beside it.
/// `restore()` after the job removes only the copies its tool recorded, puts each new copy at its file's name, gives
/// every replaced file its times and attributes back and makes a link inside a folder that the tool replaced a link
/// to the new file again; a file the tool did not replace because another program's copy appeared beside it meanwhile
/// is refused then.
class ETFileReplacement {
public:
    /// A file, or a folder whose files (and subfolders' files when recursing) the job may change.
    struct Target {
        std::filesystem::path url;
        bool isFolder = false;
        bool recurseSubfolders = false;
    };

    /// The target of a storage: its file (the working copy of a Photos item) or its folder, as the storage recurses.
    static Target target(const TagStorage& storage);
    static std::vector<Target> targets(const std::vector<TagStorage>& storages);
    /// The targets of sources: their files, or their folders without recursion.
    static std::vector<Target> targets(const std::vector<TagStorageSource>& sources);

    explicit ETFileReplacement(const std::vector<Target>& targets);

    /// Removes what a save of ours that was stopped while it had the file left beside it: the copies its tool
    /// recorded and the short second name; the file's kept original is put back where the file is gone, else
    /// removed. A copy that no tool of ours recorded stays.
    static void removeStoppedSaveCopies(const std::filesystem::path& file);

    /// Why the job must leave a target alone, as an error line naming it; none when the job may write it. Once
    /// restored, also why the tool did not write it: a copy no tool of ours recorded stands beside it.
    std::optional<std::string> refusal(const std::filesystem::path& url) const;
    std::optional<std::string> refusal(const TagStorage& storage) const;
    /// Every refusal, one error line each; empty when the job may write every target.
    std::string refusals() const;
    /// The error lines of the files of a folder target that the job leaves to the tool, which refuses each: a copy
    /// that no tool of ours recorded stands beside it (once restored, also one that appeared while the job ran).
    /// Empty when there is none.
    std::string leftAlone(const std::filesystem::path& folder) const;
    /// Takes the storages whose targets it refuses out of `storages`; gives their refusals.
    std::vector<std::string> leaveOutRefused(std::vector<TagStorage>& storages) const;

    /// The path to give the tool for a target's url: the short second name of a long-named file, the final target
    /// of a linked file, else the absolute url.
    std::filesystem::path toolURL(const std::filesystem::path& url) const;
    /// The path to give the tool for a storage's target: the tool url of its file, or its folder.
    std::filesystem::path toolURL(const TagStorage& storage) const;
    /// The file the job writes for a target's url, at its own name: the final target of a linked file, else the
    /// absolute url.
    std::filesystem::path fileURL(const std::filesystem::path& url) const;
    std::filesystem::path fileURL(const TagStorage& storage) const;
    /// A message of the tool with each short second name it was given replaced by the file's path.
    std::string withFileNames(std::string message) const;
    /// Once restored: the tool's errors of a job without its lines on the copies of other programs in the way of its
    /// own, which the refusals of their files name.
    std::string withoutCopiesInTheWay(std::string toolErrors) const;

    /// After the job: puts the new copies given under short names at their files' names and gives back what the
    /// tool dropped from the files it replaced.
    void restore();

    /// After the replaced files were read again: gives each its access time back, which the read moved.
    void restoreAccessTimes() const;
    /// Whether the job replaced the file at the path given to the tool; known once restored.
    bool wasReplaced(const std::filesystem::path& toolURL) const;
    /// The files the job may change, as the tool names them: each file target and each file of a folder target.
    std::vector<std::filesystem::path> files() const;
    /// The files of folder targets that the job replaced, as the tool names them; known once restored.
    std::vector<std::filesystem::path> replacedFolderFiles() const;

private:
    /// One file as it was before the job.
    struct Entry {
        std::optional<platform::FileIdentity> identity;
        std::optional<platform::FileTimes> times;
        std::vector<platform::ExtendedAttribute> attributes;
        /// For a link inside a folder: the link's own text and its final target.
        std::optional<std::filesystem::path> linkText;
        std::filesystem::path linkTarget;
    };

    enum class Taking { taken, heldByAnotherSave, besideAnotherCopy };

    /// Takes the file for the job, unless another save has it or a copy no tool of ours recorded stands beside it;
    /// removes what a stopped save or tool of ours recorded beside it.
    Taking lockFile(const std::filesystem::path& path);
    /// Takes the file and what the tool drops of it; the refusal when it cannot be taken.
    std::optional<std::string> takeFile(const std::filesystem::path& path);
    /// Keeps what the tool drops of a file taken.
    void keepFile(const std::filesystem::path& path);
    /// Takes the files of a folder; sets the folder's refusal, and adds the lines of the files left alone.
    void takeFolder(const std::filesystem::path& targetFolder, const std::filesystem::path& folder, bool recursively,
                    int depth, std::optional<std::string>& refusal, std::string& leftAlone);
    /// Gives the tool a short second name of a file whose own leaves no room for the tool's copy.
    void makeShortName(const std::filesystem::path& file);
    /// Removes the copies of the file, and of its short second name, that a tool of ours recorded and left.
    static void removeToolLeftovers(const std::filesystem::path& file);
    /// After the job: refuses a file the tool did not replace, beside which a copy no tool of ours recorded stands.
    void leaveBesideAnotherCopy(const std::filesystem::path& path);
    static void restoreLink(const std::filesystem::path& path, const Entry& entry);

    std::vector<platform::FileSaveLock> locks_;
    std::map<std::filesystem::path, std::string> refusals_;
    std::map<std::filesystem::path, std::string> leftAlone_;
    /// Each long-named file and its short name, with the identity the short name had when it was made.
    std::map<std::filesystem::path, std::pair<std::filesystem::path, std::optional<platform::FileIdentity>>>
        shortNames_;
    std::map<std::filesystem::path, std::filesystem::path> fileURLs_;
    std::map<std::filesystem::path, Entry> entries_;
    std::set<std::filesystem::path> visitedFolders_;
    std::set<std::filesystem::path> replaced_;
    /// The copies of other programs that stood beside files the tool did not replace, once restored.
    std::set<std::filesystem::path> copiesInTheWay_;
    /// Each file of a folder target, with that target.
    std::map<std::filesystem::path, std::filesystem::path> folderFiles_;
};
