/*
 * Drives the catalogue sheet through its widgets and checks what it shows, allows, stores and
 * returns. Each test builds a SheetWorld, scripts what its catalogues answer, opens a sheet and
 * then clicks, types or selects as a user would. Where pictures matter, an ArtworkServer serves
 * them and counts the requests. Searches, loads and downloads finish later, so a test has to wait
 * for the busy, idle or ended state before it checks. The end codes tell the outcomes apart: 0 for
 * a cancelled sheet and 1 for an applied one, with or without artwork.
 */
#include "SheetWorld.hpp"

#include "Lumora/CatalogueSearch/ArtworkCollectionViewItem.hpp"
#include "Lumora/FileBrowser/ImageCollectionView.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Support/DoubleClick.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Platform/Base64.hpp"
#include "Platform/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {

using cataloguetest::ArtworkServer;
using cataloguetest::movie;
using cataloguetest::SheetWorld;
using platform::MetadataArtwork;
using platform::MetadataResults;
using Key = platform::MetadataResultKey;
using Kind = MetadataArtwork::Kind;

// Lists the actions of the displayed items in order, with " (off)" after a disabled one. Items
// that hold no button are left out.
std::vector<std::string> touchBarButtons(const DownloadInfoWindowController& sheet) {
    std::vector<std::string> shown;
    for (const auto* item : sheet.dynamicTouchBar().displayedItems())
        if (item->button())
            shown.push_back(item->button()->action + (item->isEnabled() ? "" : " (off)"));
    return shown;
}

// Walks one sheet through form, searching, results, loading, artworks and downloading, and
// compares the same set of facts in each. Gates hold the three busy states open long enough to be
// examined.
TEST(CatalogueSheet, TheSixStatesDecideTheActionsAndTheControls) {
    SheetWorld world;
    ArtworkServer pictures;
    // The first movie brings two artworks and the second movie gives a second row, so both lists
    // have another item to try to choose while the sheet is busy.
    world.movieDB->answerSearches(MetadataResults{
        movie("Inception", {}, {pictures.artwork(1, Kind::poster), pictures.artwork(2, Kind::backdrop)}),
        movie("Inception: The Cobol Job")});
    auto& sheet = world.open("Inception");
    const auto& outlets = sheet.outlets();
    struct State {
        const char* name;
        std::string actions;
        std::string enabled;
        std::string shown;
        const char* heading;
    };
    const std::string searchPage = "cancel continue service language name search";
    const std::string artworkPage = "noArtwork withArtwork goBack service language name search";
    // Checks one state in full. Busy is derived from the expected actions: when "switchContent:"
    // is the sole action left, the sheet must report a search and the indicator must be visible
    // and turning; otherwise none of these may hold.
    const auto expect = [&](const State& state) {
        EXPECT_EQ(world.enabledActions(), state.actions) << state.name;
        EXPECT_EQ(world.enabledControls(), state.enabled) << state.name;
        EXPECT_EQ(world.shownControls(), state.shown) << state.name;
        EXPECT_EQ(outlets.titleTextField->text().toStdString(), state.heading) << state.name;
        const bool busy = state.actions == "switchContent:";
        EXPECT_EQ(sheet.isSearchingMetadata(), busy) << state.name;
        EXPECT_EQ(outlets.progressIndicator->isVisible(), busy) << state.name;
        EXPECT_EQ(outlets.progressIndicator->isAnimating(), busy) << state.name;
    };

    // Enabled and shown are separate facts. Season and episode are enabled here although a movie
    // target hides them, and Continue is shown although it is disabled until a search has
    // finished.
    expect({"form",
            "startSearch: editForm: switchContent: changeService: changeLanguage: cancelSheet: showCatalogueAccess:",
            "cancel service language name season episode search", searchPage, "Search an Online Catalogue"});
    EXPECT_EQ(touchBarButtons(sheet), (std::vector<std::string>{"cancelSheet:", "continueEdition: (off)"}));

    // The gate has to be in place before the click, or the search could finish before the busy
    // state is seen.
    auto held = world.movieDB->hold();
    SheetWorld::click(outlets.searchButton);
    ASSERT_TRUE(world.waitBusy());
    expect({"searching", "switchContent:", "", searchPage, "Search an Online Catalogue"});
    EXPECT_EQ(touchBarButtons(sheet), (std::vector<std::string>{"cancelSheet: (off)", "continueEdition: (off)"}));
    held->open();
    ASSERT_TRUE(world.waitIdle());

    expect({"results",
            "startSearch: editForm: switchContent: changeService: changeLanguage: cancelSheet: continueEdition: "
            "showCatalogueAccess:",
            "cancel continue service language name season episode search", searchPage, "Search an Online Catalogue"});

    // The first gate is already open, so the load needs a new one to wait at.
    held = world.movieDB->hold();
    SheetWorld::click(outlets.continueButton);
    ASSERT_TRUE(world.waitBusy());
    expect({"loading", "switchContent:", "", searchPage, "Search an Online Catalogue"});
    // Row 1 exists and would normally be accepted; the selection has to stay on row 0 because the
    // load under way belongs to that result.
    selectOnlyRows(*outlets.titleTableView, platform::IndexSet{1});
    EXPECT_EQ(selectedRows(*outlets.titleTableView), platform::IndexSet{0}) << "no choice while busy";
    held->open();
    ASSERT_TRUE(world.waitIdle());

    expect({"artworks",
            "startSearch: editForm: switchContent: changeService: changeLanguage: goBackButton: applySheet: "
            "applyWithNoArtwork: applyWithArtwork: showCatalogueAccess:",
            "noArtwork withArtwork goBack service language name season episode search", artworkPage,
            "Choose an Artwork"});
    EXPECT_EQ(touchBarButtons(sheet), (std::vector<std::string>{"applyWithNoArtwork:", "applyWithArtwork:"}));

    // Holds just the full pictures.
    const auto download = pictures.hold("/full/");
    SheetWorld::click(outlets.withArtworkButton);
    ASSERT_TRUE(world.waitBusy());
    expect({"downloading", "switchContent:", "", artworkPage, "Choose an Artwork"});
    selectOnlyRows(*outlets.artworkCollectionView, platform::IndexSet{1});
    EXPECT_EQ(selectedRows(*outlets.artworkCollectionView), platform::IndexSet{0}) << "no choice while busy";
    download->open();
    EXPECT_EQ(world.waitForEnd(), 1);
    ASSERT_TRUE(sheet.artworkB64());
    // If the Base64 text cannot be decoded, the empty fallback gives a null image, and the size
    // check below fails instead of the test crashing.
    const QImage written =
        QImage::fromData(QByteArray::fromStdString(platform::decodeBase64(*sheet.artworkB64()).value_or("")));
    EXPECT_EQ(written.size(), QSize(300, 450)) << "the full picture, as JPEG";
    EXPECT_EQ(pictures.requests("/full/1.png"), 1u);
}

// Follows the chosen target from the menu into the user defaults and on to the next sheets,
// including a stored target that has no catalogue here.
TEST(CatalogueSheet, TheServiceMenuTagsItsTargetsAndStoresTheChosenOne) {
    SheetWorld world;
    auto* sheet = &world.open();
    QComboBox& menu = *sheet->outlets().servicePopUpButton;
    std::vector<std::string> items;
    // Whether a single entry is enabled is known to the item model, not to the combo box, hence
    // the cast.
    auto* model = qobject_cast<QStandardItemModel*>(menu.model());
    ASSERT_NE(model, nullptr);
    for (int index = 0; index < menu.count(); ++index) {
        // Separators carry no data and are listed as "---". They take up an index but no tag, so
        // the two drift apart: the entry at index 4 has tag 3. That is why the test goes by tag.
        const QVariant tag = menu.itemData(index);
        if (!tag.isValid()) {
            items.push_back("---");
            continue;
        }
        items.push_back(std::to_string(tag.toInt()) + " " + menu.itemText(index).toStdString() +
                        (model->item(index)->isEnabled() ? "" : " [off]"));
    }
    EXPECT_EQ(items, (std::vector<std::string>{
                         "0 Movie (Apple TV) (unavailable) [off]", "1 Movie (The Movie Database)",
                         "2 Movie (iTunes Store)", "---", "3 TV Show (Apple TV) (unavailable) [off]",
                         "4 TV Show (The Movie Database)", "5 TV Show (TheTVDB)", "6 TV Show (iTunes Store)"}));
    EXPECT_EQ(sheet->searchTarget(), StoreSearchTarget::movieTheMovieDB)
        << "the stored default has no catalogue here: the first one that has one";
    EXPECT_EQ(menu.currentData().toInt(), 1);
    EXPECT_EQ(platform::UserDefaults::standard()->stringForKey("LastVideoSearchTarget"), std::nullopt)
        << "the setting is left alone";
    EXPECT_TRUE(sheet->outlets().seasonSearchField->isHidden());

    // Choosing a show target does three things at once: it becomes the search target, it is
    // written to the defaults, and the season and episode fields appear.
    world.chooseService(6);
    EXPECT_EQ(sheet->searchTarget(), StoreSearchTarget::showiTunes);
    EXPECT_EQ(platform::UserDefaults::standard()->stringForKey("LastVideoSearchTarget"), "Show-iTunes");
    EXPECT_FALSE(sheet->outlets().seasonSearchField->isHidden());
    EXPECT_FALSE(sheet->outlets().episodeSearchField->isHidden());
    EXPECT_EQ(menu.currentData().toInt(), 6);
    EXPECT_EQ(sheet->outlets().languagePopUpButton->count(), 3);

    SheetWorld::click(sheet->outlets().cancelButton);
    EXPECT_EQ(world.waitForEnd(), 0);
    sheet = &world.open();
    EXPECT_EQ(sheet->searchTarget(), StoreSearchTarget::showiTunes) << "the next sheet starts with it";
    EXPECT_EQ(sheet->outlets().servicePopUpButton->currentData().toInt(), 6);

    SheetWorld::click(sheet->outlets().cancelButton);
    EXPECT_EQ(world.waitForEnd(), 0);
    // An unavailable target in the defaults makes the sheet fall back to tag 1, as at the start.
    // The stored text must survive, because a fallback is not a choice made by the user.
    platform::UserDefaults::standard()->setString("LastVideoSearchTarget", "Show-AppleTV");
    sheet = &world.open();
    EXPECT_EQ(sheet->searchTarget(), StoreSearchTarget::movieTheMovieDB);
    EXPECT_EQ(platform::UserDefaults::standard()->stringForKey("LastVideoSearchTarget"), "Show-AppleTV");
}

// Blanks count in two ways: a name made of nothing else is refused, while blanks around a word go
// to the catalogue exactly as typed.
TEST(CatalogueSheet, ANameOfBlanksSearchesNothingAndBlanksAroundAWordAreSent) {
    SheetWorld world;
    auto& sheet = world.open("   \t ");
    EXPECT_FALSE(sheet.outlets().searchButton->isEnabled());
    // The direct call and the Return key both go around the disabled button, so the search itself
    // has to refuse the name. Events are pumped afterwards to give a wrongly queued search the
    // chance to show up.
    sheet.startSearch();
    QTest::keyClick(sheet.outlets().nameSearchField, Qt::Key_Return);
    testsupport::pumpEvents();
    EXPECT_EQ(sheet.searchOperationQueue().operationCount(), 0u);
    EXPECT_TRUE(world.movieDB->calls().empty());
    EXPECT_FALSE(sheet.lastSearch());

    QComboBox& languages = *sheet.outlets().languagePopUpButton;
    EXPECT_EQ(languages.currentText().toStdString(), "English") << "the service's default";
    languages.setCurrentIndex(languages.findText("French"));
    // Qt emits activated for a user's choice and not for setCurrentIndex, so the test emits it to
    // have the language stored.
    emit languages.activated(languages.currentIndex());
    EXPECT_EQ(platform::UserDefaults::standard()->stringForKey("TheMovieDBSavedLanguageForMovie"), "fr");

    world.search("  Inception ");
    const auto calls = world.movieDB->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, "searchMovie");
    EXPECT_EQ(calls[0].name, "  Inception ");
    EXPECT_EQ(calls[0].language, "fr");
}

// Each field is read by itself, and the whole text has to be an integer. A sign is accepted, so
// "+3" gives 3, while "2a", " 2" and "5 " give no number. A field that gives none does not stop
// the search; it is sent without that value.
TEST(CatalogueSheet, SeasonAndEpisodeAreReadAsWholeNumbers) {
    SheetWorld world;
    auto& sheet = world.open("Breaking Bad");
    world.chooseService(5);
    ASSERT_EQ(sheet.searchTarget(), StoreSearchTarget::showTheTVDB);
    struct Case {
        const char* season;
        const char* episode;
        std::optional<int> searchedSeason;
        std::optional<int> searchedEpisode;
    };
    const Case cases[] = {{"", "", std::nullopt, std::nullopt},
                          {"2a", "5", std::nullopt, 5},
                          {"2", "5", 2, 5},
                          {"+3", "x", 3, std::nullopt},
                          {" 2", "5 ", std::nullopt, std::nullopt}};
    for (const Case& entry : cases) {
        testsupport::retype(*sheet.outlets().seasonSearchField, entry.season);
        testsupport::retype(*sheet.outlets().episodeSearchField, entry.episode);
        QTest::keyClick(sheet.outlets().episodeSearchField, Qt::Key_Return);
        ASSERT_TRUE(world.waitIdle());
        // Waiting for idle first makes sure that the last recorded call belongs to this case. The
        // final count then shows that every case sent exactly one search.
        const auto last = world.tvDB->calls().back();
        EXPECT_EQ(last.kind, "searchShow");
        EXPECT_EQ(last.season, entry.searchedSeason) << '"' << entry.season << '"';
        EXPECT_EQ(last.episode, entry.searchedEpisode) << '"' << entry.episode << '"';
    }
    EXPECT_EQ(world.tvDB->calls().size(), std::size(cases));
}

// Covers the results table, the value table beside it and the placeholder, first with two results
// and then with none.
TEST(CatalogueSheet, ASearchChoosesItsFirstResultAndAnEmptyOneShowsNoValues) {
    SheetWorld world;
    // 80 words of six characters make 480, far more than one line of the value column holds.
    std::string longText;
    for (int word = 0; word < 80; ++word)
        longText += "dream ";
    // The first movie has three values, hence the three rows expected below. The second one's
    // time, 1415145600, is midnight UTC on 5 November 2014.
    world.movieDB->answerSearches(
        MetadataResults{movie("Inception", {{Key::genre, std::string("Action")}, {Key::longDescription, longText}}),
                        movie("Interstellar", {{Key::releaseDate, platform::Date::fromUnixTime(1415145600)}})});
    auto& sheet = world.open();
    const auto& outlets = sheet.outlets();
    world.search("In");
    ASSERT_EQ(sheet.searchResults().size(), 2u);
    EXPECT_EQ(outlets.resultsView->currentWidget(), outlets.titleTableView);
    EXPECT_EQ(selectedRows(*outlets.titleTableView), platform::IndexSet{0});
    EXPECT_EQ(sheet.selectedResult(), sheet.searchResults()[0]);
    EXPECT_TRUE(outlets.continueButton->isEnabled());
    const auto cell = [&](int row, int column) {
        return outlets.infoTableView->model()->index(row, column).data().toString().toStdString();
    };
    ASSERT_EQ(outlets.infoTableView->model()->rowCount(), 3);
    EXPECT_EQ(cell(0, 0) + " = " + cell(0, 1), "Name = Inception");
    EXPECT_EQ(cell(1, 0) + " = " + cell(1, 1), "Genre = Action");
    EXPECT_EQ(outlets.titleTableView->rowHeight(0), 28);
    EXPECT_EQ(outlets.infoTableView->rowHeight(0), 28);
    // 56 is twice the single-line height of 28, so the text must take more than two such rows.
    EXPECT_GT(outlets.infoTableView->rowHeight(2), 56) << "a long value wraps onto more lines";
    const int wrapped = outlets.infoTableView->rowHeight(2);
    // A window 200 pixels narrower leaves less room for the text, so the same value needs more
    // lines. The new height comes through the event loop, hence the pumping.
    sheet.window()->resize(sheet.window()->width() - 200, sheet.window()->height());
    EXPECT_TRUE(testsupport::pumpUntil([&] { return outlets.infoTableView->rowHeight(2) > wrapped; }))
        << "heights follow the end of a live resize";

    selectOnlyRows(*outlets.titleTableView, platform::IndexSet{1});
    EXPECT_EQ(sheet.selectedResult(), sheet.searchResults()[1]);
    EXPECT_EQ(cell(1, 0) + " = " + cell(1, 1), "Release Date = 2014:11:05 00:00:00+00:00")
        << "the cell shows the text exactly";

    // An empty answer has to clear everything the previous search left: results, selection, values
    // and table rows.
    world.movieDB->answerSearches(MetadataResults());
    world.search("Nothing like it");
    EXPECT_TRUE(sheet.searchResults().empty());
    EXPECT_EQ(sheet.selectedResult(), nullptr);
    EXPECT_EQ(sheet.infoValues(), std::nullopt);
    EXPECT_EQ(outlets.infoTableView->model()->rowCount(), 0);
    EXPECT_TRUE(outlets.continueButton->isEnabled()) << "a finished search enables it";
    EXPECT_EQ(outlets.resultsView->currentWidget(), outlets.placeholderView);
    EXPECT_EQ(outlets.placeholderTextField->text().toStdString(), "Nothing was found.");
    // Continue is enabled but there is no result to load, so the click must leave the sheet on the
    // search page without calling the catalogue.
    SheetWorld::click(outlets.continueButton);
    ASSERT_TRUE(world.waitIdle());
    EXPECT_FALSE(sheet.isShowingArtworks());
    for (const auto& call : world.movieDB->calls())
        EXPECT_NE(call.kind, "loadMovie") << "nothing to load";
}

// Loading replaces the selected result but not the values to be written, and going back must
// restore the list as it was.
TEST(CatalogueSheet, ContinueShowsTheArtworksWithTheFirstChosenAndGoingBackKeepsTheListAndTheChoice) {
    SheetWorld world;
    ArtworkServer pictures;
    const auto found = movie("Interstellar", {{Key::genre, std::string("Science Fiction")}});
    world.movieDB->answerSearches(MetadataResults{movie("Inception"), found});
    // The loaded result differs from the one found in name, genre and artworks. Without that
    // difference the checks below could not tell which of the two the sheet uses.
    world.movieDB->answerLoads([&](const platform::MetadataResult&) {
        return std::make_shared<const platform::MetadataResult>(
            platform::MetadataMediaKind::movie,
            platform::MetadataResult::Values{{Key::name, std::string("Interstellar (full)")}},
            std::vector<MetadataArtwork>{pictures.artwork(1, Kind::poster), pictures.artwork(2, Kind::poster),
                                         pictures.artwork(3, Kind::backdrop)});
    });
    auto& sheet = world.open();
    const auto& outlets = sheet.outlets();
    world.search("In");
    selectOnlyRows(*outlets.titleTableView, platform::IndexSet{1});
    // Taken before the load, to be compared after it and again after going back.
    const auto values = sheet.infoValues();
    world.continueToArtworks();
    ASSERT_TRUE(sheet.isShowingArtworks());
    EXPECT_EQ(outlets.contentContainerView->currentWidget(), outlets.searchArtworksView);
    EXPECT_EQ(outlets.artworkCollectionView->model()->rowCount(), 3);
    EXPECT_EQ(selectedRows(*outlets.artworkCollectionView), platform::IndexSet{0});
    EXPECT_EQ(sheet.selectedResult()->artworks().size(), 3u) << "the loaded result";
    EXPECT_EQ(sheet.infoValues(), values) << "the values written are those of the result found";
    EXPECT_EQ(outlets.artworkItem->labelText(2).toStdString(), "backdrop");
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !outlets.artworkItem->displayedImage(2).isNull(); }));

    SheetWorld::click(outlets.goBackButton);
    EXPECT_FALSE(sheet.isShowingArtworks());
    EXPECT_EQ(sheet.searchResults().size(), 2u);
    EXPECT_EQ(selectedRows(*outlets.titleTableView), platform::IndexSet{1});
    // The list still has the name that was found, not "Interstellar (full)".
    EXPECT_EQ(outlets.titleTableView->model()->index(1, 0).data().toString().toStdString(), "Interstellar");
    EXPECT_EQ(sheet.infoValues(), values);
}

TEST(CatalogueSheet, WithoutArtworksOnlyTheApplyWithoutArtworkIsOffered) {
    SheetWorld world;
    world.movieDB->answerSearches(MetadataResults{movie("Inception")});
    auto& sheet = world.open();
    world.search("Inception");
    world.continueToArtworks();
    ASSERT_TRUE(sheet.isShowingArtworks());
    EXPECT_FALSE(sheet.outlets().withArtworkButton->isEnabled());
    EXPECT_TRUE(sheet.outlets().noArtworkButton->isEnabled());
    // Called directly because the button is disabled; with no artwork chosen it must not queue a
    // download.
    sheet.applyWithArtwork();
    EXPECT_EQ(sheet.searchOperationQueue().operationCount(), 0u);
    SheetWorld::click(sheet.outlets().noArtworkButton);
    // Code 1 without artwork means that the values are applied and no picture goes with them.
    EXPECT_EQ(world.waitForEnd(), 1);
    EXPECT_EQ(sheet.artworkB64(), std::nullopt);
}

// A double click applies the sheet without a picture, but an item has to have its image drawn to
// react to it.
TEST(CatalogueSheet, ADoubleClickOnADrawnArtworkEndsWithOneAndNoArtwork) {
    SheetWorld world;
    ArtworkServer pictures;
    MetadataArtwork withoutThumbnail = pictures.artwork(1, Kind::poster);
    // Just the thumbnail is broken. The item stays in the grid and stays chosen, but it never gets
    // an image.
    withoutThumbnail.thumbURL = pictures.url("/missing/1.png");
    world.movieDB->answerSearches(
        MetadataResults{movie("Inception", {}, {withoutThumbnail, pictures.artwork(2, Kind::poster)})});
    auto& sheet = world.open();
    const auto& outlets = sheet.outlets();
    world.search("Inception");
    world.continueToArtworks();
    ArtworkCollectionViewItem& items = *outlets.artworkItem;
    // Waits for the progress to stop, not for images, since the first item will never have one.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !items.isShowingProgress(0) && !items.isShowingProgress(1); }));
    EXPECT_TRUE(items.displayedImage(0).isNull()) << "its thumbnail failed";
    testsupport::Screenshot::write(*sheet.window(), "catalogue-sheet-artworks");

    ImageCollectionView& grid = *outlets.artworkCollectionView;
    const QRect first = grid.visualRect(grid.model()->index(0, 0));
    // Looks at a pixel one below the top edge of the chosen item, at mid-width. Anything other
    // than the view's base colour there is the selection border.
    const QImage drawn = grid.viewport()->grab().toImage();
    EXPECT_NE(drawn.pixelColor(first.center().x(), first.top() + 1), grid.viewport()->palette().color(QPalette::Base))
        << "the chosen item shows its border without an image";
    const auto centre = [&](int row) { return grid.visualRect(grid.model()->index(row, 0)).center(); };
    testsupport::doubleClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre(0));
    testsupport::pumpEvents();
    EXPECT_EQ(world.code(), std::nullopt) << "an item without a drawn image takes no double click";
    testsupport::doubleClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre(1));
    EXPECT_EQ(world.waitForEnd(), 1);
    EXPECT_EQ(sheet.artworkB64(), std::nullopt);
    // No full picture was even asked for, so the missing artwork comes from the double click and
    // not from a failed download.
    EXPECT_EQ(pictures.requests("/full/"), 0u);
}

// A failed picture must not cost the user the values: the sheet still ends with 1, without
// artwork, and the download is tried once.
TEST(CatalogueSheet, AnArtworkThatCannotBeDownloadedStillEndsWithOne) {
    SheetWorld world;
    ArtworkServer pictures;
    world.movieDB->answerSearches(
        MetadataResults{movie("Inception", {}, {pictures.artwork(1, Kind::poster, "/missing/full.png")})});
    auto& sheet = world.open();
    world.search("Inception");
    world.continueToArtworks();
    SheetWorld::click(sheet.outlets().withArtworkButton);
    EXPECT_EQ(world.waitForEnd(), 1);
    EXPECT_EQ(sheet.artworkB64(), std::nullopt);
    EXPECT_EQ(pictures.requests("/missing/full.png"), 1u);
}

// One sheet goes through all the failures in turn, so each message also has to replace the one
// before it. The button that leads to the catalogue settings is offered for a catalogue that is
// off or has no key, and not for network, status or format errors.
TEST(CatalogueSheet, AFailureShowsItsReasonInThePlaceholderAndStaysOnTheSearchPage) {
    using platform::MetadataSearchError;
    struct Case {
        MetadataSearchError error;
        bool offersAccess;
    };
    const Case cases[] = {
        {MetadataSearchError::network("The Movie Database", "Timeout was reached"), false},
        {MetadataSearchError::status("The Movie Database", 401), false},
        {MetadataSearchError::unreadable("The Movie Database", "not JSON"), false},
        {MetadataSearchError::off("The Movie Database"), true},
        {MetadataSearchError::noKey("The Movie Database"), true},
    };
    SheetWorld world;
    auto& sheet = world.open();
    const auto& outlets = sheet.outlets();
    for (const Case& entry : cases) {
        world.movieDB->answerSearches(entry.error);
        world.search("Inception");
        EXPECT_FALSE(sheet.isShowingArtworks());
        EXPECT_EQ(outlets.resultsView->currentWidget(), outlets.placeholderView);
        EXPECT_EQ(outlets.placeholderTextField->text().toStdString(), entry.error.message);
        // isHidden tells whether the button itself was hidden, whatever the state of the widgets
        // around it.
        EXPECT_EQ(!outlets.placeholderAccessButton->isHidden(), entry.offersAccess) << entry.error.message;
    }

    // Now the search succeeds and the load fails. The results table comes back first, which shows
    // that the earlier failure is cleared, and then gives way to the placeholder with the load's
    // error.
    world.movieDB->answerSearches(MetadataResults{movie("Inception")});
    world.movieDB->answerLoads(
        [](const platform::MetadataResult&) { return MetadataSearchError::status("The Movie Database", 500); });
    world.search("Inception");
    EXPECT_EQ(outlets.resultsView->currentWidget(), outlets.titleTableView);
    world.continueToArtworks();
    EXPECT_FALSE(sheet.isShowingArtworks());
    EXPECT_EQ(outlets.placeholderTextField->text().toStdString(),
              "The Movie Database answered with the HTTP status 500.");
    EXPECT_EQ(outlets.resultsView->currentWidget(), outlets.placeholderView);
    EXPECT_TRUE(outlets.continueButton->isEnabled()) << "Continue tries the load again";
}

} // namespace
