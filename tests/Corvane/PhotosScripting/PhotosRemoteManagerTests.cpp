/*
 * Drives the profile manager through its public calls and checks both the lists it ends up with
 * and the editions it posts on the default notification center. A recorder hears one manager only
 * from the moment it is built, so tests build it after any setup whose editions they do not want
 * to count. Tests that load or save first redirect the shared kit settings to a suite in a
 * temporary folder, and that redirection lasts as long as the scope object. Profiles are compared
 * by pointer where identity matters and by name where only order matters.
 */
#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteManager.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Platform/DecodingError.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Support/TempDir.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using Manager = PhotosRemoteManager;
using ProfileEdition = PhotosRemoteManager::ProfileEdition;
using platform::IndexSet;

namespace {

/// Records the editions one manager announces.
struct EditionRecorder {
    // Passing the manager's address as sender keeps out editions of other managers. The handler
    // captures this, so the recorder must stay at the address where it was built.
    explicit EditionRecorder(const Manager& manager)
        : subscription(platform::NotificationCenter::defaultCenter().subscribe(
              Manager::didChangeProfilesNotification(), &manager, [this](const platform::Notification& note) {
                  userInfoSizes.push_back(note.userInfo.size());
                  editions.push_back(Manager::profileEdition(note));
              })) {}
    std::vector<std::optional<ProfileEdition>> editions;
    std::vector<std::size_t> userInfoSizes;
    // Declared last so that both vectors exist before the first notification can arrive. Members
    // are destroyed in reverse order, so the subscription also goes before the vectors it writes
    // to.
    platform::NotificationCenter::Subscription subscription;
};

/// Points the kit's user defaults at a suite in a fresh folder for one test.
struct ScopedDefaults {
    ScopedDefaults() { KitSettings::shared().setUserDefaults(defaults); }
    // The destructor body runs before the members are destroyed, so the shared settings drop the
    // suite while its folder still exists.
    ~ScopedDefaults() { KitSettings::shared().setUserDefaults(nullptr); }
    testsupport::TempDir dir;
    // Initialized from dir, which therefore has to be declared above it.
    std::shared_ptr<platform::UserDefaults> defaults =
        std::make_shared<platform::UserDefaults>("group.test.lumora", dir.path());
};

// Every call makes new profile objects, so two lists built from the same names still differ when
// compared by pointer.
Manager::Profiles makeProfiles(const std::vector<std::string>& names) {
    Manager::Profiles profiles;
    for (const auto& name : names) {
        profiles.push_back(PhotosRemoteProfile::make());
        profiles.back()->setName(name);
    }
    return profiles;
}

std::vector<std::string> profileNames(const Manager::Profiles& profiles) {
    std::vector<std::string> result;
    for (const auto& profile : profiles)
        result.push_back(profile->name());
    return result;
}

} // namespace

TEST(PhotosRemoteManager, ReplacingTheListOrTheSelection) {
    Manager manager;
    EditionRecorder recorder(manager);
    const auto profiles = makeProfiles({"a", "b"});
    manager.setProfiles(profiles);
    manager.setProfiles({});
    EXPECT_EQ(manager.profiles(), profiles) << "an empty list changes nothing";
    manager.selectProfile(nullptr);
    manager.setSelectedProfiles(profiles);
    manager.setSelectedProfiles(profiles);
    manager.setSelectedProfiles({profiles[1], profiles[0]});
    manager.selectProfile(profiles[0]);
    // Seven calls give four editions. The empty list, the null selection while nothing is selected
    // and the repeated selection change nothing and post nothing; the same two profiles in reverse
    // order do count as a new selection.
    const std::vector<std::optional<ProfileEdition>> expected{
        ProfileEdition::reloadProfiles(), ProfileEdition::reloadSelection(), ProfileEdition::reloadSelection(),
        ProfileEdition::reloadSelection()};
    EXPECT_EQ(recorder.editions, expected);
    EXPECT_EQ(recorder.userInfoSizes, std::vector<std::size_t>(4, 1u));
    EXPECT_EQ(manager.selectedProfiles(), Manager::Profiles{profiles[0]});
}

TEST(PhotosRemoteManager, InsertRemoveMove) {
    Manager manager;
    manager.setProfiles(makeProfiles({"a", "b", "c", "d", "e"}));
    const auto fourth = manager.profiles()[3];
    manager.setSelectedProfiles({fourth});
    // Built after the list and the selection are set, so the expected editions start with the
    // insertion.
    EditionRecorder recorder(manager);
    // The position is the index the first new profile receives: x and y land at 3 and 4, which the
    // edition reports, and d moves from 3 to 5.
    manager.insertProfiles(makeProfiles({"x", "y"}), 3);
    EXPECT_EQ(profileNames(manager.profiles()), (std::vector<std::string>{"a", "b", "c", "x", "y", "d", "e"}));
    EXPECT_EQ(manager.profiles()[5], fourth);
    manager.removeProfiles({3, 4, 5});
    EXPECT_EQ(profileNames(manager.profiles()), (std::vector<std::string>{"a", "b", "c", "e"}));
    EXPECT_EQ(manager.selectedProfiles(), Manager::Profiles{fourth}) << "removal leaves the selection alone";
    // The destination is a gap in the list as it stands before the move. In a, b, c, e gap 3 lies
    // before e; taking out a and b shifts it to 3 - 2 = 1, which gives c, a, b, e.
    manager.moveProfiles({0, 1}, 3);
    EXPECT_EQ(profileNames(manager.profiles()), (std::vector<std::string>{"c", "a", "b", "e"}));
    manager.moveProfiles({3}, 0);
    EXPECT_EQ(profileNames(manager.profiles()), (std::vector<std::string>{"e", "c", "a", "b"}));
    // Scattered profiles arrive side by side in their old order. From e, c, a, b the move takes e
    // and a, leaves c and b, and gap 4 becomes 4 - 2 = 2, the end.
    manager.moveProfiles({0, 2}, 4);
    EXPECT_EQ(profileNames(manager.profiles()), (std::vector<std::string>{"c", "b", "e", "a"}));
    // Empty input posts nothing, so these three calls have no entry in the expected editions.
    manager.insertProfiles({}, 0);
    manager.removeProfiles({});
    manager.moveProfiles({}, 1);
    const std::vector<std::optional<ProfileEdition>> expected{
        ProfileEdition::insertProfiles({3, 4}), ProfileEdition::removeProfiles({3, 4, 5}),
        ProfileEdition::moveProfiles({0, 1}, 3), ProfileEdition::moveProfiles({3}, 0),
        ProfileEdition::moveProfiles({0, 2}, 4)};
    EXPECT_EQ(recorder.editions, expected);
}

TEST(PhotosRemoteManager, PositionsOutsideTheListAreRefused) {
    Manager manager;
    manager.setProfiles(makeProfiles({"a", "b"}));
    EditionRecorder recorder(manager);
    EXPECT_THROW(manager.insertProfiles(makeProfiles({"x"}), 3), std::out_of_range);
    EXPECT_THROW(manager.insertProfiles(makeProfiles({"x"}), -1), std::out_of_range);
    // Index 1 exists and 2 does not, and the call is refused as a whole: b is still in the list
    // below.
    EXPECT_THROW(manager.removeProfiles({1, 2}), std::out_of_range);
    EXPECT_THROW(manager.moveProfiles({0}, 3), std::out_of_range);
    EXPECT_THROW(manager.moveProfiles({2}, 0), std::out_of_range);
    EXPECT_THROW(manager.moveProfiles({0}, -1), std::out_of_range);
    EXPECT_EQ(profileNames(manager.profiles()), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(recorder.editions.empty());
}

TEST(PhotosRemoteManager, SavesAndLoadsThroughTheKitDefaults) {
    ScopedDefaults defaults;
    Manager empty;
    EditionRecorder quiet(empty);
    // With no value under the key, loading returns without an error and leaves the list empty.
    empty.loadFromDefaults();
    EXPECT_TRUE(empty.profiles().empty());
    // A stored empty array also posts no edition, in line with setProfiles ignoring an empty list.
    ASSERT_TRUE(defaults.defaults->setData(Manager::profileSetUserDefaultsKey(), "[]"));
    empty.loadFromDefaults();
    EXPECT_TRUE(quiet.editions.empty());

    Manager source;
    source.setProfiles(makeProfiles({"one", "two"}));
    source.setSelectedProfiles(source.profiles());
    source.saveToDefaults();
    const auto stored = defaults.defaults->dataForKey(Manager::profileSetUserDefaultsKey());
    ASSERT_TRUE(stored);
    EXPECT_TRUE(nlohmann::json::parse(*stored).is_array());

    Manager loaded;
    EditionRecorder recorder(loaded);
    loaded.loadFromDefaults();
    EXPECT_EQ(profileNames(loaded.profiles()), (std::vector<std::string>{"one", "two"}));
    // Loading decodes new objects, so equal names do not mean shared profiles.
    EXPECT_NE(loaded.profiles()[0], source.profiles()[0]);
    EXPECT_TRUE(loaded.selectedProfiles().empty()) << "the selection is not stored";
    EXPECT_EQ(recorder.editions, std::vector<std::optional<ProfileEdition>>{ProfileEdition::reloadProfiles()});
}

TEST(PhotosRemoteManager, DamagedStoredProfilesAreReportedAndChangeNothing) {
    ScopedDefaults defaults;
    Manager manager;
    // A list that is not empty makes it visible if a failed load were to clear it.
    manager.setProfiles(makeProfiles({"kept"}));
    // Text that is no JSON, JSON whose root is not an array, and an array that breaks off.
    for (const char* data : {"not json", "{}", "[3"}) {
        ASSERT_TRUE(defaults.defaults->setData(Manager::profileSetUserDefaultsKey(), data));
        EXPECT_THROW(manager.loadFromDefaults(), platform::DecodingError) << data;
        EXPECT_EQ(profileNames(manager.profiles()), std::vector<std::string>{"kept"});
    }
    // A value stored as a string instead of data does not raise an error, even though its text
    // would not parse.
    ASSERT_TRUE(defaults.defaults->setString(Manager::profileSetUserDefaultsKey(), "text, not data"));
    EXPECT_NO_THROW(manager.loadFromDefaults());
}

TEST(PhotosRemoteManager, StoredProfilesThatCannotBeReadAreLeftOutAndNamed) {
    ScopedDefaults defaults;
    // The latitude is written into the encoded JSON because setLocationValue throws for one
    // outside -90 to 90, such as the 95 used below.
    const auto stored = [](const std::string& name, double latitude) {
        auto profile = PhotosRemoteProfile::make();
        profile->setName(name);
        auto json = profile->encode();
        json["location_value"] = {{"coordinates", {{"_0", latitude}, {"_1", 6.15}}}};
        return json;
    };
    auto nameless = stored("", 0);
    nameless.erase("name");
    const nlohmann::json list{stored("Home", 46.2), stored("Trip", 95), nameless, 3, stored("Work", -90)};
    ASSERT_TRUE(defaults.defaults->setData(Manager::profileSetUserDefaultsKey(), list.dump()));
    Manager manager;
    // A profile whose name can be read is reported by name, the others by position counted from 1:
    // the nameless one is third and the number 3 is fourth. Work stays, since -90 is still within
    // the range.
    EXPECT_EQ(
        manager.loadFromDefaults(),
        (std::vector<std::string>{
            "The Photos remote profile “Trip”: The coordinates lie outside latitude -90...90 or longitude -180...180.",
            "The Photos remote profile at position 3: No value associated with key \"name\".",
            "The Photos remote profile at position 4: Expected to decode object but found number instead."}));
    EXPECT_EQ(profileNames(manager.profiles()), (std::vector<std::string>{"Home", "Work"}));
}

TEST(PhotosRemoteManager, ADamagedStoreIsKeptBesideTheDefaultsBeforeItIsReplaced) {
    ScopedDefaults defaults;
    // The array itself parses, but its one entry lacks the other members, so loading succeeds and
    // leaves that entry out.
    ASSERT_TRUE(defaults.defaults->setData(Manager::profileSetUserDefaultsKey(), "[{\"name\":\"n\"}]"));
    Manager manager;
    EXPECT_EQ(manager.loadFromDefaults().size(), 1u) << "the profile is left out";
    // The manager now holds no profiles, so this save would lose the unreadable entry if the old
    // value were not first copied to a file.
    manager.saveToDefaults();
    // Scans the folder anew on each call and returns the contents of the copies, not their names.
    const auto damaged = [&] {
        std::vector<std::string> copies;
        for (const auto& file : std::filesystem::directory_iterator(defaults.dir.path()))
            if (file.path().filename().string().starts_with(Manager::profileSetUserDefaultsKey() + ".damaged-"))
                copies.push_back(testsupport::readFile(file.path()));
        return copies;
    };
    EXPECT_EQ(damaged(), std::vector<std::string>{"[{\"name\":\"n\"}]"});
    // The value being replaced is now the one the first save wrote, so the number of copies stays
    // at one.
    manager.saveToDefaults();
    EXPECT_EQ(damaged().size(), 1u) << "a readable value is not kept";
    EXPECT_NO_THROW(manager.loadFromDefaults());
}

TEST(PhotosRemoteManager, NotificationWithoutEditionDecodesToNone) {
    EXPECT_EQ(Manager::profileEdition(platform::Notification{"x", nullptr, {}}), std::nullopt);
    // An entry of the wrong type is treated like a missing one: the result is nullopt, not an
    // exception.
    EXPECT_EQ(Manager::profileEdition(platform::Notification{"x", nullptr, {{"ProfileEdition", 3}}}), std::nullopt);
    EXPECT_EQ(&Manager::shared(), &Manager::shared());
}
