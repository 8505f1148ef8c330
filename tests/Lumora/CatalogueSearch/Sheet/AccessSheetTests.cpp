/*
 * Drives the window that turns a catalogue on and takes its key, opened from the search sheet. A
 * ModalScript step is queued first, a click then opens the window, and the step plays the user
 * inside it; the test afterwards waits for the script to run out and for the sheet to settle. What
 * was applied is read back from CatalogueAccess and the keychain, and from the sheet's own
 * placeholder text.
 */
#include "SheetWorld.hpp"

#include "Lumora/CatalogueSearch/CatalogueAccess.hpp"
#include "Lumora/CatalogueSearch/CatalogueAccessWindowController.hpp"
#include "Lumora/Kestrel/Keychain/UserKeychain.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Platform/FileContents.hpp"
#include "Platform/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

using cataloguetest::SheetWorld;
using testsupport::ModalScript;

// Compares the full text, so a shortcut ampersand in a title would count as part of it. Records a
// failure and returns null if no button matches.
QPushButton* buttonTitled(QWidget& window, const char* title) {
    for (auto* button : window.findChildren<QPushButton*>())
        if (button->text() == title)
            return button;
    ADD_FAILURE() << "no button " << title;
    return nullptr;
}

TEST(CatalogueAccessSheet, StoresTheTokenInTheKeychainAndTurnsTheCatalogueOn) {
    SheetWorld world(SheetWorld::Catalogues::scriptedOff);
    auto& sheet = world.open();
    const auto& outlets = sheet.outlets();
    EXPECT_EQ(outlets.resultsView->currentWidget(), outlets.placeholderView);
    EXPECT_EQ(outlets.placeholderTextField->text().toStdString(), "Searching The Movie Database online is turned off.");
    // The window is reached through this button, so there is no point in going on without it.
    ASSERT_FALSE(outlets.placeholderAccessButton->isHidden());
    testsupport::Screenshot::write(*sheet.window(), "catalogue-search-off");

    // Has to be queued before the click that opens the window. An ASSERT inside the step leaves
    // only the step, not the test around it.
    ModalScript::current().sheet(0, [](QWidget& window) {
        auto* field = window.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr) << "the movie database takes a token";
        EXPECT_EQ(field->echoMode(), QLineEdit::Password);
        EXPECT_EQ(field->placeholderText().toStdString(), "None stored yet");
        // Still off at this point, so the tick seen after typing comes from the typing and nothing
        // else.
        EXPECT_FALSE(window.findChild<QCheckBox*>()->isChecked());
        // Sends real key events instead of setting the text, so the field reacts as it would to a
        // user.
        QTest::keyClicks(field, "token-abc");
        EXPECT_TRUE(window.findChild<QCheckBox*>()->isChecked()) << "typing a token turns the switch on";
        testsupport::Screenshot::write(window, "catalogue-access");
        QTest::mouseClick(buttonTitled(window, "Apply"), Qt::LeftButton);
    });
    SheetWorld::click(outlets.placeholderAccessButton);
    // The click alone proves nothing yet; remaining() reaching 0 shows that the window came up and
    // the step was taken.
    ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    ASSERT_TRUE(world.waitIdle());
    ASSERT_TRUE(world.waitIdle());

    EXPECT_TRUE(CatalogueAccess::standard()->isEnabled("TheMovieDB"));
    // Turning on the catalogue at hand must leave the others off.
    EXPECT_FALSE(CatalogueAccess::standard()->isEnabled("TheTVDB"));
    EXPECT_EQ(UserKeychain::standard().read(CatalogueAccess::keychainKey("TheMovieDB")), "token-abc");
    const auto settings = platform::readFileContents(platform::UserDefaults::standard()->filePath());
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->find("token-abc"), std::string::npos) << "the token is in no setting";
    // The sheet that was already open has to notice the change by itself: the text moves from the
    // turned-off notice to the invitation to search, and the button goes away.
    EXPECT_EQ(outlets.placeholderTextField->text().toStdString(), "Type a name, then search.");
    EXPECT_TRUE(outlets.placeholderAccessButton->isHidden());

    // Opened again, it says a token is stored; cancelled, it changes nothing.
    ModalScript::current().sheet(0, [](QWidget& window) {
        EXPECT_TRUE(window.findChild<QCheckBox*>()->isChecked());
        EXPECT_EQ(window.findChild<QLineEdit*>()->placeholderText().toStdString(),
                  "Stored in the keyring; type a new one to replace it");
        // The step ends without pressing Apply, so the cleared box exists only in the window and
        // the stored switch must still be on afterwards.
        window.findChild<QCheckBox*>()->setChecked(false);
    });
    SheetWorld::click(outlets.accessButton);
    ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    ASSERT_TRUE(world.waitIdle());
    EXPECT_TRUE(CatalogueAccess::standard()->isEnabled("TheMovieDB"));
}

TEST(CatalogueAccessSheet, AnOffCatalogueWithoutKeyOffersOnlyTheSwitch) {
    SheetWorld world(SheetWorld::Catalogues::scriptedOff);
    auto& sheet = world.open();
    world.chooseService(2);
    ASSERT_EQ(sheet.searchTarget(), StoreSearchTarget::movieiTunes);
    // The scripted store is told to answer with the off error, so the sheet holds a failure when
    // the window opens and the later check can see it cleared.
    world.store->answerSearches(platform::MetadataSearchError::off("iTunes Store"));
    world.search("Inception");
    EXPECT_EQ(sheet.outlets().placeholderTextField->text().toStdString(), "iTunes Store is turned off.");
    ModalScript::current().sheet(0, [](QWidget& window) {
        // Without a key field the switch is the only thing to apply, and applying it must write no
        // keychain item, as the last line checks.
        EXPECT_EQ(window.findChild<QLineEdit*>(), nullptr) << "the store takes no key";
        window.findChild<QCheckBox*>()->setChecked(true);
        QTest::mouseClick(buttonTitled(window, "Apply"), Qt::LeftButton);
    });
    SheetWorld::click(sheet.outlets().placeholderAccessButton);
    ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    ASSERT_TRUE(world.waitIdle());
    EXPECT_TRUE(CatalogueAccess::standard()->isEnabled("iTunes"));
    EXPECT_EQ(sheet.failure(), std::nullopt) << "the reason no longer holds";
    EXPECT_EQ(UserKeychain::standard().read(CatalogueAccess::keychainKey("iTunes")), std::nullopt);
}

} // namespace
