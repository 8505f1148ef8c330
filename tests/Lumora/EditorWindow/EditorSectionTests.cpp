/*
 * Checks which content section the editor window shows and how its actions follow that section.
 * The window keeps two values: the effective section, which is on screen, and the preferred one,
 * which is stored in the user defaults and comes back when files are opened again. Actions are
 * tested twice over, through validation, which decides whether they are enabled or ticked, and
 * through the call itself. Stored settings, section factories and the Quick Look window are set up
 * before the step that reads them. Further cases cover selection checks, open sheets, the tag
 * table and the window title.
 */
#include "EditorWorld.hpp"
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/EditorWindow/EditorPlaceholderViewController.hpp"
#include "Lumora/EditorWindow/EditorSections.hpp"
#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/ContentValue.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>

namespace {

using editortest::EditorWorld;
using Section = EditorContentSection;

// Decodes straight from the defaults store, so the checks compare what was really stored with what
// the window says it prefers. The result is empty when there is nothing to decode.
std::optional<Section> storedSection() {
    return UserDefaultsKeys::lastContentSection().decode(*platform::UserDefaults::standard());
}

TEST(EditorSections, TheWindowShowsWelcomeWithoutFilesAndRemembersOnlyTheThreeMainSections) {
    // Written before the window exists, so the window starts with map as its preference although
    // it has to show welcome.
    UserDefaultsKeys::lastContentSection().write(Section::map);
    EditorWorld world;
    auto& window = *world.window();
    EXPECT_EQ(window.effectiveSection(), Section::welcome) << "no file: the welcome section";
    EXPECT_EQ(window.preferredSection(), Section::map);

    // A switch with an empty list must change neither value. Overwriting the preference here would
    // lose the stored map before a file is ever opened.
    window.switchToPreviewSection();
    testsupport::pumpEvents();
    EXPECT_EQ(window.effectiveSection(), Section::welcome) << "an empty list stays on welcome";
    EXPECT_EQ(window.preferredSection(), Section::map) << "and keeps the preference";
    EXPECT_EQ(storedSection(), Section::map);

    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    EXPECT_EQ(window.effectiveSection(), Section::map) << "the first files show the preferred section";

    // The table of the section changes: requested, shown, preferred afterwards.
    struct Step {
        void (EditorWindowController::*action)();
        Section shown;
        Section preferred;
    };
    // The order matters, since raw leaves the preference as the row before set it: after tags, raw
    // is shown while tags stays preferred. The last row ends in that state on purpose, because the
    // checks below need the two values to differ.
    const Step steps[] = {
        {&EditorWindowController::switchToTagsSection, Section::tags, Section::tags},
        {&EditorWindowController::switchToRawSection, Section::raw, Section::tags},
        {&EditorWindowController::switchToPreviewSection, Section::preview, Section::preview},
        {&EditorWindowController::switchToTagsSection, Section::tags, Section::tags},
        {&EditorWindowController::switchToRawSection, Section::raw, Section::tags},
    };
    for (const auto& step : steps) {
        (window.*step.action)();
        EXPECT_EQ(window.effectiveSection(), step.shown);
        EXPECT_EQ(window.editorViewController()->section(), step.shown) << "a controller of the shown section";
        EXPECT_EQ(window.preferredSection(), step.preferred);
        EXPECT_EQ(storedSection(), step.preferred);
    }
    // The checked mark starts empty and is filled in by validation, so false below means "has a
    // mark, not set" and not "never touched".
    ValidatedItem raw{"switchToRawSection:", 0, std::nullopt};
    ValidatedItem tags{"switchToTagsSection:", 0, std::nullopt};
    EXPECT_TRUE(window.validateUserInterfaceItem(raw));
    EXPECT_TRUE(window.validateUserInterfaceItem(tags));
    EXPECT_EQ(raw.checked, false) << "raw is shown, but the mark goes with the preferred section";
    EXPECT_EQ(tags.checked, true);

    // Emptying the list and opening a file again makes the window fall back on its preference. The
    // section shown last was raw, so getting tags proves that raw was not stored.
    world.files().removeAllFiles();
    ASSERT_TRUE(world.waitForSection(Section::welcome)) << "the last file removed: welcome";
    ASSERT_TRUE(world.openJpegs({"two.jpg"}));
    EXPECT_EQ(window.effectiveSection(), Section::tags) << "raw was not remembered";
}

TEST(EditorSections, AStoredSectionThatIsNoneOfTheFiveReadsAsPreview) {
    // Written as a raw string, past the typed key, to put a value in the store that the key itself
    // would not write. Reading it must fall back instead of failing.
    platform::UserDefaults::standard()->setString("LastContentSection", "Tags");
    EditorWorld world;
    EXPECT_EQ(world.window()->preferredSection(), Section::preview);
    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    EXPECT_EQ(world.window()->effectiveSection(), Section::preview);
}

TEST(EditorSections, TheSectionControlSwitchesByItsSelectedSegmentOnly) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    auto& window = *world.window();
    SegmentedControl control({"Preview", "Tags", "Map"});
    // An index of -1 means that no segment is selected. Treating it as a position would pick a
    // wrong section, so the current one has to stay.
    control.setSelectedSegment(-1);
    window.editorViewController()->switchSections(&control);
    EXPECT_EQ(window.effectiveSection(), Section::preview) << "no segment selected: no switch";
    // Segments count from 0, so 2 is the third one, Map.
    control.setSelectedSegment(2);
    window.editorViewController()->switchSections(&control);
    EXPECT_EQ(window.effectiveSection(), Section::map);
    // A sender that is not a segmented control has no selected index. The section is map by now,
    // so an unwanted fall back to the first segment would show.
    QObject other;
    window.editorViewController()->switchSections(&other);
    EXPECT_EQ(window.effectiveSection(), Section::map) << "a sender with no index switches nothing";
}

TEST(EditorSections, ViewActionsChangeTheSettingsOfTheTagsAndMapSectionsOnly) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    auto& window = *world.window();
    auto& defaults = *platform::UserDefaults::standard();

    EXPECT_FALSE(world.validates("toggleFileViewMode:")) << "preview has no file view mode";
    // Called although validation refuses it. Neither setting may appear in the store, which shows
    // that the method checks the section as well.
    window.toggleFileViewMode();
    EXPECT_FALSE(UserDefaultsKeys::tagsSectionFileViewMode().decode(defaults));
    EXPECT_FALSE(UserDefaultsKeys::mapSectionFileViewMode().decode(defaults));

    window.switchToMapSection();
    EXPECT_TRUE(world.validates("toggleFileViewMode:"));
    // Nothing is stored yet, so the toggle starts from the default: list becomes grid, under the
    // key of the map section.
    window.toggleFileViewMode();
    EXPECT_EQ(UserDefaultsKeys::mapSectionFileViewMode().decode(defaults), FileViewModeUserChoice::grid)
        << "the default list toggled";
    // In the map section this action is about the GPS columns. With nothing stored they count as
    // shown, so the first toggle stores false.
    window.toggleAllColumnsInFileList();
    EXPECT_EQ(UserDefaultsKeys::mapSectionShowGPSInFileList().decode(defaults), false);

    EXPECT_TRUE(world.validates("enableEditingSidebar:"));
    EXPECT_FALSE(world.validates("disableEditingSidebar:"));
    // The same item is validated again after the sidebar is enabled, and its mark must then change
    // from false to true.
    ValidatedItem toggle{"toggleEditingSidebar:", 0, std::nullopt};
    EXPECT_TRUE(window.validateUserInterfaceItem(toggle));
    EXPECT_EQ(toggle.checked, false);
    window.enableEditingSidebar();
    EXPECT_FALSE(world.validates("enableEditingSidebar:"));
    EXPECT_TRUE(world.validates("disableEditingSidebar:"));
    EXPECT_TRUE(window.validateUserInterfaceItem(toggle));
    EXPECT_EQ(toggle.checked, true);
    // The sidebar was just enabled, so toggling disables it again. The map and tags sections keep
    // separate keys, and the one for tags must still hold nothing.
    window.toggleEditingSidebar();
    EXPECT_EQ(UserDefaultsKeys::mapEditingSidebarState().read(), EditingSidebarState::disabled);
    EXPECT_FALSE(UserDefaultsKeys::tagEditingSidebarState().decode(defaults)) << "the tags section's is untouched";
}

// A preview section whose content can be copied, cut and pasted.
class CopyingSection : public EditorPlaceholderViewController {
public:
    // Passes itself off as the preview section, so the window can use it wherever it would show a
    // preview.
    explicit CopyingSection(const std::shared_ptr<EditorWindowController>& window)
        : EditorPlaceholderViewController(window, EditorContentSection::preview) {}
    // Counted on the class, because the window creates the object through the factory. The value
    // outlives each object, so a test has to reset it first.
    static inline int copies = 0;
    // Only copying is allowed here. Cut and paste keep the answers of the base class, which the
    // test expects to be refusals.
    bool canCopyContent() const override { return true; }
    void copySectionContent() override { ++copies; }
};

TEST(EditorSections, CopyCutAndPasteGoToTheSectionWhenItAllowsThem) {
    EditorWorld world;
    auto& window = *world.window();
    EXPECT_FALSE(world.validates("copy:")) << "the welcome section copies nothing";
    EXPECT_FALSE(window.perform("copy:"));

    // Registered while the window still shows welcome. The preview section is made when the first
    // file opens, so a later registration would miss it.
    EditorSections::registerFactory(Section::preview, [](const std::shared_ptr<EditorWindowController>& owner) {
        return EditorViewController::make<CopyingSection>(owner);
    });
    CopyingSection::copies = 0;
    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    // The cast gives null for another class, so this proves that the registered factory was used
    // before its counter is relied on.
    ASSERT_TRUE(dynamic_cast<CopyingSection*>(window.editorViewController()));
    EXPECT_TRUE(world.validates("copy:"));
    EXPECT_FALSE(world.validates("cut:"));
    EXPECT_FALSE(world.validates("paste:"));
    EXPECT_TRUE(window.perform("copy:"));
    EXPECT_FALSE(window.perform("paste:"));
    ValidatedItem copyContent{"copyContent:", 0, std::nullopt};
    EXPECT_TRUE(window.editorViewController()->responder()->validate(copyContent));
    // The second way to the same method: the window's copy: raised the counter to 1, and the
    // section's own copyContent: raises it to 2.
    window.editorViewController()->responder()->perform("copyContent:", nullptr);
    EXPECT_EQ(CopyingSection::copies, 2);
}

TEST(EditorSections, SelectionChecksLookAtFewerThanAHundredSelectedFiles) {
    EditorWorld world;
    MetadataFileList::Files folders;
    // Creates real directories and no files, so an honest look at the selection would find no
    // file. A true answer for all 150 can come only from skipping the look.
    for (int index = 0; index < 150; ++index) {
        const auto folder = world.folder() / ("Folder " + std::to_string(index));
        std::filesystem::create_directory(folder);
        folders.push_back(editortest::emptyFile(folder));
    }
    auto& list = world.files();
    list.appendFiles(folders);
    list.selectAllFiles();
    EXPECT_TRUE(world.window()->selectionContainsFile()) << "150 selected: true without looking";
    // With three selected the items are examined, and the answer turns to false for the same kind
    // of entries.
    list.setSelection({0, 1, 2});
    EXPECT_FALSE(world.window()->selectionContainsFile());
    EXPECT_TRUE(world.window()->selectionContainsFolder());
    list.appendFiles({editortest::emptyFile(world.folder() / "photo.jpg")});
    // The folders take indexes 0 to 149, so the appended photo is at 150.
    list.setSelection({150});
    EXPECT_TRUE(world.window()->selectionContainsFile());
    EXPECT_FALSE(world.window()->selectionContainsFolder());
    // An empty selection contains nothing, so it must not be taken for the case that answers true
    // without looking.
    list.deselectAllFiles();
    EXPECT_FALSE(world.window()->selectionContainsFile());
}

TEST(EditorSections, TheSpaceBarTogglesQuickLookAndQuickLookActionsFollowItsWindow) {
    {
        // Kept in its own block so that this world is gone before a Quick Look window is provided
        // for the next one.
        EditorWorld world;
        for (const char* action : {"showQuicklook:", "hideQuicklook:", "toggleQuickLook:"})
            EXPECT_FALSE(world.validates(action)) << action << " without a Quick Look window";
    }
    const auto quickLook = EditorWorld::provideQuickLook();
    EditorWorld world;
    auto* window = world.window()->mainWindow();
    EXPECT_TRUE(world.validates("showQuicklook:"));
    EXPECT_FALSE(world.validates("hideQuicklook:"));

    // Sent straight to the main window, so the test depends neither on keyboard focus nor on a
    // window system delivering the key.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(window, &space);
    EXPECT_TRUE(space.isAccepted());
    EXPECT_TRUE(quickLook->isQuickLookEnabled()) << "the space bar shows Quick Look";
    EXPECT_FALSE(world.validates("showQuicklook:"));
    EXPECT_TRUE(world.validates("hideQuicklook:"));
    ValidatedItem toggle{"toggleQuickLook:", 0, std::nullopt};
    EXPECT_TRUE(world.window()->validateUserInterfaceItem(toggle));
    EXPECT_EQ(toggle.checked, true);

    // Qt events start out accepted, so an unaccepted letter means that it was explicitly ignored.
    // If the window swallowed it, shortcuts on other keys would stop working.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(window, &letter);
    EXPECT_FALSE(letter.isAccepted()) << "another key goes on to the key bindings";
    EXPECT_TRUE(quickLook->isQuickLookEnabled());

    world.window()->hideQuicklook();
    EXPECT_FALSE(quickLook->isQuickLookEnabled());
    // Showing twice tests that a repeated call does nothing. The count is 1 from the space bar, 2
    // from the first call, and still 2 after the second.
    world.window()->showQuicklook();
    world.window()->showQuicklook();
    EXPECT_EQ(quickLook->shown, 2) << "the space bar and the first show; the second finds it shown";
    // Quick Look is open at this point, so this call has to close it, as a second press of the
    // space bar would.
    world.window()->quickLookWithEvent();
    EXPECT_FALSE(quickLook->isQuickLookEnabled());
}

TEST(EditorSections, TheTaskManagerIsNotShownWhileASheetIsOpen) {
    EditorWorld world;
    EXPECT_TRUE(world.validates("showTaskManager:"));
    // The answer is scripted first but is given only while events are pumped. Between the call and
    // the pumping the alert stays open, and the action is checked in that gap.
    testsupport::ModalScript::current().alert(Alert::firstButtonResponse);
    world.window()->showCannotFindWrenlowAlert();
    EXPECT_FALSE(world.validates("showTaskManager:")) << "the alert is open on the window";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return world.validates("showTaskManager:"); }));
}

TEST(EditorSections, TheTagTableShowsTheSelectedFilesWithTheirRowsAsContentValues) {
    auto& tagSets = TagSetManager::shared();
    // Done before the window is built, so that its tag table has a known set of tags to list and
    // does not depend on what was stored before.
    tagSets.registerDefault(TagSetManager::Domain::application, TagSet::forImages());
    tagSets.restore(TagSetManager::Domain::application);
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"one.jpg", "two.jpg"}, {"-IPTC:Headline=Harbour at dawn"}));
    const auto& table = world.window()->tagValueTable();
    world.files().setSelection({1});
    // Both conditions are needed: the content may still belong to an earlier selection, and a
    // matching request may still be loading its values.
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        const auto content = table->content();
        return content->request.editors == SharedTagEditorList{world.files().files()[1]->editor()} &&
               !table->isReloading();
    }));
    const auto content = table->content();
    int rows = 0;
    bool headline = false;
    // An entry can hold something other than a row of values. Those are skipped, and the counter
    // shows that the loop met at least one row.
    for (const auto& entry : content->entries)
        if (const auto* row = std::get_if<TagValueTableRowValue>(&entry.value)) {
            ++rows;
            // The pointer form of any_cast gives null on a type mismatch instead of throwing, so
            // the ASSERT can name the tag concerned.
            const auto* shown = std::any_cast<ContentValue>(&row->objectValue);
            ASSERT_TRUE(shown) << row->tagItem.name.rawValue();
            EXPECT_EQ(shown->title, row->tagItem.displayName());
            EXPECT_EQ(shown->alternateTitle, row->tagItem.name.rawValue());
            if (row->tagItem.name == TagName("IPTC", "Headline")) {
                // Records that this branch ran. Without the flag, a table with no headline row
                // would pass unnoticed.
                headline = true;
                EXPECT_EQ(shown->item, ContentValue::Item::action(std::nullopt, "Harbour at dawn"));
                EXPECT_TRUE(shown->mode.isEmpty());
            }
        }
    EXPECT_GT(rows, 0) << "the application's tag set lists rows";
    EXPECT_TRUE(headline);
    // Clearing the selection must replace the content by one for no editors, not leave the last
    // file's values on show.
    world.files().deselectAllFiles();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return table->content()->request.editors.empty(); }))
        << "no file selected: a request without editors";
}

TEST(EditorSections, TheWelcomeSectionNamesTheProduct) {
    EditorWorld world;
    auto& window = *world.window();
    EXPECT_EQ(window.editorViewController()->windowTitleVisibility(), EditorViewController::TitleVisibility::visible);
    EXPECT_EQ(window.title(), TL("EditorWelcomeLumoraWindowTitle"));
    EXPECT_EQ(window.subtitle(), TL("EditorWelcomeWindowSubtitle"));
    // While the application's display name is not the welcome title, the window title puts the
    // title first and the subtitle after the dash.
    EXPECT_EQ(window.mainWindow()->windowTitle().toStdString(),
              TL("EditorWelcomeLumoraWindowTitle") + " \u2014 " + TL("EditorWelcomeWindowSubtitle"));
    testsupport::Screenshot::write(*window.mainWindow(), "Editor-Welcome");

    // As the program names itself: its name goes last, once.
    const QString displayName = QGuiApplication::applicationDisplayName();
    // The display name belongs to the whole process and not to this window. The title is composed
    // again only on the reload below, and now the order is reversed.
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(TL("EditorWelcomeLumoraWindowTitle")));
    window.reloadWindowState();
    EXPECT_EQ(window.mainWindow()->windowTitle().toStdString(),
              TL("EditorWelcomeWindowSubtitle") + " \u2014 " + TL("EditorWelcomeLumoraWindowTitle"));
    // Puts the earlier name back, since tests that run later in the same process would otherwise
    // see changed window titles.
    QGuiApplication::setApplicationDisplayName(displayName);
}

} // namespace
