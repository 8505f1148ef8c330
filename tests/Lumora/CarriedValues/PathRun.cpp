/*
 * Runs one path through the editor window on copies of the carried files and reports what the
 * files on disk hold afterwards. The constructor lays out the copies, opens them and shows the tag
 * table; a test then selects files and performs actions, and finish saves, lists the copies again
 * and compares them with the listings taken beforehand. The vectors of paths run parallel to
 * CarriedFiles::names(), so one index stands for the same file in each of them. Error lines of the
 * tasks are matched to files by path, and what they name as left out decides which differences on
 * a second copy are excused.
 */
#include "PathRun.hpp"

#include "ImportExportFixtures.hpp"
#include "LeftOutList.hpp"
#include "LeftOutMessage.hpp"
#include "ListingComparison.hpp"
#include "ToolFraction.hpp"
#include "ToolValidation.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskErrorLines.hpp"
#include "Lumora/EditorWindow/EditorTagSidebarController.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

namespace carriedvalues {

namespace {

// Every catalogue tag the editors hold, as the application's tag set: the tag table then shows each of them.
void useTagSetOf(const std::vector<std::shared_ptr<TagEditor>>& editors) {
    // The set merges names that several editors share and puts them in order, so the table has one
    // row per tag however many files hold it. A name without a TagItem is dropped here.
    std::set<TagName> names;
    for (const auto& editor : editors)
        for (const auto& name : editor->currentTagNames())
            if (TagItem::item(name))
                names.insert(name);
    std::vector<TagSet::FlatEntry> entries{TagSet::FlatEntry::section(TagSection("Carried"))};
    for (const auto& name : names)
        entries.push_back(TagSet::FlatEntry::name(name));
    // The entries are moved into the new set, which replaces the application's whole tag set: the
    // edit ignores the set it is handed.
    TagSetManager::shared().edit(TagSetManager::Domain::application,
                                 [&](const TagSet&) { return TagSet(std::move(entries)); });
    testsupport::pumpEvents();
}

// A plain substring search for the full path: a line that gives just the file's name does not
// match.
bool mentions(const std::string& line, const std::filesystem::path& file) {
    return line.find(file.string()) != std::string::npos;
}

// "Make" of "IFD0:Make" and of "IFD0:Make#".
std::string tagName(const std::string& tag) {
    const auto colon = tag.find(':');
    // The length is the distance between the two marks. For "IFD0:Make#" the colon is at 4 and the
    // '#' at 9, so 9 - 4 - 1 = 4 characters from position 5 give "Make". Without a '#', find
    // returns npos, the length becomes huge and substr stops at the end of the string. Without a
    // colon, the search starts past the end and the text comes back whole.
    return tag.substr(colon + 1, tag.find('#', colon) - colon - 1);
}

} // namespace

// Problems here are recorded with ADD_FAILURE, which does not stop the test, so construction goes
// on and later steps run on whatever was opened.
PathRun::PathRun(std::string name, bool withStrippedCopies, bool withSidebar, bool withImportTargets,
                 const std::string& importSource)
    : name_(std::move(name)) {
    const auto& carried = CarriedFiles::shared();
    if (!importSource.empty()) {
        const auto& names = carried.names();
        const auto found = std::find(names.begin(), names.end(), importSource);
        if (found == names.end())
            ADD_FAILURE() << name_ << ": " << importSource << " is not carried";
        else
            importSource_ = static_cast<std::size_t>(found - names.begin());
    }
    // Each kind of copy has its own subfolder. The same file name can therefore occur three times
    // without one copy overwriting another, and the full path in a message tells which copy it is
    // about.
    files_ = carried.copyInto(folder_ / "files");
    if (withStrippedCopies)
        strippedFiles_ = carried.copyInto(folder_ / "stripped", true);
    if (withImportTargets)
        importTargets_ = carried.copyInto(folder_ / "targets");
    world_ = std::make_unique<tagstest::TagsWorld>();
    if (withSidebar) {
        UserDefaultsKeys::tagEditingSidebarState().write(EditingSidebarState::enabled);
        EditorTagSidebarController::registerSidebar();
    }
    auto all = files_;
    all.insert(all.end(), strippedFiles_.begin(), strippedFiles_.end());
    all.insert(all.end(), importTargets_.begin(), importTargets_.end());
    auto& window = world_->window();
    if (!world_->editor().openAndWait(all, all.size()))
        ADD_FAILURE() << name_ << ": the files did not open";
    // The tag set is drawn from the editors of the plain copies alone; the stripped copies and the
    // import targets add no names to it. It has to be in place before the window switches to the
    // tags section and the table is awaited.
    std::vector<std::shared_ptr<TagEditor>> editors;
    for (const auto& file : files_)
        if (const auto found = editor(file))
            editors.push_back(found);
    useTagSetOf(editors);
    window.switchToTagsSection();
    if (!world_->editor().waitForSection(EditorContentSection::tags) || !world_->waitForTable())
        ADD_FAILURE() << name_ << ": no tag table";
    // Created once the files are open and the table is shown, so messages() reads from a spy that
    // did not exist during the setup.
    tasks_ = std::make_unique<editortest::TaskSpy<AbstractTask>>();
}

// Defaulted here, where the types that world_ and tasks_ point to are complete, as unique_ptr
// needs to delete them.
PathRun::~PathRun() = default;

// Looks the file up by the exact path its editor has as source, and gives nullptr when no listed
// file has it, which callers have to check.
std::shared_ptr<TagEditor> PathRun::editor(const std::filesystem::path& file) const {
    for (const auto& listed : world_->files().files())
        if (listed->editor()->source().url() == file)
            return listed->editor();
    return nullptr;
}

// Selects by position in the window's list, whatever the order of `files`. The sizes must agree
// before anything is selected: if three files are asked for and two are listed, 2 != 3 returns
// false and the selection stays as it was. A path given twice fails the same way, since it yields
// one index.
bool PathRun::select(const std::vector<std::filesystem::path>& files) {
    platform::IndexSet selection;
    const auto& listed = world_->files().files();
    for (std::size_t index = 0; index < listed.size(); ++index)
        if (std::find(files.begin(), files.end(), listed[index]->editor()->source().url()) != files.end())
            selection.insert(index);
    return selection.size() == files.size() && world_->selectFiles(selection);
}

// The order matters: the action may put up questions, its tasks can end once these are answered,
// and the table is awaited after the tasks. The first step that fails ends the chain, so false
// does not tell which one it was.
bool PathRun::perform(const Selector& action) {
    auto& window = world_->window();
    return window.perform(action) && importexporttest::answerAll(window) && testsupport::waitForTasksIdle() &&
           world_->waitForTable();
}

// Covers the plain copies, not the second copies. Each tag an editor holds a written value for is
// reported as a difference, from the original value to the written one; a file without an editor
// is passed over.
void PathRun::reportEdits(Report& report) const {
    const auto& carried = CarriedFiles::shared();
    for (std::size_t index = 0; index < files_.size(); ++index) {
        const auto edited = editor(files_[index]);
        if (!edited)
            continue;
        for (const auto& tag : edited->writtenTagNames())
            report.addDifference(carried.names()[index], name_, tag.rawValue() + " (an edit)",
                                 Report::quoted(edited->originalValue(tag)) + " \u2192 " +
                                     Report::quoted(edited->writtenValue(tag)));
    }
}

// Lines come in the order of the tasks and of their errors. finish takes this list once and refers
// to a line by its index from then on.
std::vector<std::string> PathRun::messages() const {
    std::vector<std::string> lines;
    for (const auto& task : tasks_->tasks)
        for (auto& line : taskErrorLines(task->errors()))
            lines.push_back(std::move(line));
    return lines;
}

// `emptyTexts` and `pictureTags` matter just for stripped copies that have no sidecar listing; the
// other comparisons do not take them.
void PathRun::finish(Report& report, bool emptyTexts, bool pictureTags) {
    // Saving and waiting come before the listing, since the comparison is with the files on disk,
    // and before messages(), so that errors of the save are among the lines.
    world_->window().saveAllEditedFiles();
    if (!testsupport::waitForTasksIdle())
        ADD_FAILURE() << name_ << ": the save did not end";
    const auto& carried = CarriedFiles::shared();
    auto all = files_;
    all.insert(all.end(), strippedFiles_.begin(), strippedFiles_.end());
    all.insert(all.end(), importTargets_.begin(), importTargets_.end());
    auto read = all;
    read.insert(read.end(), sidecars_.begin(), sidecars_.end());
    // The block sidecars beside the copies, which a warning may be about.
    std::vector<std::filesystem::path> ownSidecars;
    // One entry per file, an empty path where the run has no sidecar extension, so that the index
    // stays that of files_. With the extension "xmp", "files/a.jpg" gives "files/a.xmp".
    for (const auto& file : files_)
        ownSidecars.push_back(sidecarExtension_.empty()
                                  ? std::filesystem::path()
                                  : file.parent_path() / (file.stem().string() + "." + sidecarExtension_));
    for (const auto& sidecar : ownSidecars)
        if (!sidecar.empty() && std::filesystem::exists(sidecar))
            read.push_back(sidecar);
    const auto listed = ToolListing::read(read);
    // nullptr stands for both an empty path and a file that was not listed, so callers can pass a
    // sidecar that may not exist.
    const auto listingOf = [&](const std::filesystem::path& file) -> const ToolListing* {
        const auto found = listed.find(file);
        return file.empty() || found == listed.end() ? nullptr : &found->second;
    };
    const auto validated = ToolValidation::read(importTargets_);
    const auto lines = messages();
    // Marks the lines already tied to a file. What is still false at the end is reported as
    // belonging to none.
    std::vector<bool> accounted(lines.size(), false);
    const auto& list = LeftOutList::shared();
    std::set<std::size_t> usedLines;
    // What keeps the list from allowing the path to name the value as left out of the file: no line for it, or a line
    // whose reason does not hold; none where a line allows it. The list holds for the whole folder: a run of a few of
    // its files pairs and places them otherwise.
    const auto unlisted = [&](const std::string& shownName, const std::string& name,
                              const LeftOutReason::Context& context) -> std::optional<std::string> {
        if (!carried.isWholeFolder())
            return std::nullopt;
        const auto* entry = list.find(name_, shownName, name);
        if (!entry)
            return "which LeftOutValues.tsv does not list";
        // Noted before the reason is checked, so a line with a false reason is reported for that
        // and not a second time as unused.
        usedLines.insert(entry->line);
        if (const auto falsehood = entry->reason.falsehood(name, context))
            return "for a reason that does not hold (LeftOutValues.tsv:" + std::to_string(entry->line) +
                   "): " + *falsehood;
        return std::nullopt;
    };
    // What the messages name as left out of each copy (or of its sidecar, the tool's warnings about it), each name as
    // the list allows it or reported.
    const auto leftOut = [&](const std::filesystem::path& copy, const std::string& shownName,
                             const std::filesystem::path& sidecar, const LeftOutReason::Context& context) {
        std::vector<std::string> names;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            auto named = LeftOutMessage::names(lines[line], copy);
            if (!named && !sidecar.empty())
                named = LeftOutMessage::names(lines[line], sidecar);
            if (!named)
                continue;
            // Set even if a name turns out not to be listed: that problem is reported with the
            // whole line, which reportMessages must not repeat. The flag is not consulted here, so
            // one line may name values for several copies.
            accounted[line] = true;
            for (const auto& name : *named)
                if (const auto problem = unlisted(shownName, name, context))
                    report.addMessage(shownName, name_,
                                      "names " + name + " as left out, " + *problem + ": " + lines[line]);
            names.insert(names.end(), named->begin(), named->end());
        }
        return names;
    };
    // Has to follow leftOut for the same file, which claims the lines it can read names from. A
    // line that mentions several files is reported under the first one that gets here.
    const auto reportMessages = [&](const std::filesystem::path& file, const std::string& shownName) {
        for (std::size_t line = 0; line < lines.size(); ++line)
            if (!accounted[line] && mentions(lines[line], file)) {
                report.addMessage(shownName, name_, lines[line]);
                accounted[line] = true;
            }
    };
    // Onto a second copy, a value a message names as left out keeps the copy's own.
    const auto reportSecondCopy = [&](const std::filesystem::path& copy, const std::string& shownName,
                                      const std::filesystem::path& sidecar, const LeftOutReason::Context& context,
                                      const auto& compare) {
        const auto names = leftOut(copy, shownName, sidecar, context);
        // The group is the part before the colon and tagName drops the '#', so "IFD0:Make" and
        // "IFD0:Make#" are both looked up as "IFD0" and "Make": a value left out is excused in its
        // printed form and as a number alike.
        const auto named = [&](const std::string& tag) {
            const auto colon = tag.find(':');
            return LeftOutMessage::namesTag(names, tag.substr(0, colon), tagName(tag));
        };
        const auto fraction = [&](const std::string& tag, const std::string& number) {
            return ToolFraction::texts(copy, tag, number);
        };
        for (const auto& difference : compare(listed.at(copy), named, fraction))
            report.addDifference(shownName, name_, difference.tag, difference.text());
        reportMessages(copy, shownName);
    };
    for (std::size_t index = 0; index < files_.size(); ++index) {
        const auto& file = carried.names()[index];
        for (const auto& difference : ListingComparison::sameFile(carried.listing(file), listed.at(files_[index])))
            report.addDifference(file, name_, difference.tag, difference.text());
        const auto* ownSidecar = listingOf(ownSidecars[index]);
        // The names returned are dropped: the call checks them against the list and claims their
        // lines, but a plain copy gets no excuse from them. Source and target are the same listing
        // here, as no second file is involved.
        leftOut(files_[index], file, {},
                {carried.listing(file), carried.listing(file), ownSidecar, carried.path(file), ownSidecar != nullptr});
        reportMessages(files_[index], file);
        if (!strippedFiles_.empty()) {
            const auto sidecar = sidecars_.empty() ? std::filesystem::path() : sidecars_[index];
            const auto* sidecarListing = listingOf(sidecar);
            std::error_code error;
            // A sidecar that was listed takes the place of the source file, both for judging
            // reasons and for the comparison below. The last value tells whether the sidecar is on
            // disk, which can hold even without a listing; the overload with an error code gives
            // false instead of throwing.
            const LeftOutReason::Context context{
                sidecarListing ? *sidecarListing : carried.listing(file), carried.strippedListing(file), sidecarListing,
                carried.path(file, true), !sidecar.empty() && std::filesystem::exists(sidecar, error)};
            reportSecondCopy(
                strippedFiles_[index], file + " (stripped copy)", sidecar, context,
                [&](const ToolListing& after, const auto& named, const auto& fraction) {
                    if (sidecarListing)
                        return ListingComparison::sidecarCopy(*sidecarListing, carried.strippedListing(file), after,
                                                              named, fraction);
                    return ListingComparison::strippedCopy(carried.listing(file), carried.strippedListing(file), after,
                                                           named, fraction, emptyTexts, pictureTags);
                });
        }
        if (!importTargets_.empty()) {
            const auto& source = carried.names()[importSource(index)];
            // The shown name heads the report and is also the key for finding lines in the list,
            // so changing its form, here or for the stripped copies, would detach the list's lines
            // from their files.
            const auto shownName = file + " \u2190 " + source;
            const LeftOutReason::Context context{carried.listing(source), carried.listing(file), nullptr,
                                                 carried.path(file)};
            reportSecondCopy(importTargets_[index], shownName, {}, context,
                             [&](const ToolListing& after, const auto& named, const auto& fraction) {
                                 return ListingComparison::importedCopy(carried.listing(source), carried.listing(file),
                                                                        after, named, fraction);
                             });
            // A warning of the tool's validation that the import gave the file fails unless the list names it; but
            // one the source gives as well, of the value as it holds it, and one of a tag outside the standard in
            // ExifIFD, where the tool writes such tags into every file.
            const auto& sourceWarnings = carried.validation(source).warnings;
            for (const auto& warning : carried.validation(file).added(validated.at(importTargets_[index])))
                if (!sourceWarnings.contains(warning) && !warning.starts_with("[minor] Non-standard ExifIFD tag "))
                    if (const auto problem = unlisted(shownName, "validation: " + warning, context))
                        report.addDifference(shownName, name_, "validation",
                                             "none \u2192 " + Report::quoted(warning) + ", " + *problem);
        }
    }
    // Runs after the loop over the files, when each of them has had its chance to claim a line.
    for (std::size_t line = 0; line < lines.size(); ++line)
        if (!accounted[line])
            report.addMessage("(no file named)", name_, lines[line]);
    // In a run of a few files `unlisted` returns before it notes any line, so every line of this
    // path would look unused.
    if (carried.isWholeFolder())
        for (const auto& entry : list.entries())
            if (entry.path == name_ && !usedLines.contains(entry.line))
                report.addMessage("LeftOutValues.tsv:" + std::to_string(entry.line), name_,
                                  "no file of the path is named with " + entry.name + " (" + entry.file + ")");
}

} // namespace carriedvalues
