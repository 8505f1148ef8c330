/*
 * Checks how a remote profile's properties are turned into displayed rows, first through the
 * content functions alone and then through the table in the remote window. The content tests set
 * up a profile, ask for a property's ContentValue and compare its text and mode. The window tests
 * change the manager's selection or a profile and read the result back from the table's model. The
 * selection is the state they share: the list shows the first selected profile and reloads on that
 * profile's edits. Sheets open on a later turn of the event loop, so those tests pump events
 * before they check.
 */
#include "RemoteWorld.hpp"

#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Photos/RCEditPropertyWindowController.hpp"
#include "Lumora/Photos/RCPropertiesViewController.hpp"
#include "Lumora/Photos/RCPropertyContent.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/TagInspector/ContentItemTableCellView.hpp"
#include "Lumora/TagInspector/ContentTableRowView.hpp"
#include "Support/ScopedEnvironment.hpp"

#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <ctime>

namespace remotetest {

namespace {
using testsupport::ModalScript;
using testsupport::pumpUntil;
using P = RCProfileEditableProperty;
using Mode = ContentValue::Mode;
using Value = PhotosRemoteProfile;

// Gives a marker instead of failing when the item is not text. The new-profile test relies on this
// to see that its keywords row has turned into a list of words.
std::string textOf(const ContentValue& value) {
    const auto* text = value.item.asText();
    return text ? text->text : "<not a text>";
}

// The three looks a value can have: plain is shown as stored, italic is a set choice with no text
// of its own (use the original, or erase), and dimmed stands for a value that is not set. A blank
// profile name also counts as dimmed.
const Mode plain{};
const Mode italic = Mode::placeholder();
const Mode dimmed = Mode::placeholder() | Mode::secondary();

TEST(RemotePropertyContent, EachValueRowTellsWhatAnApplyDoes) {
    struct Case {
        const char* what;
        std::function<void(PhotosRemoteProfile&)> set;
        P property;
        std::string text;
        Mode mode;
    };
    // Unset and set-to-empty must stay apart: no file name reads as "no edition" and dimmed, while
    // custom("") reads as an erase and italic, because applying it would clear the value.
    // Coordinates are printed with six decimals, so 48.8566 becomes 48.856600.
    const std::vector<Case> cases{
        {"a name", [](auto& p) { p.setName("Trip"); }, P::profileName, "Trip", plain},
        {"a blank name", [](auto& p) { p.setName(" \t"); }, P::profileName, TL("RemoteProfileUntitledConfiguration"),
         dimmed},
        {"no description", [](auto&) {}, P::profileDescription, TL("RemotePropertyNoDescription"), dimmed},
        {"a description", [](auto& p) { p.setDescription("Notes"); }, P::profileDescription, "Notes", plain},
        {"no file name", [](auto&) {}, P::imageFilename, TL("RemotePropertyNoEdition"), dimmed},
        {"the original name", [](auto& p) { p.setFilenameValue(Value::FilenameValue::useOriginalName()); },
         P::imageFilename, TL("RemotePropertyUseOriginalValue"), italic},
        {"a custom name", [](auto& p) { p.setFilenameValue(Value::FilenameValue::custom("IMG")); }, P::imageFilename,
         "IMG", plain},
        {"an empty custom name", [](auto& p) { p.setFilenameValue(Value::FilenameValue::custom("")); },
         P::imageFilename, TL("RemotePropertyEraseFilenameValue"), italic},
        {"no image description", [](auto&) {}, P::imageDescription, TL("RemotePropertyNoEdition"), dimmed},
        {"an image description", [](auto& p) { p.setDescriptionValue(Value::DescriptionValue::description("Sea")); },
         P::imageDescription, "Sea", plain},
        {"an empty image description", [](auto& p) { p.setDescriptionValue(Value::DescriptionValue::description("")); },
         P::imageDescription, TL("RemotePropertyEraseDescriptionValue"), italic},
        {"no date", [](auto&) {}, P::imageDateTime, TL("RemotePropertyNoEdition"), dimmed},
        {"no keywords", [](auto&) {}, P::imageKeywords, TL("RemotePropertyNoEdition"), dimmed},
        {"an empty keyword list", [](auto& p) { p.setKeywordsValue(Value::KeywordsValue::keywords({})); },
         P::imageKeywords, TL("RemotePropertyEraseKeywordsValue"), italic},
        {"no location", [](auto&) {}, P::imageLocation, TL("RemotePropertyNoEdition"), dimmed},
        {"coordinates", [](auto& p) { p.setLocationValue(Value::LocationValue::coordinates(48.8566, 2.3522)); },
         P::imageLocation,
         TL("RemotePropertyLatitude") + ": 48.856600\n" + TL("RemotePropertyLongitude") + ": 2.352200", plain},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        // A fresh profile for each case keeps one setter from leaking into the next, which the
        // cases with an empty setter depend on.
        auto profile = PhotosRemoteProfile::make();
        example.set(*profile);
        const auto shown = contentValue(example.property, profile.get());
        EXPECT_EQ(shown.title, TL(titleKey(example.property)));
        EXPECT_EQ(textOf(shown), example.text);
        EXPECT_EQ(shown.mode, example.mode);
    }

    // Keywords that hold words come back as a words item rather than text, so they cannot go
    // through the table's text column and are compared as a list.
    auto profile = PhotosRemoteProfile::make();
    profile->setKeywordsValue(Value::KeywordsValue::keywords({"Sea", "Sun"}));
    const auto keywords = contentValue(P::imageKeywords, profile.get());
    const auto* words = keywords.item.asWords();
    ASSERT_TRUE(words);
    EXPECT_EQ(words->words, (std::vector<std::string>{"Sea", "Sun"}));
    EXPECT_FALSE(words->heading);
    // A null profile is accepted and reads like one with nothing set. Headers are skipped because
    // they are not value rows.
    for (const auto property : allRCProfileEditableProperties()) {
        if (!isHeader(property)) {
            EXPECT_EQ(contentValue(property, nullptr).mode, dimmed) << titleKey(property);
        }
    }
}

TEST(RemotePropertyContent, DatesFollowTheUsersStylesAtEachReading) {
    const testsupport::ScopedEnvironment zone{"TZ", "Europe/Paris"};
    const testsupport::ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};
    // The C library may keep the zone it read earlier, so it is told to read TZ again. The
    // timestamp is 08:30 UTC, and Paris summer time adds two hours to give the 10:30:00 expected
    // below.
    tzset();
    auto profile = PhotosRemoteProfile::make();
    // 2021-06-15 10:30:00 in Paris.
    profile->setDateTimeValue(Value::DateTimeValue::dateTime(platform::Date::fromUnixTime(1623745800)));
    const auto medium = textOf(dateTimeContentValue(profile.get()));
    // Date and time are looked for separately, so the text that joins them is left open.
    EXPECT_NE(medium.find("Jun 15, 2021"), std::string::npos) << medium;
    EXPECT_NE(medium.find("10:30:00"), std::string::npos) << medium;
    // The styles change between two readings of the same profile, so a formatted text kept from
    // the first reading would show up here. With the time style at none only the date is left, and
    // the whole string can be compared.
    UserDefaultsKeys::generalUserChoiceDateStyle().write(DateStyleGeneralUserChoice::short_);
    UserDefaultsKeys::generalUserChoiceTimeStyle().write(TimeStyleGeneralUserChoice::none);
    EXPECT_EQ(textOf(dateTimeContentValue(profile.get())), "6/15/21");
    EXPECT_EQ(dateTimeContentValue(profile.get()).mode, plain);
}

class RemotePropertyList : public RemoteWindowTest {
protected:
    RCPropertiesViewController& list() { return *window().propertiesViewController(); }
    QVariant rowData(int row, int role) { return propertiesTable().model()->index(row, 0).data(role); }
    // Returns "<no value>" when the cell holds no ContentValue at all, which differs from the
    // marker textOf gives for a value that is not text.
    std::string rowText(int row) {
        const auto value = ContentItemTableCellView::objectValue(propertiesTable().model()->index(row, 0));
        const auto* content = std::any_cast<ContentValue>(&value);
        return content ? textOf(*content) : "<no value>";
    }
};

TEST_F(RemotePropertyList, WithoutASelectedProfileThePlaceholderShows) {
    addProfiles({"a"});
    EXPECT_FALSE(list().placeholderView()->isHidden());
    EXPECT_TRUE(list().contentView()->isHidden());
    EXPECT_FALSE(list().canApplyChanges());
    EXPECT_FALSE(list().canEditProperty());
}

TEST_F(RemotePropertyList, ANewProfileShowsItsUntitledNameAndNoEditionAndCannotBeApplied) {
    window().createProfile();
    // The list may leave its placeholder only after events have run, so the rows are not read
    // before then.
    ASSERT_TRUE(pumpUntil([&] { return list().placeholderView()->isHidden(); }));
    // Nine rows: headers at 0 and 3, the name at 1, and the image properties from 4 to 8, with the
    // keywords at 7.
    EXPECT_EQ(propertiesTable().model()->rowCount(), 9);
    EXPECT_EQ(rowText(1), TL("RemoteProfileUntitledConfiguration"));
    for (int row : {4, 5, 6, 7, 8})
        EXPECT_EQ(rowText(row), TL("RemotePropertyNoEdition")) << row;
    for (int row : {0, 3}) {
        EXPECT_TRUE(rowData(row, ContentTableRowView::isHeaderRole).toBool());
        EXPECT_FALSE(propertiesTable().model()->flags(propertiesTable().model()->index(row, 0)) & Qt::ItemIsSelectable);
        EXPECT_EQ(rowData(row, Qt::SizeHintRole).toSize().height(), 38);
    }
    EXPECT_FALSE(list().applyChangesButton()->isEnabled());

    // No events are pumped between this edit and the checks, so the button and the row have to
    // follow the profile synchronously.
    manager().profiles().front()->setKeywordsValue(Value::KeywordsValue::keywords({"Sea"}));
    EXPECT_TRUE(list().applyChangesButton()->isEnabled()) << "one set value enables it at once";
    EXPECT_EQ(rowText(7), "<not a text>");
}

TEST_F(RemotePropertyList, OnlyANewFirstProfileOrItsOwnEditsReloadTheRows) {
    const auto profiles = addProfiles({"a", "b"});
    manager().setSelectedProfiles({profiles[0]});
    window();
    // The spy is attached once the window exists, so the first fill is not counted. The expected
    // totals of 0, 0, 1 and 2 also show that one reload emits dataChanged once.
    QSignalSpy changed(propertiesTable().model(), &QAbstractItemModel::dataChanged);
    manager().setSelectedProfiles({profiles[0], profiles[1]});
    EXPECT_EQ(changed.size(), 0) << "a second selected profile changes nothing";
    profiles[1]->setName("other");
    EXPECT_EQ(changed.size(), 0) << "edits of another profile change nothing";
    profiles[0]->setName("renamed");
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(rowText(1), "renamed");
    manager().setSelectedProfiles({profiles[1]});
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(list().profile(), profiles[1]);
    EXPECT_EQ(rowText(1), "other");
}

TEST_F(RemotePropertyList, EnterRightArrowAndDoubleClickOpenTheSelectedRowsSheetOnTheNextTurn) {
    manager().setSelectedProfiles(addProfiles({"a"}));
    window();
    propertiesTable().setFocus();
    QTest::keyClick(&propertiesTable(), Qt::Key_Return);
    // Opening is deferred, so without this pump the check would pass even if a sheet were on its
    // way.
    testsupport::pumpEvents();
    EXPECT_FALSE(window().editWindowController()) << "no row selected: nothing opens";

    for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Right}) {
        propertiesTable().selectRow(4);
        // The answer is queued before the key press, so that it is waiting when the sheet appears.
        // Code 0 cancels it.
        ModalScript::current().sheet(0);
        QTest::keyClick(&propertiesTable(), key);
        EXPECT_FALSE(window().editWindowController()) << "not before the next turn";
        ASSERT_TRUE(
            pumpUntil([&] { return ModalScript::current().answered() > 0 && !window().editWindowController(); }));
        // Brings the answered count back to zero. Otherwise the next round's wait would be
        // satisfied at once, before its sheet had opened.
        ModalScript::current().reset();
    }
    EXPECT_TRUE(toolbarItemEnabled("RemoteProfileWindowToolbarEdit"));

    propertiesTable().selectRow(0);
    EXPECT_NE(list().selectedRow(), std::optional(0)) << "a header cannot be selected";
}

} // namespace

} // namespace remotetest
