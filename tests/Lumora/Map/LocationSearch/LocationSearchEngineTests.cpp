/*
 * Checks how typed text becomes a lookup and in what order the answers are told. The engine sorts
 * a text into a coordinate, a name, an incomplete entry or one out of range, asks the geocoder for
 * the first two, and reports its state before its place. The search field, by contrast, sends its
 * text as a name and publishes the first place. A scripted geocoder records the calls and can hold
 * answers back, which makes late and overtaken answers repeatable. The last tests cover the
 * history of searches and its menu.
 */
#include "LocationSearchFixtures.hpp"

#include "Lumora/Map/LocationSearchEngine.hpp"
#include "Lumora/Map/SearchFieldHistory.hpp"
#include "Lumora/Map/SearchLocationField.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Platform/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include <string>
#include <vector>

namespace {

using locationtest::town;
using testsupport::pumpEvents;
using testsupport::pumpUntil;
using Strings = std::vector<std::string>;

/// An engine whose callbacks write what they see, in order.
struct RecordedEngine {
    // The callbacks capture this, so the object must stay where it was made and not be copied or
    // moved.
    RecordedEngine() {
        // Writes down what the engine says at the moment of the call, so the list shows the order
        // as well as the state a listener would see.
        engine.registerOnStateChange([this] { events.push_back(engine.isSearching() ? "searching" : "idle"); });
        engine.registerOnPlacemarkChange([this] {
            events.push_back(engine.placemark() ? "place " + engine.placemark()->name.value_or("?") : "no place");
        });
    }
    /// Searches and waits until the engine delivered.
    void search(const std::string& text) {
        engine.reloadPlacemark(text);
        // The wait relies on the engine being in the searching state as soon as reloadPlacemark()
        // returns. When no search starts, it ends at once.
        EXPECT_TRUE(pumpUntil([&] { return !engine.isSearching(); }));
    }

    LocationSearchEngine engine;
    Strings events;
};

TEST(LocationSearchEngine, ACoordinateIsLookedUpAndANameSearched) {
    // Declared before the engine, so the fake is in place when the engine is made and is still
    // there when it goes.
    locationtest::ScopedFakeGeocoder fake;
    RecordedEngine recorded;
    // An empty coordinate means the text must be passed on as a name, as for "Paris 75001" in
    // spite of its digits. West and south are negative: W 2° 15' is -(2 + 15/60) = -2.25.
    // 48°51′29.9″ is 48 + 51/60 + 29.9/3600 = 48.858306.
    const struct {
        std::string text;
        std::optional<platform::LocationCoordinate2D> coordinate;
    } cases[] = {
        {"48.8583, 2.2945", platform::LocationCoordinate2D{48.8583, 2.2945}},
        {"+45.5+006.5/", platform::LocationCoordinate2D{45.5, 6.5}},
        {"45, 9", platform::LocationCoordinate2D{45, 9}},
        {"N 48° 30' 00.0\", W 2° 15' 00.0\"", platform::LocationCoordinate2D{48.5, -2.25}},
        {"Paris", std::nullopt},
        {"Paris 75001", std::nullopt},
        {"48°51′29.9″N / 2°17′40.2″E", platform::LocationCoordinate2D{48.858306, 2.2945}},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& check = cases[index];
        recorded.search(check.text);
        // One engine serves all the texts, so the count proves exactly one lookup for each.
        ASSERT_EQ(fake->calls().size(), index + 1) << check.text;
        const auto& call = fake->calls().back();
        if (check.coordinate) {
            ASSERT_TRUE(call.coordinate) << check.text;
            EXPECT_NEAR(call.coordinate->latitude, check.coordinate->latitude, 1e-6) << check.text;
            EXPECT_NEAR(call.coordinate->longitude, check.coordinate->longitude, 1e-6) << check.text;
            // A call carries either a coordinate or a text, not both.
            EXPECT_FALSE(call.text);
        } else {
            EXPECT_EQ(call.text, check.text);
            EXPECT_FALSE(call.coordinate);
        }
        // The text is kept as typed, not in the form it was read as.
        EXPECT_EQ(recorded.engine.userInput(), check.text);
    }
}

TEST(LocationSearchEngine, ACoordinateBeyondTheGlobeIsOutOfRangeAndAsksNothing) {
    locationtest::ScopedFakeGeocoder fake;
    RecordedEngine recorded;
    // Either half may be the one beyond its limit: "91, 0" fails on latitude alone, "12.5 N, 400
    // E" on longitude alone.
    for (const char* text : {"95, 10", "12.5 N, 400 E", "91.5, 200.0", "-95.25, 10.5", "91, 0"}) {
        recorded.events.clear();
        recorded.search(text);
        EXPECT_TRUE(recorded.engine.isOutOfRange()) << text;
        EXPECT_FALSE(recorded.engine.foundLocation()) << text;
        // The same order as for a real search without a result, so listeners need no special case.
        // They learn the reason from isOutOfRange().
        EXPECT_EQ(recorded.events, (Strings{"searching", "idle", "no place"})) << text;
    }
    EXPECT_TRUE(fake->calls().empty());
    // The next good text must clear the flag, and its lookup is the first to reach the geocoder.
    recorded.search("48.8583, 2.2945");
    EXPECT_FALSE(recorded.engine.isOutOfRange());
    EXPECT_EQ(fake->calls().size(), 1u);
}

TEST(LocationSearchEngine, OneOrTwoLettersAndHalfACoordinateFindNothingAndAskNothing) {
    locationtest::ScopedFakeGeocoder fake;
    RecordedEngine recorded;
    // Too short for a name once the blanks around it are gone, or a single angle in any notation.
    // "N" could be the start of either.
    for (const char* text : {"N", "Ub", " e ", "45", "48.8583", "48°51′29.9″N", "2°17′40.2″E", "N 48.8583",
                             "48 deg 51 min N", "E 2° 17′"}) {
        recorded.events.clear();
        recorded.search(text);
        EXPECT_TRUE(recorded.engine.isIncomplete()) << text;
        // The two reasons are kept apart, because the sheet shows a different text for each.
        EXPECT_FALSE(recorded.engine.isOutOfRange()) << text;
        EXPECT_FALSE(recorded.engine.foundLocation()) << text;
        EXPECT_EQ(recorded.events, (Strings{"searching", "idle", "no place"})) << text;
    }
    EXPECT_TRUE(fake->calls().empty());
    // Begins with a letter that also names a hemisphere, yet is long enough to be searched as a
    // name.
    recorded.search("Nancy");
    EXPECT_FALSE(recorded.engine.isIncomplete());
    EXPECT_EQ(fake->calls().size(), 1u);
}

TEST(LocationSearchEngine, BlankTextsAndTheSameTextAgainSearchNothing) {
    locationtest::ScopedFakeGeocoder fake;
    RecordedEngine recorded;
    // Unlike an incomplete text, a blank one is ignored altogether: no event, and userInput()
    // stays empty.
    for (const char* blank : {"", "   ", " \n\t "})
        recorded.engine.reloadPlacemark(blank);
    pumpEvents();
    EXPECT_TRUE(recorded.events.empty());
    EXPECT_FALSE(recorded.engine.userInput());
    EXPECT_TRUE(fake->calls().empty());

    recorded.search("Xyzzy");
    EXPECT_EQ(recorded.events, (Strings{"searching", "idle", "no place"}));
    // The text alone decides whether to search again, not whether the last search succeeded.
    recorded.engine.reloadPlacemark("Xyzzy");
    pumpEvents();
    EXPECT_EQ(fake->calls().size(), 1u) << "the same text is not searched again, though it found nothing";
    // Still the three events of the first search.
    EXPECT_EQ(recorded.events.size(), 3u);
    EXPECT_FALSE(recorded.engine.isSearching());
}

TEST(LocationSearchEngine, AFailureDeliversNoPlaceStateFirst) {
    locationtest::ScopedFakeGeocoder fake;
    // This result holds both a place and an error, to see which of them counts.
    fake->script({{town("Paris", 48.85, 2.35)}, "The gazetteer cannot be read."});
    RecordedEngine recorded;
    // Replaces the recorder's own place callback, which is why the lists below hold a single
    // "place" without a name for each result.
    recorded.engine.registerOnPlacemarkChange([&] {
        EXPECT_FALSE(recorded.engine.isSearching()) << "the state is told first";
        recorded.events.push_back(recorded.engine.placemark() ? "place" : "no place");
    });
    recorded.search("Paris");
    EXPECT_EQ(recorded.events, (Strings{"searching", "idle", "place"})) << "a result's places are taken as given";

    // With no places, the error ends like a search that found nothing, and Paris from the search
    // before must not remain.
    fake->script({{}, "The gazetteer cannot be read."});
    recorded.search("Lyon");
    // The list was not cleared, so it shows both searches in a row.
    EXPECT_EQ(recorded.events, (Strings{"searching", "idle", "place", "searching", "idle", "no place"}));
    EXPECT_FALSE(recorded.engine.placemark());
    EXPECT_FALSE(recorded.engine.foundLocation());
}

TEST(LocationSearchEngine, OnlyTheNewestSearchIsDelivered) {
    locationtest::ScopedFakeGeocoder fake;
    // Names the town after the text asked for, so the delivered place tells which search it
    // belongs to.
    fake->setResponder([](const FakeGeocoder::Call& call) {
        return GeocodeResult{{town(*call.text, 45, 5)}, std::nullopt};
    });
    // Answers now wait until release(index), where the index counts the calls still held, oldest
    // first.
    fake->setHolding(true);
    RecordedEngine recorded;
    recorded.engine.reloadPlacemark("Paris");
    // The call may reach the geocoder later than reloadPlacemark() returns, so the test waits for
    // it before going on.
    ASSERT_TRUE(pumpUntil([&] { return fake->heldCount() == 1; }));
    recorded.engine.reloadPlacemark("Lyon");
    ASSERT_TRUE(pumpUntil([&] { return fake->heldCount() == 2; }));

    fake->release(1); // the newer answers first
    ASSERT_TRUE(pumpUntil([&] { return !recorded.engine.isSearching(); }));
    // Paris answers after Lyon was delivered. It must leave no trace, neither an event nor a
    // changed place.
    fake->release(0);
    pumpEvents();
    // Two "searching" in a row: the second search replaces the first while it still runs, without
    // going idle in between.
    EXPECT_EQ(recorded.events, (Strings{"searching", "searching", "idle", "place Lyon"}));
    EXPECT_EQ(recorded.engine.placemark()->name, "Lyon");

    recorded.engine.reloadPlacemark("Nice");
    ASSERT_TRUE(pumpUntil([&] { return fake->heldCount() == 1; }));
    recorded.engine.reloadPlacemark("Nantes");
    ASSERT_TRUE(pumpUntil([&] { return fake->heldCount() == 2; }));
    fake->release(0); // the older first: the engine still waits for the newer
    pumpEvents();
    EXPECT_TRUE(recorded.engine.isSearching());
    // Index 0 again, because releasing Nice moved Nantes from 1 to 0.
    fake->release(0);
    ASSERT_TRUE(pumpUntil([&] { return !recorded.engine.isSearching(); }));
    EXPECT_EQ(recorded.engine.placemark()->name, "Nantes");
    EXPECT_EQ(recorded.events.back(), "place Nantes");
    // One for Lyon and one for Nantes. The overtaken searches for Paris and Nice end without
    // telling anyone.
    EXPECT_EQ(std::count(recorded.events.begin(), recorded.events.end(), "idle"), 2);
}

TEST(LocationSearchEngine, TheFoundLocationKeepsASearchedCoordinate) {
    locationtest::ScopedFakeGeocoder fake;
    // Answers a northern coordinate with a town slightly off the searched point, knows Lyon by
    // name, and finds nothing for the rest.
    fake->setResponder([](const FakeGeocoder::Call& call) {
        if (call.coordinate && call.coordinate->latitude > 40)
            return GeocodeResult{{town("Paris", 48.8534, 2.3488, "France")}, std::nullopt};
        if (call.text && *call.text == "Lyon")
            return GeocodeResult{{town("Lyon", 45.7485, 4.8467, "France")}, std::nullopt};
        return GeocodeResult{};
    });
    RecordedEngine recorded;
    recorded.search("48.8583, 2.2945");
    auto found = recorded.engine.foundLocation();
    ASSERT_TRUE(found);
    // The position is the typed 48.8583, not the town's 48.8534; the town lends its names.
    EXPECT_DOUBLE_EQ(found->latitude, 48.8583);
    EXPECT_DOUBLE_EQ(found->longitude, 2.2945);
    EXPECT_EQ(found->city, "Paris");
    EXPECT_EQ(found->countryName, "France");
    EXPECT_FALSE(found->stamp);
    EXPECT_FALSE(found->altitude);

    recorded.search("Lyon");
    found = recorded.engine.foundLocation();
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(found->latitude, 45.7485) << "a place found by name keeps its own position";
    // The coordinate of the search before must be forgotten, or Lyon would be placed at 48.8583,
    // 2.2945.
    EXPECT_FALSE(recorded.engine.searchedCoordinate());

    recorded.search("-33.5, -30");
    found = recorded.engine.foundLocation();
    ASSERT_TRUE(found) << "a coordinate without a place is still a location";
    // Equal to a bare location, so no name from Lyon is left over.
    EXPECT_EQ(*found, Location(-33.5, -30));

    recorded.search("Atlantis");
    // A name has no position of its own, so without a place there is no location, unlike the
    // coordinate above.
    EXPECT_FALSE(recorded.engine.foundLocation());
}

TEST(SearchLocationField, SearchesItsOwnTextAndPublishesTheFirstPlace) {
    locationtest::ScopedFakeGeocoder fake;
    // The scripted results are used up in order: this one answers the first search, the failure
    // below the second.
    fake->script({{town("Paris", 48.85, 2.35), town("Paris", 33.66, -95.55)}, std::nullopt});
    fake->script({{}, "The gazetteer cannot be read."});
    SearchLocationField field;
    Strings events;
    field.onStateChange = [&](SearchLocationField& sender) {
        events.push_back(sender.isProcessing() ? "processing" : "idle");
    };
    field.onSelectionChange = [&](SearchLocationField& sender) {
        events.push_back(sender.selectedMapItem() ? "selected " + *sender.selectedMapItem()->name : "none");
    };
    QTest::keyClicks(&field, "48.8583, 2.2945");
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_TRUE(field.isProcessing());
    ASSERT_TRUE(pumpUntil([&] { return !field.isProcessing(); }));
    // Starting a search first ends the one before and reports idle, even when none was running.
    // That explains the "idle" ahead of "processing".
    EXPECT_EQ(events, (Strings{"idle", "processing", "idle", "selected Paris"}));
    ASSERT_EQ(fake->calls().size(), 1u);
    EXPECT_EQ(fake->calls()[0].text, "48.8583, 2.2945") << "the field searches names only";
    ASSERT_TRUE(field.searchResponse());
    EXPECT_EQ(field.searchResponse()->placemarks.size(), 2u);
    EXPECT_TRUE(field.localSearch()) << "kept after it answered";

    events.clear();
    // Takes the text directly, without going through what the field shows. The failure must also
    // remove the selection left by the first search.
    field.startSearch("Paris");
    ASSERT_TRUE(pumpUntil([&] { return !field.isProcessing(); }));
    EXPECT_EQ(events, (Strings{"idle", "processing", "idle", "none"}));
    EXPECT_FALSE(field.searchResponse()) << "a failed search has no response";
}

TEST(SearchLocationField, ABlankTextCancelsTheRunningSearch) {
    locationtest::ScopedFakeGeocoder fake;
    fake->setHolding(true);
    SearchLocationField field;
    int states = 0, selections = 0;
    field.onStateChange = [&](SearchLocationField&) { ++states; };
    field.onSelectionChange = [&](SearchLocationField&) { ++selections; };
    field.startSearch("Paris");
    // Needs no waiting: the field has asked the geocoder by the time startSearch() returns.
    ASSERT_EQ(fake->heldCount(), 1u);
    EXPECT_TRUE(field.isProcessing());
    // Reset so that just the notices caused by the blank text are counted.
    states = 0;
    field.startSearch("   ");
    // One notice, for going idle. No search follows, so there is no second one for processing.
    EXPECT_EQ(states, 1);
    EXPECT_FALSE(field.isProcessing());
    EXPECT_FALSE(field.localSearch());
    // The answer is let go after the cancel, to show that it no longer reaches the field.
    fake->releaseAll();
    pumpEvents();
    EXPECT_EQ(selections, 0) << "the cancelled search never answers";
    EXPECT_EQ(fake->calls().size(), 1u);
}

TEST(SearchHistory, TheRecentsMenuWithoutExtraItemsHasFiveItemsTheLastTagged1003) {
    QLineEdit field;
    auto* history = setupSearchHistory(field, "SearchLocationHistory", {});
    ASSERT_TRUE(history);
    // The history is tied to its field, so it can be found again from the field alone.
    EXPECT_EQ(SearchFieldHistory::of(field), history);
    const auto items = history->searchMenuTemplate().actions();
    ASSERT_EQ(items.size(), 5);
    // A negative tag marks the row where a separator is expected; its title is not compared.
    const struct {
        int tag;
        const char* title;
    } expected[] = {{1000, "Recent Searches"},
                    {1001, "Recent Search"},
                    {-1, ""},
                    {1002, "Clear Recent Searches"},
                    {1003, "No Recent Searches"}};
    for (int index = 0; index < 5; ++index) {
        const QAction& item = *items[index];
        EXPECT_EQ(item.isSeparator(), expected[index].tag < 0) << index;
        if (expected[index].tag >= 0) {
            EXPECT_EQ(item.data().toInt(), expected[index].tag);
            EXPECT_EQ(item.text().toStdString(), expected[index].title);
        }
    }
    EXPECT_EQ(history->searchMenuTemplate().title(), "Recent Searches");

    QLineEdit other;
    QAction extra("Show on Map");
    const auto* more = setupSearchHistory(other, "OtherHistory", {&extra});
    const auto extended = more->searchMenuTemplate().actions();
    // The five standard items, a separator and the one extra: 5 + 1 + 1 = 7. The extra is the
    // caller's own action, not a copy.
    ASSERT_EQ(extended.size(), 7);
    EXPECT_TRUE(extended[5]->isSeparator());
    EXPECT_EQ(extended[6], &extra);
}

TEST(SearchHistory, SearchesAreKeptNewestFirstTenAtMostAndChosenAgain) {
    locationtest::ScopedFakeGeocoder fake;
    SearchLocationField field;
    auto* history = setupSearchHistory(field, "SearchLocationHistory", {});
    // Builds a new menu for each look, since a menu shows the searches known when it was made. The
    // caller owns it, hence the unique_ptr.
    const auto shown = [&] {
        std::unique_ptr<QMenu> menu(history->makeSearchMenu(nullptr));
        Strings texts;
        for (const QAction* item : menu->actions())
            texts.push_back(item->isSeparator() ? "—" : item->text().toStdString());
        return texts;
    };
    EXPECT_EQ(shown(), (Strings{"No Recent Searches"}));

    // A repeated text moves to the front instead of appearing twice, and a blank one is not kept:
    // Paris; Lyon, Paris; unchanged; Paris, Lyon.
    for (const char* text : {"Paris", "Lyon", "  ", "Paris"}) {
        field.setText(text);
        QTest::keyClick(&field, Qt::Key_Return);
    }
    EXPECT_EQ(history->recentSearches(), (Strings{"Paris", "Lyon"}));
    // The list is stored under the name given at setup.
    EXPECT_EQ(platform::UserDefaults::standard()->stringArrayForKey("SearchLocationHistory"),
              (Strings{"Paris", "Lyon"}));
    // Once there are searches, their texts take the place of the template's "Recent Search" item,
    // and "No Recent Searches" is gone.
    EXPECT_EQ(shown(), (Strings{"Recent Searches", "Paris", "Lyon", "—", "Clear Recent Searches"}));

    // Choosing a recent search puts it in the field and searches it.
    std::unique_ptr<QMenu> menu(history->makeSearchMenu(nullptr));
    // Item 0 is the heading and 1 is Paris, so 2 is Lyon.
    menu->actions()[2]->trigger();
    EXPECT_EQ(field.text(), "Lyon");
    EXPECT_EQ(fake->calls().back().text, "Lyon");
    // Choosing an entry counts as a new search, so Lyon moves ahead of Paris.
    EXPECT_EQ(history->recentSearches(), (Strings{"Lyon", "Paris"}));

    for (int index = 0; index < 12; ++index)
        history->addRecentSearch("Place " + std::to_string(index));
    // Twelve new entries on top of two, cut to ten: places 11 down to 2 stay, while 1, 0, Lyon and
    // Paris drop off the end.
    const auto recents = history->recentSearches();
    ASSERT_EQ(recents.size(), 10u);
    EXPECT_EQ(recents.front(), "Place 11");
    EXPECT_EQ(recents.back(), "Place 2");

    menu.reset(history->makeSearchMenu(nullptr));
    // With searches present, the last item is the one that clears them.
    menu->actions().back()->trigger();
    EXPECT_TRUE(history->recentSearches().empty());
    EXPECT_EQ(shown(), (Strings{"No Recent Searches"}));
}

} // namespace
