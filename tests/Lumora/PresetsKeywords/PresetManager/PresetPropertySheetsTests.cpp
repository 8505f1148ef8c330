/*
 * Opens the sheets that edit a preset's name, a description or an entry, and checks what reaches
 * the preset, the settings and other views. A modal script is queued before a sheet opens; it acts
 * inside the sheet as a user would, and the test goes on once the script is used up and the window
 * has let go of its sheet controller. Other tests build a sheet or a property directly, to check
 * how a sheet follows renames and which properties have a sheet at all.
 */
#include "PresetManagerFixture.hpp"

#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/PresetsKeywords/PresetEditDescriptionWindowController.hpp"
#include "Lumora/PresetsKeywords/PresetEditEditionWindowController.hpp"
#include "Lumora/PresetsKeywords/PresetEditNameWindowController.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepSearchAndReplaceViewController.hpp"
#include "Lumora/PresetsKeywords/PresetEditionsViewController.hpp"
#include "Lumora/PresetsKeywords/PresetPopUpMenu.hpp"
#include "Lumora/SharedViews/PlaceholderTextView.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/Support/SheetHost.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using presettest::storedShape;

using Kind = PresetEditableProperty::Kind;

// Presses the sheet's button of that title, as a user confirms it.
void press(QWidget& sheet, const QString& title) {
    // The search covers the whole tree below the sheet and clicks the first button with that text.
    // A missing title fails the test by name.
    for (auto* button : sheet.findChildren<QPushButton*>())
        if (button->text() == title)
            return button->click();
    ADD_FAILURE() << "no button " << title.toStdString();
}

class PresetPropertySheets : public presettest::PresetManagerTest {
protected:
    /// Opens the sheet of the property on the first selected item; the script answers it.
    void open(Kind kind) {
        // The script has to be queued before this call. Waiting for the window to drop its
        // controller matters as much as waiting for the script, because a request made while a
        // sheet is still open is ignored. The assertion returns from open() only, so the calling
        // test still runs its own checks.
        window->editPresetProperty({kind, nullptr});
        ASSERT_TRUE(testsupport::pumpUntil(
            [&] { return testsupport::ModalScript::current().remaining() == 0 && !window->editWindowController(); }));
    }
    /// Counts the info notifications of groups and presets from now on.
    int infoNotes() const { return *notes_; }
    // Changes made before this call are not counted, so a test prepares its presets first and then
    // starts counting.
    void countInfoNotes() {
        for (const auto& name : {PresetGroup::didChangeInfoNotification(), PresetItem::didChangeInfoNotification()})
            subscriptions_.push_back(platform::NotificationCenter::defaultCenter().subscribe(
                name, nullptr, [notes = notes_](const platform::Notification&) { ++*notes; }));
    }

private:
    // The counter is shared with the handlers, which capture their own pointer to it and not the
    // fixture.
    std::shared_ptr<int> notes_ = std::make_shared<int>(0);
    std::vector<platform::NotificationCenter::Subscription> subscriptions_;
};

TEST_F(PresetPropertySheets, TheNameSheetShowsTheNameAndStoresABlankOneAsEmpty) {
    store({{"Travel", {"Trip"}}});
    select({preset("Trip")});
    // The pointer is kept because the preset loses its name below, after which a lookup by "Trip"
    // would find nothing.
    const auto trip = PresetManager::shared().groups()[0]->presets()[0];
    testsupport::ModalScript::current().sheet(1, [](QWidget& sheet) {
        auto* field = sheet.findChild<QLineEdit*>("PresetEditNameTextField");
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), "Trip");
        testsupport::Screenshot::write(sheet, "preset-name-sheet");
        // The field gets three spaces, yet the empty string is stored: a name of blanks counts as
        // no name.
        testsupport::retype(*field, "   ");
        press(sheet, "Save");
    });
    open(Kind::presetName);
    EXPECT_EQ(trip->name(), "");
    EXPECT_EQ(storedShape(), (presettest::StoreShape{{"Travel", {""}}})) << "saved after OK";
    // Row 0 is the group and row 1 the preset. Its name is empty, so the indent and the space
    // before the count run together.
    EXPECT_EQ(outlineRows().at(1), "   (0)");

    // The script answers 0, which is Cancel, after typing a new name, so the text in the field
    // must be thrown away.
    testsupport::ModalScript::current().sheet(0, [](QWidget& sheet) {
        testsupport::retype(*sheet.findChild<QLineEdit*>("PresetEditNameTextField"), "Changed");
    });
    open(Kind::presetName);
    EXPECT_EQ(trip->name(), "") << "Cancel leaves it";
}

TEST_F(PresetPropertySheets, TheDescriptionSheetKeepsTheTextAsTyped) {
    store({{"Travel", {}}});
    select({group("Travel")});
    testsupport::ModalScript::current().sheet(1, [](QWidget& sheet) {
        auto* text = sheet.findChild<PlaceholderTextView*>("PresetEditDescriptionTextView");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->placeholderString(), "No description");
        text->setFocus();
        // The leading spaces, the empty line from two Returns and the trailing space would each be
        // lost by trimming. A description keeps them, unlike a name, where blanks alone become
        // empty.
        QTest::keyClicks(text, "  Summer");
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, "trips ");
        testsupport::Screenshot::write(sheet, "preset-description-sheet");
        press(sheet, "Save");
    });
    open(Kind::groupDescription);
    EXPECT_EQ(group("Travel")->detail(), "  Summer\n\ntrips ");
}

TEST_F(PresetPropertySheets, OKWithoutAChangePostsNothingAndRenamesElsewhereRefreshTheOpenSheet) {
    store({{"Travel", {"Trip", "City"}}});
    const auto trip = preset("Trip");
    const auto city = preset("City");
    // This sheet is built without the manager window, so its field can follow renames only by
    // listening to the preset itself.
    auto sheet = std::make_shared<PresetEditNameWindowController>();
    sheet->forceLoadIfNeeded();
    sheet->setItem(trip);
    EXPECT_EQ(sheet->valueTextField()->text(), "Trip");
    city->setName("Town");
    EXPECT_EQ(sheet->valueTextField()->text(), "Trip") << "another preset changes nothing";
    trip->setName("Road Trip");
    EXPECT_EQ(sheet->valueTextField()->text(), "Road Trip") << "a rename elsewhere shows";

    // Counting starts after the two renames above, which post notifications of their own and would
    // spoil the expected 0.
    countInfoNotes();
    // The script's own answer is 0 here, so the 1 expected below comes from validateEdition()
    // ending the sheet.
    testsupport::ModalScript::current().sheet(0, [&](QWidget&) { sheet->validateEdition(); });
    const auto host = testsupport::SheetHost::make();
    EXPECT_EQ(host->answerOf(std::static_pointer_cast<WindowController>(sheet)), 1) << "OK ends with 1";
    EXPECT_EQ(trip->name(), "Road Trip");
    EXPECT_EQ(infoNotes(), 0) << "an unchanged name posts nothing";
}

TEST_F(PresetPropertySheets, TheFactoriesMakeSheetsOnlyForTheirRowsAndEntriesCompareByValue) {
    for (const Kind kind : {Kind::groupName, Kind::presetName})
        EXPECT_TRUE(std::dynamic_pointer_cast<PresetEditNameWindowController>(
            PresetEditableProperty{kind, nullptr}.makeEditPropertyWindowController()));
    for (const Kind kind : {Kind::groupDescription, Kind::presetDescription})
        EXPECT_TRUE(std::dynamic_pointer_cast<PresetEditDescriptionWindowController>(
            PresetEditableProperty{kind, nullptr}.makeEditPropertyWindowController()));
    const auto entry =
        std::make_shared<const PresetItem::Entry>(TagItems::itemEXIFArtist().name, PresetEdition::keepCurrentValue());
    // The twin is a separate object with the same contents. The properties made from the two are
    // equal further down, which a comparison of pointers would not give.
    const auto twin = std::make_shared<const PresetItem::Entry>(*entry);
    // Headers have nothing to edit, and an entry has its own factory for the edition sheet, so the
    // property factory returns null for these three.
    for (const auto& property :
         {PresetEditableProperty{Kind::groupHeader, nullptr}, PresetEditableProperty{Kind::editionHeader, nullptr},
          PresetEditableProperty::editionEntry(entry)})
        EXPECT_FALSE(property.makeEditPropertyWindowController());
    EXPECT_TRUE(PresetEditableProperty::editionEntry(entry).makeEditEditionWindowController());
    // The extra parentheses are needed: braces do not protect a comma from the preprocessor, which
    // would otherwise pass two arguments to the macro.
    EXPECT_FALSE((PresetEditableProperty{Kind::presetName, nullptr}.makeEditEditionWindowController()));
    EXPECT_EQ(PresetEditableProperty::editionEntry(entry), PresetEditableProperty::editionEntry(twin));
    // Here pointers are compared, so the property must give back the very entry it was made from
    // and not an equal one.
    EXPECT_EQ(PresetEditableProperty::editionEntry(entry).fetchEditablePresetEntry(), entry);
    EXPECT_FALSE((PresetEditableProperty{Kind::presetName, nullptr}.fetchEditablePresetEntry()));
}

TEST_F(PresetPropertySheets, OneSheetAtATimeAndAnEntrySavedInItsSheetIsStored) {
    store({{"Travel", {"Trip"}}});
    const auto trip = preset("Trip");
    trip->insertEntries({std::make_shared<const PresetItem::Entry>(
                            TagItems::itemEXIFImageDescription().name,
                            PresetEdition::searchAndReplace(PresetEdition::SearchAndReplaceSettings("old", "new")))},
                        0);
    select({trip});
    testsupport::ModalScript::current().sheet(1, [&](QWidget&) {
        const auto sheet = std::dynamic_pointer_cast<PresetEditEditionWindowController>(window->editWindowController());
        ASSERT_TRUE(sheet);
        // Both requests come while the entry's sheet is open. They must leave the current
        // controller in place, or the sheet being edited would lose its owner.
        window->editPresetProperty({Kind::presetName, nullptr});
        window->editPresetEntry(std::nullopt);
        EXPECT_EQ(window->editWindowController(), sheet) << "a second sheet does not open";
        const auto settings =
            std::dynamic_pointer_cast<PresetEditStepSearchAndReplaceViewController>(sheet->currentViewController());
        ASSERT_TRUE(settings);
        // Only the replacement is retyped, so "old" must survive in the saved edition next to
        // "newer".
        testsupport::retype(*settings->replaceTextField(), "newer");
        QTest::mouseClick(sheet->continueButton(), Qt::LeftButton);
    });
    window->editPresetEntry(0);
    ASSERT_TRUE(testsupport::pumpUntil(
        [&] { return testsupport::ModalScript::current().remaining() == 0 && !window->editWindowController(); }));
    const auto expected = PresetEdition::searchAndReplace(PresetEdition::SearchAndReplaceSettings("old", "newer"));
    ASSERT_EQ(trip->entries().size(), 1u);
    EXPECT_EQ(trip->entries()[0]->edition(), expected);
    // Reading through a second manager proves that the entry was saved. The at() calls throw if
    // something is absent, which fails the test instead of reading past the end.
    PresetManager stored;
    stored.loadFromDefaults();
    EXPECT_EQ(stored.groups().at(0)->presets().at(0)->entries().at(0)->edition(), expected) << "saved after 1";
}

TEST_F(PresetPropertySheets, RenamingAPresetRetitlesItInAnOpenPresetMenu) {
    store({{"Travel", {"Trip"}}});
    PresetPopUpMenu menu;
    menu.reloadPresetItems();
    // The menu is open before the rename starts, so the new title has to arrive in a menu that is
    // already showing.
    menu.popup(QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    select({preset("Trip")});
    testsupport::ModalScript::current().sheet(1, [](QWidget& sheet) {
        testsupport::retype(*sheet.findChild<QLineEdit*>("PresetEditNameTextField"), "Road Trip");
        press(sheet, "Save");
    });
    open(Kind::presetName);
    // The search goes down into submenus, so it finds the name whether the presets are listed flat
    // or below their groups. It is a std::function because a plain lambda has no name by which to
    // call itself.
    const std::function<bool(const QMenu&)> lists = [&](const QMenu& shown) {
        for (const QAction* item : shown.actions())
            if (item->text() == "Road Trip" || (item->menu() && lists(*item->menu())))
                return true;
        return false;
    };
    EXPECT_TRUE(testsupport::pumpUntil([&] { return lists(menu); })) << "the menu lists the new name";
    menu.close();
}

} // namespace
