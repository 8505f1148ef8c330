/*
 * Covers saved places: the items themselves, the manager's list and selection, and the file and
 * defaults they are stored in. Unlike keywords, places compare by content, so setting, selecting
 * or loading an equal place keeps the existing object and posts nothing. Tests fill a manager
 * first and then attach a recorder where only later changes matter. Storing goes through
 * LocationFile's document form, and a load that fails leaves the list as it was.
 */
#include "Corvane/Kit/Sources/LocationSupport/LocationFile.hpp"
#include "Corvane/Kit/Sources/LocationSupport/LocationManager.hpp"

#include "Corvane/Stores/StoreTestSupport.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using LocationItemEdition = LocationManager::ItemEdition;
using storetest::parsed;

namespace {

// Two calls with the same arguments give separate objects of equal content, which is what the
// comparisons below rely on.
LocationItem::Pointer place(const std::string& name, double latitude = 48.85) {
    return std::make_shared<LocationItem>(name, Location(latitude, 2.35));
}

storetest::Recorder<LocationItemEdition> locationRecorder(const LocationManager& manager) {
    return {LocationManager::didChangeItemsNotification(), &manager, LocationManager::itemEdition};
}

std::vector<std::string> locationNames(const LocationManager::Items& items) {
    std::vector<std::string> result;
    for (const auto& item : items)
        result.push_back(item->name());
    return result;
}

// The location part comes from Location itself, so it keeps to the form that the reader expects.
// The name is pasted in unescaped.
std::string placeJSON(const std::string& name) {
    return R"({"name":")" + name + R"(","location":)" + Location(1, 2).toJSON().dump() + "}";
}

} // namespace

// Writing an equal name or location posts nothing; moving the latitude from 48.85 to 48.86 does.
// Equal places must also hash alike, or hashed containers would not find them.
TEST(LocationItem, ContentEqualityAndNotifications) {
    const auto paris = place("Paris");
    storetest::Counter info(LocationItem::didChangeInfoNotification(), paris.get());
    paris->setName("Paris");
    paris->setLocation(Location(48.85, 2.35));
    EXPECT_EQ(info.count, 0);
    paris->setName("Paname");
    paris->setLocation(Location(48.86, 2.35));
    EXPECT_EQ(info.count, 2);
    EXPECT_EQ(*place("x"), *place("x"));
    EXPECT_EQ(std::hash<LocationItem>{}(*place("x")), std::hash<LocationItem>{}(*place("x")));
    EXPECT_FALSE(*place("x") == *place("x", 1));
}

TEST(LocationManager, SelectionAndListFollowContent) {
    LocationManager manager;
    auto editions = locationRecorder(manager);
    manager.setItems({place("a"), place("b")});
    const auto kept = manager.items()[0];
    manager.setItems({place("a"), place("b")});
    EXPECT_EQ(manager.items()[0], kept) << "equal content keeps the old objects";
    // Nothing is selected yet, so clearing the selection is no change.
    manager.setSelectedItem(nullptr);
    manager.setSelectedItem(kept);
    // Another object with the same content counts as the item already selected, so the old pointer
    // stays and nothing is posted.
    manager.setSelectedItem(place("a"));
    EXPECT_EQ(manager.selectedItem(), kept);
    manager.removeItems({0});
    EXPECT_EQ(manager.selectedItem(), kept) << "removal leaves the selection alone";
    manager.setSelectedItem(nullptr);
    // Empty insertions, removals and moves post nothing, which leaves the four editions below.
    manager.insertItems({}, 0);
    manager.removeItems({});
    manager.moveItems({}, 0);
    const std::vector<std::optional<LocationItemEdition>> expected{
        LocationItemEdition::reloadItems(), LocationItemEdition::reloadSelection(),
        LocationItemEdition::removeItems({0}), LocationItemEdition::reloadSelection()};
    EXPECT_EQ(editions.payloads, expected);
}

TEST(LocationManager, MovesAsARowDrag) {
    struct MoveCase {
        platform::IndexSet indexes;
        std::size_t destination;
        std::vector<std::string> result;
    };
    // The destination is a gap in the list as it stands before the move. Moving row 0 to 3 puts A
    // before D: with A taken out, that gap lies at 2, giving B, C, A, D. For {0, 2} to 4 both rows
    // lie ahead of the gap, so they land at 2 and 3 in their old order.
    const std::vector<MoveCase> cases{
        {{0}, 3, {"B", "C", "A", "D"}}, {{3}, 0, {"D", "A", "B", "C"}}, {{0, 2}, 4, {"B", "D", "A", "C"}}};
    for (const auto& test : cases) {
        LocationManager manager;
        manager.insertItems({place("A"), place("B"), place("C"), place("D")}, 0);
        auto editions = locationRecorder(manager);
        manager.moveItems(test.indexes, test.destination);
        EXPECT_EQ(locationNames(manager.items()), test.result);
        // The edition carries the indexes and the destination as they were passed, not the places
        // the rows end up in.
        EXPECT_EQ(editions.payloads, (std::vector<std::optional<LocationItemEdition>>{
                                         LocationItemEdition::moveItems(test.indexes, test.destination)}));
    }
}

TEST(LocationFile, ShapesAndStore) {
    EXPECT_TRUE(LocationFile::fromJSONData(R"({"description":"","items":[]})").items.empty());
    // A bare array of places reads too, which a keyword document does not allow.
    EXPECT_EQ(LocationFile::fromJSONData("[" + placeJSON("p") + "]").items[0]->name(), "p");
    // In the object form the description is required and must not be null; in either form a place
    // needs its location.
    for (const std::string& bad : std::vector<std::string>{R"({"items":[)" + placeJSON("p") + "]}",
                                                           std::string(R"({"description":null,"items":[]})"),
                                                           "[" + std::string(R"({"name":"p"})") + "]"})
        EXPECT_THROW(LocationFile::fromJSONData(bad), std::exception) << bad;

    storetest::ScopedKitDefaults defaults;
    LocationManager manager;
    // Nothing is stored yet, and loading must cope with that.
    manager.loadFromDefaults();
    manager.insertItems({place("home")}, 0);
    manager.saveToDefaults();
    const auto stored = parsed(*defaults.defaults->dataForKey("LUKLocations"));
    EXPECT_EQ(stored["description"], "");
    EXPECT_EQ(stored["items"][0]["name"], "home");
    auto editions = locationRecorder(manager);
    manager.loadFromDefaults();
    EXPECT_TRUE(editions.payloads.empty()) << "an equal stored list posts nothing";

    // Lacks the description and is therefore refused, although it is valid JSON. The manager keeps
    // "home" instead of ending up empty.
    defaults.defaults->setData("LUKLocations", R"({"items":[]})");
    EXPECT_THROW(manager.loadFromDefaults(), std::exception);
    EXPECT_EQ(locationNames(manager.items()), std::vector<std::string>{"home"});
    // The refused content is set aside in a copy before the list takes its place in the defaults.
    manager.saveToDefaults();
    EXPECT_EQ(storetest::damagedCopies(defaults.dir.path(), "LUKLocations"),
              std::vector<std::string>{R"({"items":[]})"});

    // Only what reached the disk is visible to a manager in another process.
    ASSERT_TRUE(storetest::inChildProcess([] {
        LocationManager reader;
        reader.loadFromDefaults();
        return reader.items().size() == 1 && reader.items()[0]->name() == "home";
    }));
    testsupport::TempDir dir;
    // An exported file keeps the description given to it, while the defaults above store an empty
    // one.
    LocationFile{"mine", manager.items()}.exportTo(dir / "places.json");
    EXPECT_EQ(LocationFile::from(dir / "places.json").description, "mine");
}
