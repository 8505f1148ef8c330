#pragma once

#include "CarriedFiles.hpp"
#include "Report.hpp"
#include "TagsWorld.hpp"

#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"

#include <QMenu> // the tag bar's menus, which TagsWorld.hpp declares only

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TagEditor;

namespace carriedvalues {

/// One path of the check over fresh copies of the carried files (and, when asked, copies of them stripped of their
/// tags by `exiftool -all=`, or second copies that take the values of the next file of the list or of one file named
/// for all), opened in an editor
/// window of its own that shows the tags section over a tag set of every catalogue tag the files hold, with the editing
/// sidebar when asked. The path drives the window as a user does; `finish` saves every edited file and reports what the
/// path changed, named or said.
class PathRun {
public:
    /// `importSource`, a carried file's name, is the file whose values every second copy takes; without, each takes
    /// the next file's.
    PathRun(std::string name, bool withStrippedCopies, bool withSidebar, bool withImportTargets = false,
            const std::string& importSource = {});
    ~PathRun();
    PathRun(const PathRun&) = delete;
    PathRun& operator=(const PathRun&) = delete;

    const std::string& name() const { return name_; }
    tagstest::TagsWorld& world() { return *world_; }
    /// The copies, in the order of the carried files' names, and the stripped copies (none without).
    const std::vector<std::filesystem::path>& files() const { return files_; }
    const std::vector<std::filesystem::path>& strippedFiles() const { return strippedFiles_; }
    /// The second copies, each to take the values of the copy after it (the last those of the first); none without.
    const std::vector<std::filesystem::path>& importTargets() const { return importTargets_; }
    /// The copy whose values the second copy of the file at `index` takes.
    std::size_t importSource(std::size_t index) const {
        return importSource_ ? *importSource_ : (index + 1) % files_.size();
    }
    /// A folder of the path's own, for the tables and sidecars it writes.
    std::filesystem::path folder() const { return folder_.path(); }
    /// The window's editor of a file.
    std::shared_ptr<TagEditor> editor(const std::filesystem::path& file) const;

    /// Selects the files in the window and waits until the tag table shows them.
    bool select(const std::vector<std::filesystem::path>& files);
    /// Performs the action, answers the panels and sheets scripted for it and waits for the tasks it queues.
    bool perform(const Selector& action);
    /// Reports the edits the window holds in the copies (not the stripped ones): a path that carries a file's own
    /// values back onto it edits nothing.
    void reportEdits(Report& report) const;
    /// The sidecar of each copy, in the order of the files, whose values its stripped copy takes instead of the
    /// copy's (a block sidecar's); one that does not exist holds none.
    void setStrippedCopiesSidecars(std::vector<std::filesystem::path> sidecars) { sidecars_ = std::move(sidecars); }
    /// The extension of the block sidecars the path writes beside the files ("EXIF"), which `finish` reads.
    void setSidecarExtension(std::string extension) { sidecarExtension_ = std::move(extension); }
    /// Saves every edited file, then reports each tag that differs from what the copy, the stripped copy and the
    /// second copy should hold, and each message the path's tasks gave about a copy: a message that names what is
    /// left out of a copy excuses the values it names, and names only what a line of `LeftOutList` allows whose reason
    /// holds; each warning the tool's validation of a second copy gives that its file did not, unless such a line
    /// names it; and each line of the path that no file used. Without `emptyTexts`,
    /// the path carries no empty text onto a stripped copy (a table's empty cell is no value); without
    /// `pictureTags`, none of the size, resolution and colour space its file records (a paste).
    void finish(Report& report, bool emptyTexts, bool pictureTags);

private:
    /// The lines of the errors the tasks of the path gave.
    std::vector<std::string> messages() const;

    std::string name_;
    testsupport::TempDir folder_;
    std::vector<std::filesystem::path> files_;
    std::vector<std::filesystem::path> strippedFiles_;
    std::vector<std::filesystem::path> importTargets_;
    std::optional<std::size_t> importSource_;
    std::vector<std::filesystem::path> sidecars_;
    std::string sidecarExtension_;
    std::unique_ptr<tagstest::TagsWorld> world_;
    std::unique_ptr<editortest::TaskSpy<AbstractTask>> tasks_;
};

} // namespace carriedvalues
