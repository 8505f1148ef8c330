/*
 * Drives the property edit sheets through their own controls and checks what ends up in the
 * profile. RemoteSheets::edit is the usual path: it queues an answer, asks the window to open the
 * sheet, runs the test's steps on it, presses Save or Cancel and pumps until the sheet is gone,
 * after which the test compares the profile. The fixture selects its profile first, because the
 * window opens no sheet without a selection. The keyword and location fixtures also fill
 * process-wide state, namely the keyword store, the shared geocoder and the user defaults. Their
 * destructors reset the store, the geocoder and the map type so that later tests do not inherit
 * them.
 */
#include "RemoteWorld.hpp"

#include "Corvane/Kit/Sources/KeywordSupport/KeywordManager.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateWriter.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Map/FakeGeocoder.hpp"
#include "Lumora/Photos/RCEditImageDateTimeWindowController.hpp"
#include "Lumora/Photos/RCEditImageDescriptionWindowController.hpp"
#include "Lumora/Photos/RCEditImageFilenameWindowController.hpp"
#include "Lumora/Photos/RCEditImageKeywordsWindowController.hpp"
#include "Lumora/Photos/RCEditImageLocationWindowController.hpp"
#include "Lumora/Photos/RCEditProfileDescriptionWindowController.hpp"
#include "Lumora/Photos/RCEditProfileNameWindowController.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/BaseMapWait.hpp"
#include "Lumora/Support/DoubleClick.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/Support/SheetHost.hpp"

#include <QAction>
#include <QTest>
#include <QTreeView>

#include <cmath>

namespace remotetest {

namespace {
using testsupport::ModalScript;
using testsupport::pumpUntil;
using P = RCProfileEditableProperty;
using Value = PhotosRemoteProfile;
using Strings = std::vector<std::string>;

// 08:30 UTC on 15 June 2021. The date test compares it in seconds since the epoch, so the
// machine's time zone does not matter.
const platform::Date summer = platform::Date::fromUnixTime(1623745800);

class RemoteSheets : public RemoteWindowTest {
protected:
    RemoteSheets() {
        profile = addProfiles({"Trip"}).front();
        manager().setSelectedProfiles({profile});
        window();
    }

    /// Opens the property's sheet, runs `during` on it once it shows, then presses Save (code 1) or Cancel (0);
    /// gives whether the sheet ended.
    template <class Sheet> bool edit(P property, const std::function<void(Sheet&)>& during, int code = 1) {
        // Queued before editProperty, so the handler is in place when the sheet shows. It refers
        // to this call's arguments, which stay alive because edit does not return until its wait
        // is over.
        ModalScript::current().sheet(code, [&](QWidget&) {
            // The cast checks that the property opened the kind of sheet the test asked for.
            // Holding a shared pointer keeps the controller alive through the click that ends the
            // sheet.
            const auto sheet = std::dynamic_pointer_cast<Sheet>(window().editWindowController());
            ASSERT_TRUE(sheet);
            // A failed ASSERT inside `during` leaves only that function, so the button below is
            // still pressed and the sheet does not linger.
            during(*sheet);
            (code == 1 ? sheet->validateButton() : sheet->cancelButton())->click();
        });
        window().editProperty(property);
        // Both halves are needed: the window has no controller before the sheet opens either, so
        // only the used-up script tells that it has been shown and answered.
        return pumpUntil([&] { return ModalScript::current().remaining() == 0 && !window().editWindowController(); });
    }

    Profile profile;
};

TEST_F(RemoteSheets, TheNameSheetStoresABlankNameAsEmptyAndAnyOtherAsTyped) {
    // Trimming only decides whether a name is blank: " \t " is stored as "", yet "  Trip to Rome
    // " keeps its outer spaces.
    const std::vector<std::pair<QString, std::string>> cases{
        {" \t ", ""}, {"  Trip to Rome  ", "  Trip to Rome  "}, {"", ""}, {"Rome", "Rome"}};
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed.toStdString());
        // Set again in each round so that an empty result cannot be a leftover from the round
        // before.
        profile->setName("Before");
        ASSERT_TRUE(edit<RCEditProfileNameWindowController>(P::profileName, [&](auto& sheet) {
            EXPECT_EQ(sheet.valueTextField()->text(), "Before");
            testsupport::retype(*sheet.valueTextField(), typed);
            if (typed == "Rome")
                testsupport::Screenshot::write(*sheet.window(), "photos-remote-sheet-profileName");
        }));
        EXPECT_EQ(profile->name(), stored);
    }
    EXPECT_TRUE(storedNames()) << "a validated sheet saves the profiles";
}

TEST_F(RemoteSheets, TheProfileDescriptionSheetStoresTheTextAsTypedWithItsOwnUndo) {
    profile->setDescription("Old");
    ASSERT_TRUE(edit<RCEditProfileDescriptionWindowController>(P::profileDescription, [](auto& sheet) {
        auto& text = *sheet.valueTextView();
        EXPECT_EQ(text.toPlainText(), "Old");
        EXPECT_EQ(text.placeholderString(), TL("RemotePropertyNoDescription"));
        text.clear();
        text.setFocus();
        QTest::keyClicks(&text, "First line");
        // Return has to become a line break in the text view and not press the sheet's Save
        // button. The stored text then has two lines, with the leading and trailing spaces of the
        // second one intact.
        QTest::keyClick(&text, Qt::Key_Return);
        QTest::keyClicks(&text, "  second ");
        testsupport::Screenshot::write(*sheet.window(), "photos-remote-sheet-profileDescription");
    }));
    EXPECT_EQ(profile->description(), "First line\n  second ");

    ASSERT_TRUE(edit<RCEditProfileDescriptionWindowController>(P::profileDescription, [](auto& sheet) {
        auto& text = *sheet.valueTextView();
        text.setFocus();
        text.moveCursor(QTextCursor::End);
        // A single undo takes back just the "!" and stops at the text the sheet was filled with.
        QTest::keyClicks(&text, "!");
        text.undo();
        EXPECT_EQ(text.toPlainText(), "First line\n  second ") << "undo stays inside the sheet";
        // Clearing stores an empty string. Unlike the image description, the profile description
        // has no switch and no separate "none".
        text.clear();
    }));
    EXPECT_EQ(profile->description(), "");
}

// An image description has three states: none, set but empty, and set with text. The switch
// decides between none and the other two, whatever the text view holds.
TEST_F(RemoteSheets, TheImageDescriptionSheetTurnsItsSwitchOnWhenTypedAndOffStoresNone) {
    ASSERT_TRUE(edit<RCEditImageDescriptionWindowController>(P::imageDescription, [](auto& sheet) {
        EXPECT_FALSE(sheet.useDescriptionSwitch()->isChecked());
        EXPECT_TRUE(sheet.descriptionTextView()->toPlainText().isEmpty());
        sheet.descriptionTextView()->setFocus();
        QTest::keyClicks(sheet.descriptionTextView(), "At the sea");
        EXPECT_TRUE(sheet.useDescriptionSwitch()->isChecked()) << "typing turns the switch on";
        testsupport::Screenshot::write(*sheet.window(), "photos-remote-sheet-imageDescription");
    }));
    EXPECT_EQ(profile->descriptionValue(), Value::DescriptionValue::description("At the sea"));

    // None and an empty description look the same in the text view, so the switch is the only
    // control that tells them apart when the sheet opens.
    profile->setDescriptionValue(Value::DescriptionValue::description(""));
    ASSERT_TRUE(edit<RCEditImageDescriptionWindowController>(P::imageDescription, [](auto& sheet) {
        EXPECT_TRUE(sheet.useDescriptionSwitch()->isChecked()) << "an empty description is a set value";
        sheet.useDescriptionSwitch()->click();
        EXPECT_FALSE(sheet.useDescriptionSwitch()->isChecked());
        EXPECT_TRUE(sheet.descriptionTextView()->isEnabled()) << "the switch neither clears nor disables";
    }));
    EXPECT_TRUE(profile->descriptionValue().isNone());
}

TEST_F(RemoteSheets, TheDateSheetOpensOnNowWithoutADateAndStoresThePickersDateOnceChanged) {
    ASSERT_TRUE(edit<RCEditImageDateTimeWindowController>(P::imageDateTime, [](auto& sheet) {
        EXPECT_FALSE(sheet.useCustomDataSwitch()->isChecked());
        const auto shown = sheet.customDatePicker()->dateTime();
        // A few seconds are allowed because time passes between filling the picker and reading it.
        EXPECT_LE(std::abs(shown.secsTo(QDateTime::currentDateTime())), 5) << "the present moment";
        testsupport::Screenshot::write(*sheet.window(), "photos-remote-sheet-imageDateTime");
    }));
    // The picker shows the present moment here, so this also proves that its date is ignored while
    // the switch is off.
    EXPECT_TRUE(profile->dateTimeValue().isNone()) << "validated untouched: still no date";

    profile->setDateTimeValue(Value::DateTimeValue::dateTime(summer));
    ASSERT_TRUE(edit<RCEditImageDateTimeWindowController>(P::imageDateTime, [](auto& sheet) {
        EXPECT_TRUE(sheet.useCustomDataSwitch()->isChecked());
        EXPECT_EQ(sheet.customDatePicker()->dateTime().toSecsSinceEpoch(), 1623745800);
        // The switch is turned off first, so that the date change below can be seen to turn it on
        // again. The added hour takes 1623745800 to 1623749400, which is what gets stored.
        sheet.useCustomDataSwitch()->click();
        sheet.customDatePicker()->setDateTime(sheet.customDatePicker()->dateTime().addSecs(3600));
        EXPECT_TRUE(sheet.useCustomDataSwitch()->isChecked()) << "changing the date turns the switch on";
    }));
    EXPECT_EQ(profile->dateTimeValue(), Value::DateTimeValue::dateTime(summer.addingTimeInterval(3600)));

    // The picker still holds the stored date when the sheet is saved, and the switch being off
    // overrides it.
    ASSERT_TRUE(edit<RCEditImageDateTimeWindowController>(P::imageDateTime,
                                                          [](auto& sheet) { sheet.useCustomDataSwitch()->click(); }));
    EXPECT_TRUE(profile->dateTimeValue().isNone());
}

TEST_F(RemoteSheets, TheFileNameSheetFillsAndWritesEachChoice) {
    using Name = Value::FilenameValue;
    // What the sheet should show for a stored value: the switch, the "original name" radio, the
    // field's text and whether the field can be edited. With none the field stays enabled, so a
    // name can be typed straight away; only the original name disables it.
    struct Fill {
        Name value;
        bool on;
        bool original;
        QString field;
        bool enabled;
    };
    for (const auto& fill : std::vector<Fill>{{Name::none(), false, false, "", true},
                                              {Name::useOriginalName(), true, true, "", false},
                                              {Name::custom("IMG_%"), true, false, "IMG_%", true}}) {
        profile->setFilenameValue(fill.value);
        // Code 0 presses Cancel, so the controls can be read while the stored value is left alone.
        ASSERT_TRUE(edit<RCEditImageFilenameWindowController>(
            P::imageFilename,
            [&](auto& sheet) {
                EXPECT_EQ(sheet.useCustomNameSwitch()->isChecked(), fill.on);
                EXPECT_EQ(sheet.useOriginalNameRadioButton()->isChecked(), fill.original);
                EXPECT_EQ(sheet.customNameField()->text(), fill.field);
                EXPECT_EQ(sheet.customNameField()->isEnabled(), fill.enabled);
            },
            0));
        EXPECT_EQ(profile->filenameValue(), fill.value) << "a cancelled sheet writes nothing";
    }

    profile->setFilenameValue(Name::custom("kept"));
    ASSERT_TRUE(edit<RCEditImageFilenameWindowController>(P::imageFilename, [](auto& sheet) {
        // This click turns the switch off, since a custom name opens with it on. Going to the
        // original name and back loses "kept", because the field was cleared on the way, and the
        // sheet therefore saves an empty custom name.
        sheet.useCustomNameSwitch()->click();
        sheet.useOriginalNameRadioButton()->click();
        EXPECT_TRUE(sheet.useCustomNameSwitch()->isChecked()) << "a radio turns the switch on";
        EXPECT_TRUE(sheet.customNameField()->text().isEmpty()) << "the original name clears the field";
        EXPECT_FALSE(sheet.customNameField()->isEnabled());
        sheet.useCustomNameRadioButton()->click();
        EXPECT_TRUE(sheet.customNameField()->isEnabled());
        EXPECT_TRUE(sheet.customNameField()->text().isEmpty());
    }));
    EXPECT_EQ(profile->filenameValue(), Name::custom("")) << "an empty custom name is stored as such";

    profile->setFilenameValue(Name::none());
    ASSERT_TRUE(edit<RCEditImageFilenameWindowController>(P::imageFilename, [](auto& sheet) {
        sheet.customNameField()->setFocus();
        QTest::keyClicks(sheet.customNameField(), "Holiday ");
        EXPECT_TRUE(sheet.useCustomNameSwitch()->isChecked()) << "typing a name turns the switch on";
        EXPECT_FALSE(sheet.useOriginalNameRadioButton()->isChecked());
        testsupport::Screenshot::write(*sheet.window(), "photos-remote-sheet-imageFilename");
    }));
    // The trailing space survives, so a file name is stored as typed, without trimming.
    EXPECT_EQ(profile->filenameValue(), Name::custom("Holiday "));

    ASSERT_TRUE(edit<RCEditImageFilenameWindowController>(P::imageFilename, [](auto& sheet) {
        // The order matters: choosing a radio turns the switch on, so the switch has to be clicked
        // last to end up off.
        sheet.useOriginalNameRadioButton()->click();
        sheet.useCustomNameSwitch()->click();
    }));
    EXPECT_TRUE(profile->filenameValue().isNone()) << "switch off: none, whatever the radio says";
}

class RemoteKeywordsSheet : public RemoteSheets {
protected:
    // Builds a small tree: Places without children in row 0, and People in row 1 with Anna and Ben
    // below it. The tests keep these pointers and change the same items later to see the sheet
    // react.
    RemoteKeywordsSheet() {
        people->insertChildren({std::make_shared<KeywordItem>("Anna"), std::make_shared<KeywordItem>("Ben")}, 0);
        KeywordManager::shared().setItems({places, people});
    }
    // The store is shared by the whole process, so it is emptied for the tests that follow.
    ~RemoteKeywordsSheet() override { KeywordManager::shared().setItems({}); }

    /// Selects the rows of these names among the shown ones.
    static void selectNamed(RCEditImageKeywordsWindowController& sheet, const Strings& names) {
        QTreeView& outline = *sheet.keywordsOutlineView();
        // indexBelow walks only rows that are shown, so children of a collapsed parent would be
        // skipped without this.
        outline.expandAll();
        outline.selectionModel()->clearSelection();
        // Goes down the outline as displayed (Places, People, Anna, Ben) until there is no row
        // below. The order of `names` therefore plays no part, and a name that matches no row
        // selects nothing.
        for (QModelIndex row = outline.model()->index(0, 0); row.isValid(); row = outline.indexBelow(row))
            if (const auto item = sheet.keywordsModel()->keywordItem(row);
                item && std::find(names.begin(), names.end(), item->name()) != names.end())
                outline.selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    KeywordItem::Pointer places = std::make_shared<KeywordItem>("Places");
    KeywordItem::Pointer people = std::make_shared<KeywordItem>("People");
};

TEST_F(RemoteKeywordsSheet, KeywordsFillAsTokensAndAddedKeywordsComeInRowOrderEvenTwice) {
    profile->setKeywordsValue(Value::KeywordsValue::keywords({"Sea", "Anna"}));
    ASSERT_TRUE(edit<RCEditImageKeywordsWindowController>(P::imageKeywords, [&](auto& sheet) {
        EXPECT_TRUE(sheet.useEditionSwitch()->isChecked());
        EXPECT_EQ(sheet.keywordsTokenField()->tokens(), (Strings{"Sea", "Anna"}));
        // The names are given out of order on purpose. They are added as Places, Anna, Ben,
        // following the rows, after the two tokens already there. Anna then appears twice, since
        // adding does not remove duplicates.
        selectNamed(sheet, {"Ben", "Places", "Anna"});
        sheet.addKeyword();
        EXPECT_EQ(sheet.keywordsTokenField()->tokens(), (Strings{"Sea", "Anna", "Places", "Anna", "Ben"}));
        testsupport::Screenshot::write(*sheet.window(), "photos-remote-sheet-imageKeywords");
    }));
    EXPECT_EQ(profile->keywordsValue(), Value::KeywordsValue::keywords({"Sea", "Anna", "Places", "Anna", "Ben"}));
}

TEST_F(RemoteKeywordsSheet, AddDoesNothingWithoutASelectedKeywordOrWhileTheOutlineIsDisabled) {
    ASSERT_TRUE(edit<RCEditImageKeywordsWindowController>(P::imageKeywords, [&](auto& sheet) {
        EXPECT_FALSE(sheet.useEditionSwitch()->isChecked());
        sheet.addKeyword();
        EXPECT_TRUE(sheet.keywordsTokenField()->tokens().empty());
        EXPECT_FALSE(sheet.useEditionSwitch()->isChecked()) << "the switch stays as it was";
        // Turning Places into a header makes it a mere group, so adding it has to leave both the
        // tokens and the switch alone.
        places->setIsHeader(true);
        selectNamed(sheet, {"Places"});
        sheet.addKeyword();
        EXPECT_TRUE(sheet.keywordsTokenField()->tokens().empty()) << "a header only groups keywords";
        EXPECT_FALSE(sheet.useEditionSwitch()->isChecked());
        // People has children but is still an ordinary keyword, so the disabled outline is the one
        // thing that keeps it from being added here.
        selectNamed(sheet, {"People"});
        sheet.keywordsOutlineView()->setEnabled(false);
        sheet.addKeyword();
        EXPECT_FALSE(sheet.useEditionSwitch()->isChecked());
    }));
    // The sheet was saved, but its switch never went on, so the profile keeps no keywords value at
    // all.
    EXPECT_TRUE(profile->keywordsValue().isNone());
}

TEST_F(RemoteKeywordsSheet, TheSwitchOnWithNoTokensClearsTheKeywordsAndTypedTextIsKept) {
    // Switching on without adding tokens is how a user asks for the keywords to be erased. It is
    // stored as an empty list, which the property list shows differently from none.
    ASSERT_TRUE(edit<RCEditImageKeywordsWindowController>(P::imageKeywords,
                                                          [](auto& sheet) { sheet.useEditionSwitch()->click(); }));
    EXPECT_EQ(profile->keywordsValue(), Value::KeywordsValue::keywords({})) << "an empty list, not none";

    ASSERT_TRUE(edit<RCEditImageKeywordsWindowController>(P::imageKeywords, [](auto& sheet) {
        QLineEdit& editor = *sheet.keywordsTokenField()->editor();
        editor.setFocus();
        // The comma ends the first token, and "Sand" is still in the editor when Save is pressed.
        // It has to be taken along, without the space that follows the comma.
        QTest::keyClicks(&editor, "Dunes, Sand");
        EXPECT_TRUE(sheet.useEditionSwitch()->isChecked());
    }));
    EXPECT_EQ(profile->keywordsValue(), Value::KeywordsValue::keywords({"Dunes", "Sand"}))
        << "the word being typed is kept";
}

TEST_F(RemoteKeywordsSheet, TheOutlineFollowsTheKeywordStoreWhileTheSheetIsOpen) {
    ASSERT_TRUE(edit<RCEditImageKeywordsWindowController>(P::imageKeywords, [&](auto& sheet) {
        // The counts below are read straight after each change to the store, with no events
        // pumped, so the model must follow synchronously.
        QAbstractItemModel& model = *sheet.keywordsOutlineView()->model();
        ASSERT_EQ(model.rowCount(), 2);
        EXPECT_FALSE(model.hasChildren(model.index(0, 0))) << "a leaf shows no disclosure triangle";
        EXPECT_TRUE(model.hasChildren(model.index(1, 0)));
        EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
        EXPECT_EQ(model.rowCount(model.index(1, 0)), 2);

        // Index 2 is the end of the two top-level items, so the rows already there keep their
        // places and People is still row 1 for the next check.
        KeywordManager::shared().insertItems({std::make_shared<KeywordItem>("Events")}, 2);
        EXPECT_EQ(model.rowCount(), 3);
        people->insertChildren({std::make_shared<KeywordItem>("Chloé")}, 2);
        EXPECT_EQ(model.rowCount(model.index(1, 0)), 3);
        places->setName("Locations");
        EXPECT_EQ(sheet.keywordsModel()->keywordItem(model.index(0, 0))->name(), "Locations");
        // Removes the renamed first item, which brings the top level from three rows back to two.
        KeywordManager::shared().removeItems({0});
        EXPECT_EQ(model.rowCount(), 2);
        EXPECT_TRUE(sheet.keywordsTokenField()->tokens().empty()) << "the token field is not touched";
    }));
}

TEST_F(RemoteSheets, ProfileNotificationsRefillAnOpenSheetAndCancelWritesAndSavesNothing) {
    const auto other = addProfiles({"Other"}).front();
    ASSERT_TRUE(edit<RCEditProfileNameWindowController>(
        P::profileName,
        [&](auto& sheet) {
            testsupport::retype(*sheet.valueTextField(), "typed");
            // Typing comes before this rename so that an unwanted refill would be noticed, as it
            // would wipe the typed text.
            other->setName("Other renamed");
            EXPECT_EQ(sheet.valueTextField()->text(), "typed") << "another profile changes nothing";
            profile->setName("From elsewhere");
            EXPECT_EQ(sheet.valueTextField()->text(), "From elsewhere") << "what was typed is dropped";
            testsupport::retype(*sheet.valueTextField(), "typed again");
        },
        0));
    // This name was set directly on the profile, not by the sheet, and "typed again" is dropped by
    // Cancel. Setting a name does not save by itself, hence the check on the stored names.
    EXPECT_EQ(profile->name(), "From elsewhere");
    EXPECT_FALSE(storedNames()) << "a cancelled sheet saves nothing";
}

TEST_F(RemoteSheets, OneSheetAtATimeAndTheTouchBarSaveValidatesAsTheButtonDoes) {
    // Scripted by hand instead of through edit, because here the touch bar's action has to end the
    // sheet and not a click on its button.
    ModalScript::current().sheet(1, [&](QWidget&) {
        const auto sheet = window().editWindowController();
        ASSERT_TRUE(sheet);
        // Asks for another sheet while the name sheet is open. The pump gives a deferred opening
        // time to happen, so the comparison after it is meaningful.
        window().editProperty(P::imageKeywords);
        testsupport::pumpEvents();
        EXPECT_EQ(window().editWindowController(), sheet) << "a second request opens nothing";
        const auto& items = sheet->dynamicTouchBar().displayedItems();
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[1]->button()->title, TL("RemoteEditCancelAction"));
        EXPECT_EQ(items[2]->button()->title, TL("RemoteEditSaveAction"));
        EXPECT_TRUE(items[2]->isEnabled());
        auto* name = dynamic_cast<RCEditProfileNameWindowController*>(sheet.get());
        ASSERT_TRUE(name);
        testsupport::retype(*name->valueTextField(), "Saved from the touch bar");
        // Sends the touch bar button's own action to the sheet. The typed name must then be both
        // written to the profile and saved.
        sheet->perform(items[2]->button()->action, nullptr);
    });
    window().editProperty(P::profileName);
    ASSERT_TRUE(pumpUntil([&] { return ModalScript::current().remaining() == 0 && !window().editWindowController(); }));
    EXPECT_EQ(profile->name(), "Saved from the touch bar");
    EXPECT_EQ(storedNames(), Names{"Saved from the touch bar"});

    window().editProperty(P::profileHeader);
    EXPECT_FALSE(window().editWindowController()) << "a header has no sheet";
    manager().setSelectedProfiles({});
    window().editProperty(P::profileName);
    EXPECT_FALSE(window().editWindowController()) << "no profile selected: nothing opens";
}

TEST_F(RemoteSheets, ValidatingUnchangedStillWritesNotifiesAndSaves) {
    // Declared before the subscriber, so it outlives the handler that writes to it.
    int values = 0;
    NoteSubscriber counter;
    // Only notes posted by this profile are counted. The description goes from none to none, and
    // the count of one shows that the write is not skipped for an equal value.
    counter.subscribe(PhotosRemoteProfile::didChangeValuesNotification(), profile.get(), NoteDelivery::postingThread,
                      [&](const platform::Notification&) { ++values; });
    ASSERT_TRUE(edit<RCEditImageDescriptionWindowController>(P::imageDescription, [](auto&) {}));
    EXPECT_EQ(values, 1);
    EXPECT_TRUE(profile->descriptionValue().isNone());
    EXPECT_EQ(storedNames(), Names{"Trip"});
}

class RemoteLocationSheet : public RemoteSheets {
protected:
    using Sheet = RCEditImageLocationWindowController;
    using Location = Value::LocationValue;

    RemoteLocationSheet() {
        // Without an animation the map's region can be read right after a zoom.
        MapView::setAnimationDuration(std::chrono::milliseconds(0));
        Geocoder::setShared(geocoder);
        // A known starting region, centred on 46, 2 and spanning 8 by 10 degrees, keeps the zoom
        // checks from depending on what an earlier sheet saved.
        saveRegion(46, 2, 8, 10);
    }
    ~RemoteLocationSheet() override {
        Geocoder::setShared(nullptr);
        // The map style test changes this setting, and user defaults reach beyond a single test.
        UserDefaultsKeys::mapViewTypeValue().write(MapType::standard);
    }

    // The map region is stored under the sheet's autosave name followed by the part, so the
    // helpers below and the sheet meet at the same keys.
    static std::string regionKey(const char* part) { return std::string(Sheet::autosaveName) + part; }
    static void saveRegion(double latitude, double longitude, double latitudeDelta, double longitudeDelta) {
        auto& defaults = *platform::UserDefaults::standard();
        defaults.setDouble(regionKey("MapCenterLatitudeValue"), latitude);
        defaults.setDouble(regionKey("MapCenterLongitudeValue"), longitude);
        defaults.setDouble(regionKey("MapCenterLatitudeDelta"), latitudeDelta);
        defaults.setDouble(regionKey("MapCenterLongitudeDelta"), longitudeDelta);
    }
    static double savedLongitudeDelta() {
        // A longitude span cannot be -1, so a missing key fails the comparison instead of passing
        // unnoticed.
        return platform::UserDefaults::standard()->doubleForKey(regionKey("MapCenterLongitudeDelta")).value_or(-1);
    }
    // Uses the coordinate writer for the expected text, so the tests follow its format instead of
    // repeating it.
    static QString written(double latitude, double longitude) {
        return QString::fromStdString(CoordinateWriter{}.DDddddd(Coordinate(latitude, longitude)));
    }
    /// Types the text into the coordinate field and presses Return.
    static void typeCoordinate(Sheet& sheet, const QString& typed) {
        testsupport::retype(*sheet.coordinateTextField(), typed);
        QTest::keyClick(sheet.coordinateTextField(), Qt::Key_Return);
    }
    static std::size_t pins(const Sheet& sheet) { return sheet.mapView()->annotations().size(); }
    // Needs at least one annotation, so callers assert the number of pins first.
    static platform::LocationCoordinate2D pin(const Sheet& sheet) {
        return sheet.mapView()->annotations().front()->coordinate();
    }

    std::shared_ptr<FakeGeocoder> geocoder = std::make_shared<FakeGeocoder>();
};

TEST_F(RemoteLocationSheet, TheSheetFillsFromTheProfileAndWritesTheFieldAsTyped) {
    struct Case {
        const char* name;
        Location stored;
        QString typed;
        bool switchOff;
        Location written;
    };
    // Saving goes through the field's text, which has five decimals, so 2.294481 comes back as
    // 2.29448. For the sexagesimal case, 48 + 51/60 + 30/3600 gives 48.858333 and 2 + 17/60 +
    // 40/3600 gives 2.294444, stored as 48.85833 and 2.29444.
    const std::vector<Case> cases{
        {"untouched none stays none", Location::none(), "", false, Location::none()},
        {"a set location comes back as written", Location::coordinates(48.858370, 2.294481), "", false,
         Location::coordinates(48.85837, 2.29448)},
        {"sexagesimal typing is rewritten", Location::none(), "48° 51' 30\" N, 2° 17' 40\" E", false,
         Location::coordinates(48.85833, 2.29444)},
        {"switch off with a pin stores none", Location::coordinates(10, 20), "", true, Location::none()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        profile->setLocationValue(c.stored);
        ASSERT_TRUE(edit<Sheet>(P::imageLocation, [&](Sheet& sheet) {
            // Null when the case stores none, which picks the branch: without a coordinate there
            // is no text, and zooming to the pin is disabled.
            const auto* set = std::get_if<Location::Coordinates>(&c.stored.value);
            EXPECT_EQ(sheet.useCoordinateSwitch()->isChecked(), set != nullptr);
            if (set) {
                EXPECT_EQ(sheet.coordinateTextField()->text(), written(set->latitude, set->longitude));
                ASSERT_EQ(pins(sheet), 1u);
                EXPECT_NEAR(pin(sheet).latitude, set->latitude, 1e-9);
                EXPECT_TRUE(sheet.zoomSegmentControl()->isSegmentEnabled(1)) << "a pin to zoom to";
            } else {
                EXPECT_TRUE(sheet.coordinateTextField()->text().isEmpty());
                EXPECT_FALSE(sheet.zoomSegmentControl()->isSegmentEnabled(1));
            }
            if (!c.typed.isEmpty()) {
                typeCoordinate(sheet, c.typed);
                EXPECT_TRUE(sheet.useCoordinateSwitch()->isChecked()) << "a typed coordinate turns the switch on";
                // The expected point belongs to the one case that types something; another typed
                // case would need its own.
                EXPECT_EQ(sheet.coordinateTextField()->text(), written(48.858333, 2.294444));
                EXPECT_EQ(pins(sheet), 1u);
                // Only the screenshot needs the map drawn; the checks do not wait for it.
                testsupport::waitForBaseMap();
                testsupport::Screenshot::write(*sheet.window(), "photos-remote-sheet-imageLocation");
            }
            if (c.switchOff)
                sheet.useCoordinateSwitch()->click();
        }));
        EXPECT_EQ(profile->locationValue(), c.written);
    }
}

TEST_F(RemoteLocationSheet, SaveRefusesAFieldThatIsNoCoordinateOrOutOfRangeWhileTheSwitchIsOn) {
    profile->setLocationValue(Location::coordinates(45, 5));
    ASSERT_TRUE(edit<Sheet>(P::imageLocation, [&](Sheet& sheet) {
        // Three ways to fail: text that is no coordinate, a latitude of 95 where 90 is the limit,
        // and an empty field. Empty does not mean "none" while the switch is on; removing a
        // location is the switch's task.
        for (const QString typed : {"Xyzzy", "95, 10", ""}) {
            SCOPED_TRACE(typed.toStdString());
            typeCoordinate(sheet, typed);
            EXPECT_EQ(sheet.coordinateTextField()->text(), typed) << "the text stays as typed";
            EXPECT_TRUE(sheet.useCoordinateSwitch()->isChecked());
            // This Save has to be refused. The sheet must stay the same object and the profile
            // must keep 45, 5 after each attempt.
            sheet.validateButton()->click();
            testsupport::pumpEvents();
            EXPECT_EQ(window().editWindowController().get(), &sheet) << "the sheet stays open";
            EXPECT_FALSE(sheet.coordinateTextField()->styleSheet().isEmpty()) << "the field is marked";
            EXPECT_EQ(profile->locationValue(), Location::coordinates(45, 5));
        }
        EXPECT_EQ(pins(sheet), 0u) << "no coordinate: no pin";
        // A valid coordinate is needed before this function returns, because edit presses Save
        // next and the sheet would refuse to close otherwise.
        typeCoordinate(sheet, "-33.8568, 151.2153");
        EXPECT_TRUE(sheet.coordinateTextField()->styleSheet().isEmpty()) << "a coordinate clears the mark";
    }));
    EXPECT_EQ(profile->locationValue(), Location::coordinates(-33.8568, 151.2153));
    EXPECT_TRUE(storedNames());

    ASSERT_TRUE(edit<Sheet>(P::imageLocation, [&](Sheet& sheet) {
        typeCoordinate(sheet, "not a place");
        sheet.useCoordinateSwitch()->click();
    }));
    EXPECT_TRUE(profile->locationValue().isNone()) << "switch off: whatever the field says";
}

TEST_F(RemoteLocationSheet, ADoubleClickMovesTheOnePinOutsideTheControlsCorner) {
    // Kept outside the handler, as the sheet and its field are gone by the time the stored value
    // is compared.
    QString shown;
    ASSERT_TRUE(edit<Sheet>(P::imageLocation, [&](Sheet& sheet) {
        auto& map = *sheet.mapView();
        ASSERT_GT(map.width(), 200);
        // Both points lie in the corner kept for the map's controls: 90 pixels from the right edge
        // at a height of 45, and the top right pixel. The next loop starts at 91 pixels, just
        // outside it.
        for (const QPoint corner : {QPoint(map.width() - 90, 45), QPoint(map.width() - 1, 0)}) {
            testsupport::doubleClick(&map, Qt::LeftButton, {}, corner);
            testsupport::pumpEvents();
            EXPECT_EQ(pins(sheet), 0u) << "the corner of the map's controls";
            EXPECT_FALSE(sheet.useCoordinateSwitch()->isChecked());
        }
        for (const QPoint point : {QPoint(map.width() - 91, 20), QPoint(map.width() / 3, map.height() / 2)}) {
            // Taken before the double click, so the expected coordinate belongs to the region that
            // was shown when the point was clicked.
            const auto clicked = map.coordinate(point);
            testsupport::doubleClick(&map, Qt::LeftButton, {}, point);
            testsupport::pumpEvents();
            // Still one after the second double click: the pin is moved and no other is added.
            ASSERT_EQ(pins(sheet), 1u);
            EXPECT_NEAR(pin(sheet).latitude, clicked.latitude, 1e-9);
            EXPECT_EQ(sheet.coordinateTextField()->text(), written(clicked.latitude, clicked.longitude));
            EXPECT_TRUE(sheet.useCoordinateSwitch()->isChecked());
        }
        shown = sheet.coordinateTextField()->text();
    }));
    const auto* stored = std::get_if<Location::Coordinates>(&profile->locationValue().value);
    ASSERT_TRUE(stored);
    EXPECT_EQ(written(stored->latitude, stored->longitude), shown) << "the point is stored as the field writes it";
    // A value with five decimals becomes a whole number when multiplied by 100000, apart from
    // floating-point error.
    EXPECT_NEAR(stored->latitude * 1e5, std::round(stored->latitude * 1e5), 1e-6) << "to five decimals";
}

TEST_F(RemoteLocationSheet, ZoomingInNarrowsOutWidensAndTheRegionIsKeptForTheNextSheet) {
    double closedDelta = 0;
    ASSERT_TRUE(edit<Sheet>(P::imageLocation, [&](Sheet& sheet) {
        auto& map = *sheet.mapView();
        // The map fits each region to its own shape, so a zoom lands near its factor rather than on it.
        const auto span = [&] { return map.region().span.longitudeDelta; };
        // Gives the new span divided by the old one, so about 0.5 means zoomed in and about 2
        // zoomed out. The four zooms below take the span from 1 to 0.5, 1, 2 and back to about 1
        // times its start.
        const auto zoomedBy = [&](const std::function<void()>& zoom) {
            const double before = span();
            zoom();
            return span() / before;
        };
        const double start = span();
        EXPECT_NEAR(zoomedBy([&] { sheet.mapZoomIn(); }), 0.5, 0.05) << "zoom in shows a smaller area";
        EXPECT_NEAR(savedLongitudeDelta(), span(), 1e-9) << "and is saved";
        EXPECT_NEAR(zoomedBy([&] { sheet.mapZoomOut(); }), 2, 0.2);
        EXPECT_NEAR(zoomedBy([&] { sheet.zoomSegmentControl()->onSelect(0); }), 2, 0.2) << "segment 0 zooms out";
        EXPECT_NEAR(zoomedBy([&] { sheet.zoomSegmentControl()->onSelect(2); }), 0.5, 0.05) << "segment 2 zooms in";
        // The segments act as push buttons, so none stays selected after use.
        EXPECT_EQ(sheet.zoomSegmentControl()->selectedSegment(), -1);
        // An exact 1 is fair here: with no pin the region must not move at all, and a span divided
        // by itself leaves no rounding.
        EXPECT_EQ(zoomedBy([&] { sheet.zoomSegmentControl()->onSelect(1); }), 1) << "no pin: nothing to fit";
        // The menu action follows the same rule as the middle segment and is available only once
        // there is a pin.
        ValidatedItem fit{"mapZoomToFit:", 0, std::nullopt};
        EXPECT_FALSE(sheet.validateUserInterfaceItem(fit));
        typeCoordinate(sheet, "46.2, 6.15");
        EXPECT_TRUE(sheet.validateUserInterfaceItem(fit));
        sheet.zoomSegmentControl()->onSelect(1);
        EXPECT_LT(span(), start) << "zoomed onto the pin";
        EXPECT_NEAR(map.region().center.latitude, 46.2, 1e-3);
        // Zooms once more so that the region at closing is not simply the one that fitting the pin
        // produced.
        sheet.mapZoomOut();
        closedDelta = span();
    }));
    EXPECT_NEAR(savedLongitudeDelta(), closedDelta, 1e-9) << "closing keeps the region";
    ASSERT_TRUE(edit<Sheet>(
        P::imageLocation,
        [&](Sheet& sheet) {
            // The profile now has a pin, yet the new sheet opens on the saved region. The
            // tolerance is one percent because the map fits a region to its own shape.
            EXPECT_NEAR(sheet.mapView()->region().span.longitudeDelta, closedDelta, closedDelta * 0.01);
        },
        0));
}

TEST_F(RemoteLocationSheet, APlaceSearchMovesThePinAndOneThatFindsNothingStillTurnsTheSwitchOn) {
    platform::Placemark geneva;
    geneva.name = "Genève";
    geneva.location = platform::GeoLocation{{46.20222, 6.14569}};
    // The answers are queued in the order of the searches: the first finds one place, the second
    // comes back empty.
    geocoder->script({{geneva}, std::nullopt});
    geocoder->script({});
    ASSERT_TRUE(edit<Sheet>(P::imageLocation, [&](Sheet& sheet) {
        testsupport::retype(*sheet.searchField(), "Geneva");
        QTest::keyClick(sheet.searchField(), Qt::Key_Return);
        // The answer may arrive on a later turn, so the field's processing state is awaited before
        // the result is read.
        ASSERT_TRUE(pumpUntil([&] { return !sheet.searchField()->isProcessing(); }));
        EXPECT_FALSE(sheet.progressIndicator()->isVisible());
        EXPECT_EQ(sheet.coordinateTextField()->text(), written(46.20222, 6.14569));
        ASSERT_EQ(pins(sheet), 1u);
        EXPECT_TRUE(sheet.useCoordinateSwitch()->isChecked());

        // Switched off first, so that the fruitless search can be seen to turn it on again. The
        // earlier point is still in the field, and that is what Save stores at the end.
        sheet.useCoordinateSwitch()->click();
        testsupport::retype(*sheet.searchField(), "Nowhere at all");
        QTest::keyClick(sheet.searchField(), Qt::Key_Return);
        ASSERT_TRUE(pumpUntil([&] { return !sheet.searchField()->isProcessing(); }));
        EXPECT_TRUE(sheet.useCoordinateSwitch()->isChecked()) << "on even when nothing is found";
        EXPECT_EQ(sheet.coordinateTextField()->text(), written(46.20222, 6.14569)) << "the point stays";
        EXPECT_EQ(pins(sheet), 1u);
    }));
    ASSERT_EQ(geocoder->calls().size(), 2u);
    EXPECT_EQ(geocoder->calls()[0].text, "Geneva");
    EXPECT_EQ(profile->locationValue(), Location::coordinates(46.20222, 6.14569));
}

TEST_F(RemoteLocationSheet, TheMapStyleMenuStoresItsTagForEveryMapAndChecksTheShownStyle) {
    ASSERT_TRUE(edit<Sheet>(
        P::imageLocation,
        [&](Sheet& sheet) {
            const auto items = sheet.mapStylePopUpButton()->menu()->actions();
            ASSERT_EQ(items.size(), 4);
            for (QAction* item : items)
                EXPECT_FALSE(item->text().isEmpty());
            // A hand-made action carrying only a tag shows that the style is taken from its data.
            // Tag 2 is the hybrid style.
            QAction hybrid;
            hybrid.setData(2);
            sheet.perform("changeMapStyle:", &hybrid);
            testsupport::pumpEvents();
            EXPECT_EQ(UserDefaultsKeys::mapViewTypeValue().read(), MapType::hybrid);
            EXPECT_EQ(sheet.mapView()->mapType(), MapType::hybrid) << "the map follows the setting";
            // Only the tag of the style now shown gets a check mark, while the action stays
            // enabled for each of the three tags.
            for (const auto& [tag, checked] : std::vector<std::pair<int, bool>>{{2, true}, {0, false}, {5, false}}) {
                ValidatedItem item{"changeMapStyle:", tag, std::nullopt};
                EXPECT_TRUE(sheet.validateUserInterfaceItem(item));
                EXPECT_EQ(item.checked, checked) << tag;
            }
            QAction odd;
            // A tag with no style of its own must not leave the former setting in place, so hybrid
            // gives way to standard.
            odd.setData(9);
            sheet.changeMapStyle(&odd);
            EXPECT_EQ(UserDefaultsKeys::mapViewTypeValue().read(), MapType::standard) << "an unknown tag: standard";
            // The sheet answers for its own map actions and reports one it does not handle as
            // disabled.
            ValidatedItem other{"copy:", 0, std::nullopt};
            EXPECT_FALSE(sheet.validateUserInterfaceItem(other));
        },
        0));
}

} // namespace

} // namespace remotetest
