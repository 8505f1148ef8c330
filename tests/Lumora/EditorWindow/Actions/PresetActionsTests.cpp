/*
 * Follows presets from the selected rows of the tags table, through the shared PresetManager and
 * the user defaults, to a popup menu that applies them to other files. Saving is performed as
 * savePreset:, which ends in a sheet or an alert answered by ModalScript; a group appearing in the
 * manager shows that a preset was made. Applying goes through a triggered menu item sent to the
 * window, and world.settle() must follow before values are read. As the manager is shared by the
 * whole process, the fixture empties it around each test.
 */
#include "ActionsWorld.hpp"

#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/PresetsKeywords/PresetPopUpMenu.hpp"
#include "Lumora/PresetsKeywords/SavePresetWindowController.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/Support/SheetHost.hpp"
#include "Platform/UserDefaults.hpp"
#include "Support/Command.hpp"
#include "Support/TiffPictures.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>

namespace {

using actionstest::ActionsWorld;
using actionstest::artist;
using actionstest::headline;
using testsupport::ModalScript;

// The item of the menu, which sends to the window, that applies the preset.
QAction* presetMenuItem(PresetPopUpMenu& menu, ActionsWorld& world, const std::shared_ptr<PresetItem>& preset) {
    menu.applyPresetTarget = world.window().responder();
    menu.applyPresetAction = "applyPreset:";
    menu.reloadPresetItems();
    for (QAction* group : menu.actions())
        if (QMenu* submenu = group->menu())
            for (QAction* inner : submenu->actions())
                if (PresetPopUpMenu::presetItem(inner) == preset)
                    return inner;
    return nullptr;
}

// The world is a member, so the window already exists when SetUp empties the presets, and it is
// still there during TearDown.
class WindowActionsPresets : public ::testing::Test {
protected:
    void SetUp() override {
        PresetManager::shared().setGroups({});
        // Emptying the manager changes memory only; saving also clears what an earlier test
        // stored, which a manager loading from the defaults would otherwise read back.
        PresetManager::shared().saveToDefaults();
        // presetMenuItem searches submenus only, so the menu has to show presets by group.
        platform::UserDefaults::standard()->setString("GeneralUserChoicePresetGroups", "show_groups");
    }
    void TearDown() override { PresetManager::shared().setGroups({}); }

    ActionsWorld world;
};

// Files one and two share the artist Ana but differ in headline, Harbour against Pier, so two
// selected rows give one entry. File three has neither tag: an artist found there at the end can
// only come from the preset.
TEST_F(WindowActionsPresets, TheAgreeingRowIsSavedAndAppliedFromAGroupSubmenuToAnotherFile) {
    ASSERT_TRUE(world.open({{"one.jpg", {"-IPTC:Headline=Harbour", "-EXIF:Artist=Ana"}},
                            {"two.jpg", {"-IPTC:Headline=Pier", "-EXIF:Artist=Ana"}},
                            {"three.jpg", {}}}));
    // Listed by name: one, three, two.
    world.files().setSelection({0, 2});
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    EXPECT_TRUE(world.validates("applyPreset:"));
    EXPECT_FALSE(world.validates("savePreset:")) << "the tags section only";
    ASSERT_TRUE(world.show(EditorContentSection::tags));
    EXPECT_FALSE(world.validates("savePreset:")) << "no row selected";
    ASSERT_TRUE(world.selectRows({*world.row(headline), *world.row(artist)}));
    ASSERT_TRUE(world.validates("savePreset:"));

    // The callback types the name while the sheet is open, before the answer 1 accepts it.
    ModalScript::current().sheet(1, [](QWidget& sheet) {
        auto* name = sheet.findChild<QLineEdit*>();
        ASSERT_TRUE(name);
        testsupport::retype(*name, "Signed");
    });
    EXPECT_TRUE(world.window().perform("savePreset:"));
    // SetUp left no group, so the first one to appear holds the preset just saved.
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PresetManager::shared().groups().empty(); }));
    const auto& groups = PresetManager::shared().groups();
    ASSERT_EQ(groups.back()->presets().size(), 1u);
    const auto preset = groups.back()->presets().back();
    EXPECT_EQ(preset->name(), "Signed");
    const auto entries = preset->entries();
    ASSERT_EQ(entries.size(), 1u) << "the headlines differ: left out";
    using Settings = PresetEdition::UseCustomValueSettings;
    // Compares by value, through the pointers: the tag, its text and the replace insertion must
    // all agree.
    EXPECT_EQ(*entries[0],
              PresetItem::Entry(artist, PresetEdition::useCustomValue(Settings("Ana", Settings::Insertion::replace))));
    // Pins the key in the edition's JSON. The comparison above works on objects and would not
    // notice if that key changed.
    EXPECT_NE(entries[0]->edition().toJSON().dump().find("use_custom_value"), std::string::npos);

    // A separate manager holds only what it loads from the defaults, so it shows what was really
    // stored and not what the shared one has in memory.
    PresetManager stored;
    stored.loadFromDefaults();
    ASSERT_EQ(stored.groups().size(), 1u) << "the new preset is stored at once, as a new launch reads it";
    ASSERT_EQ(stored.groups()[0]->presets().size(), 1u);
    EXPECT_EQ(stored.groups()[0]->presets()[0]->name(), "Signed");
    EXPECT_EQ(stored.groups()[0]->presets()[0]->entries().size(), 1u);

    PresetPopUpMenu menu;
    QAction* item = presetMenuItem(menu, world, preset);
    ASSERT_TRUE(item) << "the preset sits in its group's submenu";
    // Row 1 is three.jpg. The table has to follow the new selection before the item is triggered.
    world.files().setSelection({1});
    ASSERT_TRUE(world.waitForTable());
    item->trigger();
    ASSERT_TRUE(world.settle());
    // Applying changes the editor only; the value reaches the file with the save below, where it
    // is read from disk.
    EXPECT_EQ(world.files().files()[1]->editor()->currentValue(artist), "Ana");
    EXPECT_TRUE(world.window().perform("saveSelectedFiles:"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(actionstest::storedValue(world.folder() / "three.jpg", "EXIF:Artist"), "Ana");
}

// Both files have a headline, but not the same one. The command stays enabled because a row is
// selected, and the missing common value is found only when it is performed.
TEST_F(WindowActionsPresets, RowsWithoutOneValueMakeNoPresetAndSaySo) {
    ASSERT_TRUE(world.open({{"one.jpg", {"-IPTC:Headline=Harbour"}}, {"two.jpg", {"-IPTC:Headline=Pier"}}}));
    world.files().setSelection({0, 1});
    ASSERT_TRUE(world.show(EditorContentSection::tags));
    ASSERT_TRUE(world.selectRows({*world.row(headline)}));
    ASSERT_TRUE(world.validates("savePreset:"));
    ModalScript::current().alert(Alert::firstButtonResponse, TL("SavePresetWithoutCommonValueMessageText"),
                                 [](QWidget& alert) { testsupport::Screenshot::write(alert, "save-preset-no-value"); });
    EXPECT_TRUE(world.window().perform("savePreset:"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    // Gives a preset that was wrongly saved after the alert the time to appear before the groups
    // are checked.
    testsupport::pumpEvents();
    EXPECT_TRUE(PresetManager::shared().groups().empty()) << "no preset without an entry";
}

// A preset is applied to other files: it neither takes nor sets what describes a file's own picture.
TEST_F(WindowActionsPresets, APresetNeitherKeepsNorSetsThePictureLayoutOfATiff) {
    const TagName imageWidth("EXIF", "ImageWidth");
    const TagName imageHeight("EXIF", "ImageHeight");
    const TagName compression("EXIF", "Compression");
    const auto source = world.editor().folder().write("source.tif", testsupport::packBitsTiff());
    const auto target = world.editor().folder().write("target.tif", testsupport::packBitsTiff());
    // Only the source gets an artist, and before it is opened, so that the editor reads it from
    // the file.
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Artist=Ann", source.string()});
    // Decoded before anything is edited, as the reference for the comparison at the end.
    const QImage picture = QImageReader(QString::fromStdString(target.string())).read();
    ASSERT_FALSE(picture.isNull());
    ASSERT_TRUE(world.editor().openAndWait({source, target}, 2));
    world.files().setSelection({0});
    ASSERT_TRUE(world.show(EditorContentSection::tags));

    ASSERT_TRUE(world.row(imageWidth) && world.row(imageHeight));
    // Both rows describe the picture itself, so nothing remains to save and an alert takes the
    // place of the sheet.
    ASSERT_TRUE(world.selectRows({*world.row(imageWidth), *world.row(imageHeight)}));
    ModalScript::current().alert(Alert::firstButtonResponse, TL("SavePresetOfOwnTagsMessageText"),
                                 [](QWidget& alert) { testsupport::Screenshot::write(alert, "save-preset-own-tags"); });
    EXPECT_TRUE(world.window().perform("savePreset:"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    testsupport::pumpEvents();
    EXPECT_TRUE(PresetManager::shared().groups().empty()) << "nothing to keep";

    // The same two rows with the artist between them: the preset is made this time, and of three
    // rows it keeps one entry.
    ASSERT_TRUE(world.selectRows({*world.row(imageWidth), *world.row(artist), *world.row(imageHeight)}));
    ModalScript::current().sheet(1);
    EXPECT_TRUE(world.window().perform("savePreset:"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PresetManager::shared().groups().empty(); }));
    using Settings = PresetEdition::UseCustomValueSettings;
    // Builds an entry of the form that saving produces, for the comparison and for the preset put
    // together by hand below.
    const auto custom = [](const TagName& name, const char* value) {
        return std::make_shared<const PresetItem::Entry>(
            name, PresetEdition::useCustomValue(Settings(value, Settings::Insertion::replace)));
    };
    const auto saved = PresetManager::shared().groups().back()->presets().back()->entries();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(*saved[0], *custom(artist, "Ann"));

    // As an earlier version saved the rows of a picture of 200 by 130 pixels, uncompressed.
    const auto stored =
        std::make_shared<PresetItem>("Earlier", "",
                                     PresetItem::Entries{custom(imageWidth, "200"), custom(imageHeight, "130"),
                                                         custom(compression, "1"), custom(artist, "Bob")});
    // Added straight to the manager, which bypasses the filter of savePreset:. The layout tags are
    // in the preset this time, so it is applying that has to leave them out.
    PresetManager::shared().appendPresetItem(stored);
    PresetPopUpMenu menu;
    QAction* item = presetMenuItem(menu, world, stored);
    ASSERT_TRUE(item);
    world.files().setSelection({1});
    ASSERT_TRUE(world.waitForTable());
    item->trigger();
    ASSERT_TRUE(world.settle());
    // The preset names four tags, and only the artist may reach the editor.
    EXPECT_FALSE(world.files().files()[1]->editor()->isValueEdited(imageWidth));
    EXPECT_FALSE(world.files().files()[1]->editor()->isValueEdited(compression));
    EXPECT_TRUE(world.window().perform("saveSelectedFiles:"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(actionstest::storedValue(target, "EXIF:Artist"), "Bob");
    // Decoding the saved file is the real proof: a Compression or size that no longer fits the
    // stored data would give other pixels or no picture.
    EXPECT_EQ(QImageReader(QString::fromStdString(target.string())).read(), picture);
}

TEST_F(WindowActionsPresets, AnItemOutsideAPresetsMenuAppliesNothing) {
    ASSERT_TRUE(world.open({{"one.jpg", {}}}));
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    QAction stray;
    // The item carries data, the number 0, but no preset menu made it; applyPreset must not take
    // that number for a preset.
    stray.setData(0);
    world.window().applyPreset(&stray);
    // Lets a task started by mistake finish, so that its edit would be seen by the check.
    ASSERT_TRUE(world.settle());
    EXPECT_FALSE(world.files().files()[0]->editor()->isEdited());
}

// Both files have the artist Ana, so the selected row has a common value and the sheet opens
// instead of the alert.
TEST_F(WindowActionsPresets, AfterItsSheetTheKeyboardIsBackInTheTableAndTheCommandStaysEnabled) {
    ASSERT_TRUE(world.open({{"one.jpg", {"-EXIF:Artist=Ana"}}, {"two.jpg", {"-EXIF:Artist=Ana"}}}));
    world.files().setSelection({0, 1});
    ASSERT_TRUE(world.show(EditorContentSection::tags));
    ASSERT_TRUE(world.selectRows({*world.row(artist)}));
    // Qt reports a focus widget only while one of the application's windows is active, so the
    // window is activated and the focus waited for.
    world.window().window()->activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([] { return QApplication::focusWidget() != nullptr; }));
    // Whatever has the focus before the sheet opens is what must have it again afterwards.
    QWidget* table = QApplication::focusWidget();
    ModalScript::current().sheet(1);
    EXPECT_TRUE(world.window().perform("savePreset:"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PresetManager::shared().groups().empty(); }));
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_EQ(QApplication::activeWindow(), world.window().window());
    // The item names an action but no target, so the registry has to find who answers for it.
    ValidatedItem item{"savePreset:"};
    EXPECT_TRUE(ActionRegistry::shared().validate(item)) << "as the menu asks, from the keyboard";
}

} // namespace
