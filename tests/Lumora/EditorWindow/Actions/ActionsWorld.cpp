/*
 * Sets up the parts an editor window needs for tests of its actions, and offers helpers that open
 * files, switch sections and select rows. The tag table reloads asynchronously, so the helpers
 * that change what it shows end in waitForTable(), and a test may read the table once they return
 * true.
 */
#include "ActionsWorld.hpp"

#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Lumora/EditorWindow/EditorRawViewController.hpp"
#include "Lumora/EditorWindow/EditorTagSidebarController.hpp"
#include "Lumora/EditorWindow/EditorTagsViewController.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/MapSection/EditorMapViewController.hpp"
#include "Lumora/Shared/MenuSources.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/TagInspector/SectionPopUpMenu.hpp"
#include "Support/Command.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace actionstest {

// The default tag set is registered before it is restored, and the sections and the sidebar are
// registered before a test shows them.
ActionsWorld::ActionsWorld() {
    auto& tagSets = TagSetManager::shared();
    tagSets.registerDefault(TagSetManager::Domain::application, TagSet::forImages());
    tagSets.restore(TagSetManager::Domain::application);
    EditorTagsViewController::registerSection();
    EditorRawViewController::registerSection();
    EditorMapViewController::registerSection();
    EditorTagSidebarController::registerSidebar();
    SectionPopUpMenu::installAsSectionMenuSource();
}

ActionsWorld::~ActionsWorld() {
    // The table's last reload runs on its own queue: it ends before the test, and the program, may.
    waitForTable();
    // These factories are global, so they are cleared for the next test, after the wait above has
    // let the last reload finish.
    EditorTagsViewController::setSidebarFactory(nullptr);
    MenuSources::setSectionMenuFactory(nullptr);
}

// Writes a desktop entry into a temporary data directory that XDG_DATA_HOME points to, so the
// application counts as installed. Its command is true, which starts and exits without doing
// anything.
InstalledWrenlow::InstalledWrenlow()
    : dataHome_("XDG_DATA_HOME", data_.path().c_str()) {
    data_.write("applications/" + EditorWindowController::wrenlowIdentifiers().front() + ".desktop",
                "[Desktop Entry]\nType=Application\nName=Wrenlow\nExec=true %F\n");
}

bool ActionsWorld::open(const std::vector<std::pair<std::string, std::vector<std::string>>>& jpegs) {
    std::vector<std::filesystem::path> paths;
    for (const auto& [name, arguments] : jpegs)
        paths.push_back(editortest::makeJpeg(folder() / name, arguments));
    // The wait is for the total in the list: with 2 files already open and 3 added, it ends at 5.
    return world_.openAndWait(paths, files().files().size() + paths.size()) && waitForTable();
}

void ActionsWorld::listEmptyItems(std::size_t folders, std::size_t files) {
    MetadataFileList::Files items;
    for (std::size_t index = 0; index < folders; ++index) {
        const auto path = folder() / ("Trip." + std::to_string(index));
        // The folders are made on disk before they are listed.
        std::filesystem::create_directories(path);
        items.push_back(editortest::emptyFile(path));
    }
    for (std::size_t index = 0; index < files; ++index)
        items.push_back(editortest::emptyFile(folder() / ("IMG_" + std::to_string(index) + ".jpg")));
    world_.files().appendFiles(items);
}

bool ActionsWorld::show(EditorContentSection section) {
    // A selection change asks for the preferred section on a later turn: that lands first.
    if (!waitForTable())
        return false;
    testsupport::pumpEvents();
    window().setSection(section);
    return world_.waitForSection(section) && waitForTable();
}

bool ActionsWorld::waitForTable() const {
    const auto& table = window().tagValueTable();
    // The table is ready when its content answers the latest request in editors, selection and
    // filter, and no reload is pending.
    return testsupport::pumpUntil([&] {
        const auto latest = table->latestRequest();
        const auto content = table->content();
        return content->request.editors == latest.editors && content->request.selection == latest.selection &&
               content->request.filter == latest.filter && !table->hasPendingReloads();
    });
}

bool ActionsWorld::selectRows(const platform::IndexSet& rows) {
    // Starts from the latest request so that only the selection changes.
    auto request = window().tagValueTable()->latestRequest();
    request.selection = rows;
    window().tagValueTable()->reload(request);
    return waitForTable();
}

std::optional<std::size_t> ActionsWorld::row(const TagName& name) const {
    const auto content = window().tagValueTable()->content();
    for (std::size_t index = 0; index < content->entries.size(); ++index)
        if (const auto* value = content->entries[index].asValue(); value && value->tagItem.name == name)
            return index;
    return std::nullopt;
}

bool ActionsWorld::settle() const {
    // Tasks come first, because a finished task can change values and cause another reload.
    return testsupport::waitForTasksIdle() && waitForTable();
}

std::string storedValue(const std::filesystem::path& file, const std::string& tag) {
    const auto json = nlohmann::json::parse(testsupport::exiftool({"-j", "-n", "-" + tag, file.string()}));
    const auto& tags = json.at(0);
    // EXIF:ISO has its colon at 4, so the key is ISO. Without a colon, npos + 1 wraps to 0 and the
    // whole name is kept.
    const std::string key = tag.substr(tag.find(':') + 1);
    if (!tags.contains(key))
        return {};
    // With -n a value may come as a JSON number, which dump() turns into text; for strings it
    // would add quotes.
    return tags[key].is_string() ? tags[key].get<std::string>() : tags[key].dump();
}

} // namespace actionstest
