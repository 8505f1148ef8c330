/*
 * Covers a single profile: its setters and their notifications, copying, and the JSON form in both
 * directions. Name and description form one notification group and the five values another, and
 * the tests count posts per group. Decoding tests start from a complete valid document and alter
 * it, so a failure can be traced to the altered member. The same limits on coordinates and dates
 * are checked twice, as decoding errors and as exceptions from the setters.
 */
#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteProfile.hpp"

#include "Platform/DecodingError.hpp"
#include "Platform/NotificationCenter.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>

using nlohmann::json;
using platform::DecodingError;
using Profile = PhotosRemoteProfile;

namespace {

/// Counts the two notifications of one profile.
struct NotificationCounter {
    // Both subscriptions are bound to this profile as sender, so posts of a copy are not counted.
    // The handlers capture this, so the counter must not change its address.
    explicit NotificationCounter(const Profile& profile)
        : info(platform::NotificationCenter::defaultCenter().subscribe(
              Profile::didChangeInfoNotification(), &profile, [this](const platform::Notification&) { ++infos; }))
        , values(platform::NotificationCenter::defaultCenter().subscribe(
              Profile::didChangeValuesNotification(), &profile,
              [this](const platform::Notification&) { ++valueChanges; })) {}
    // The counters stand before the subscriptions because members are initialized in declaration
    // order and a handler must find them ready.
    int infos = 0;
    int valueChanges = 0;
    platform::NotificationCenter::Subscription info;
    platform::NotificationCenter::Subscription values;
};

// Sets all five values, using quotes, a line break and unsorted keywords so that escaping and
// order are exercised whenever the result is encoded.
std::shared_ptr<Profile> fullProfile() {
    auto profile = Profile::make();
    profile->setName("Trip");
    profile->setDescription("Summer");
    profile->setFilenameValue(Profile::FilenameValue::custom("It's \"me\""));
    profile->setKeywordsValue(Profile::KeywordsValue::keywords({"b", "a"}));
    profile->setDescriptionValue(Profile::DescriptionValue::description("line\nnext"));
    profile->setDateTimeValue(Profile::DateTimeValue::dateTime(platform::Date(12.5)));
    profile->setLocationValue(Profile::LocationValue::coordinates(48.85, 2.35));
    return profile;
}

// A value case without a payload is encoded as its name over an empty object.
json noneValue() {
    return json{{"none", json::object()}};
}

// The smallest document that decodes. It returns a fresh copy each time, so tests can change
// theirs freely.
json validProfileJSON() {
    return json{{"name", "n"},
                {"description", "d"},
                {"filename_value", noneValue()},
                {"keywords_value", noneValue()},
                {"description_value", noneValue()},
                {"dateTime_value", noneValue()},
                {"location_value", noneValue()}};
}

} // namespace

TEST(PhotosRemoteProfile, NewProfileIsEmptyAndEncodesEveryMember) {
    const auto profile = Profile::make();
    EXPECT_EQ(profile->name(), "");
    EXPECT_EQ(profile->editionCount(), 0);
    EXPECT_TRUE(profile->isEmpty());
    auto expected = validProfileJSON();
    expected["name"] = "";
    expected["description"] = "";
    EXPECT_EQ(profile->encode(), expected);
}

TEST(PhotosRemoteProfile, EditionCountCountsEverySetValue) {
    const auto profile = Profile::make();
    profile->setFilenameValue(Profile::FilenameValue::useOriginalName());
    // An empty keyword list is still a set value, distinct from none, and so it counts.
    profile->setKeywordsValue(Profile::KeywordsValue::keywords({}));
    EXPECT_EQ(profile->editionCount(), 2);
    EXPECT_FALSE(profile->isEmpty());
    EXPECT_EQ(fullProfile()->editionCount(), 5);
}

TEST(PhotosRemoteProfile, WritesPostTheirGroupsNotificationEveryTime) {
    const auto profile = Profile::make();
    NotificationCounter counter(*profile);
    // The location of a new profile is none already, so this write changes nothing and still has
    // to post.
    profile->setLocationValue(Profile::LocationValue::none());
    EXPECT_EQ(counter.valueChanges, 1) << "also when the value does not change";
    profile->setName("x");
    EXPECT_EQ(counter.infos, 1);
    // Still one from the earlier write: setting the name posts in the info group only.
    EXPECT_EQ(counter.valueChanges, 1);
}

TEST(PhotosRemoteProfile, CopyIsIndependentAndPostsOnTheCopyOnly) {
    const auto source = fullProfile();
    NotificationCounter sourceCounter(*source);
    std::vector<const void*> senders;
    // A null sender subscribes to the posts of every profile, which is needed because the copy's
    // address is not known until copy() returns, after the posts have happened.
    auto all = platform::NotificationCenter::defaultCenter().subscribe(
        Profile::didChangeValuesNotification(), nullptr,
        [&](const platform::Notification& note) { senders.push_back(note.sender); });
    auto infos = 0;
    auto info = platform::NotificationCenter::defaultCenter().subscribe(
        Profile::didChangeInfoNotification(), nullptr, [&](const platform::Notification&) { ++infos; });
    const auto copy = source->copy();
    // One post each for name and description.
    EXPECT_EQ(infos, 2);
    // One post for each of the five values, all sent by the copy; none may carry the source's
    // address.
    EXPECT_EQ(senders, std::vector<const void*>(5, copy.get()));
    EXPECT_EQ(sourceCounter.infos + sourceCounter.valueChanges, 0);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->encode(), source->encode());
    // Changing the copy afterwards shows that the two do not share their values.
    copy->setKeywordsValue(Profile::KeywordsValue::keywords({"other"}));
    EXPECT_EQ(source->keywordsValue(), Profile::KeywordsValue::keywords({"b", "a"}));
}

TEST(PhotosRemoteProfile, EncodesEachValueKind) {
    const auto encoded = fullProfile()->encode();
    // Payloads are keyed by position, "_0" for the first and "_1" for the second.
    EXPECT_EQ(encoded["filename_value"], (json{{"custom", {{"_0", "It's \"me\""}}}}));
    EXPECT_EQ(encoded["keywords_value"], (json{{"keywords", {{"_0", {"b", "a"}}}}}));
    EXPECT_EQ(encoded["description_value"], (json{{"description", {{"_0", "line\nnext"}}}}));
    EXPECT_EQ(encoded["dateTime_value"], (json{{"dateTime", {{"_0", 12.5}}}}));
    // Compared as text, which also fixes the number format: 48.85 must not appear with extra
    // digits. Latitude comes first.
    EXPECT_EQ(encoded["location_value"].dump(), R"({"coordinates":{"_0":48.85,"_1":2.35}})");
    const auto original = Profile::make();
    original->setFilenameValue(Profile::FilenameValue::useOriginalName());
    EXPECT_EQ(original->encode()["filename_value"], (json{{"useOriginalName", json::object()}}));
}

TEST(PhotosRemoteProfile, DecodesWhatItEncodes) {
    const auto source = fullProfile();
    // The long fraction checks that a double survives being written as text and parsed again
    // without losing precision.
    source->setLocationValue(Profile::LocationValue::coordinates(-33.123456789012345, 151.2093));
    const auto decoded = Profile::decode(json::parse(source->encode().dump()));
    EXPECT_NE(decoded, source);
    EXPECT_EQ(decoded->name(), "Trip");
    EXPECT_EQ(decoded->description(), "Summer");
    EXPECT_EQ(decoded->filenameValue(), source->filenameValue());
    EXPECT_EQ(decoded->keywordsValue(), source->keywordsValue());
    EXPECT_EQ(decoded->descriptionValue(), source->descriptionValue());
    EXPECT_EQ(decoded->dateTimeValue(), source->dateTimeValue());
    EXPECT_EQ(decoded->locationValue(), source->locationValue());
}

TEST(PhotosRemoteProfile, DecodingAcceptsExtrasAndIntegers) {
    auto document = validProfileJSON();
    document["extra"] = 1;
    // Unknown keys beside a known one are ignored, so this counts as one key and reads as none.
    // Two known keys, such as none with custom, are an error in the test below.
    document["filename_value"] = {{"none", json::object()}, {"other", 3}};
    // A whole number is accepted where a double is expected, and the surplus "x" in the payload is
    // skipped.
    document["dateTime_value"] = {{"dateTime", {{"_0", 0}, {"x", true}}}};
    document["location_value"] = {{"coordinates", {{"_0", 10}, {"_1", -20.5}}}};
    // An empty text is a set description and must not turn into none.
    document["description_value"] = {{"description", {{"_0", ""}}}};
    const auto profile = Profile::decode(document);
    EXPECT_TRUE(profile->filenameValue().isNone());
    EXPECT_EQ(profile->dateTimeValue(), Profile::DateTimeValue::dateTime(platform::Date(0)));
    EXPECT_EQ(profile->locationValue(), Profile::LocationValue::coordinates(10, -20.5));
    EXPECT_EQ(profile->descriptionValue(), Profile::DescriptionValue::description(""));
    // The payload of a case that takes no value must be an object, but its contents are not looked
    // at.
    document["filename_value"] = {{"useOriginalName", {{"ignored", 1}}}};
    EXPECT_EQ(Profile::decode(document)->filenameValue(), Profile::FilenameValue::useOriginalName());
}

TEST(PhotosRemoteProfile, DecodingErrors) {
    struct Case {
        const char* member;
        json value; // null in `remove`: the member is left out
        bool remove;
        DecodingError::Kind kind;
        // Keys from the root to the fault, with array positions as text counted from 0. When a key
        // is missing the path ends at the object that should hold it: a custom case without "_0"
        // gives filename_value, custom, and a missing top-level member gives an empty path.
        std::vector<std::string> path;
        const char* description; // checked when given
    };
    const char* count = "Invalid number of keys found, expected one.";
    // Case names are matched exactly, so "None" counts as no known key and fails with the same
    // message as an empty object. A null keyword is found at position 1, and true is refused as a
    // date although integers pass. Coordinates out of range are reported on the pair, so their
    // path stops at "coordinates" without naming "_0" or "_1".
    const Case cases[] = {
        {"location_value", nullptr, true, DecodingError::Kind::keyNotFound, {}, nullptr},
        {"name", 3, false, DecodingError::Kind::typeMismatch, {"name"}, nullptr},
        {"description", nullptr, false, DecodingError::Kind::valueNotFound, {"description"}, nullptr},
        {"keywords_value", "none", false, DecodingError::Kind::typeMismatch, {"keywords_value"}, nullptr},
        {"filename_value",
         {{"none", json::object()}, {"custom", {{"_0", "x"}}}},
         false,
         DecodingError::Kind::typeMismatch,
         {"filename_value"},
         count},
        {"filename_value", json::object(), false, DecodingError::Kind::typeMismatch, {"filename_value"}, count},
        {"filename_value",
         {{"None", json::object()}},
         false,
         DecodingError::Kind::typeMismatch,
         {"filename_value"},
         count},
        {"filename_value",
         {{"useOriginalName", "x"}},
         false,
         DecodingError::Kind::typeMismatch,
         {"filename_value", "useOriginalName"},
         nullptr},
        {"filename_value",
         {{"custom", json::object()}},
         false,
         DecodingError::Kind::keyNotFound,
         {"filename_value", "custom"},
         nullptr},
        {"filename_value",
         {{"custom", {{"_0", 1}}}},
         false,
         DecodingError::Kind::typeMismatch,
         {"filename_value", "custom", "_0"},
         nullptr},
        {"keywords_value",
         {{"keywords", {{"_0", {"a", nullptr}}}}},
         false,
         DecodingError::Kind::valueNotFound,
         {"keywords_value", "keywords", "_0", "1"},
         nullptr},
        {"dateTime_value",
         {{"dateTime", {{"_0", "2020"}}}},
         false,
         DecodingError::Kind::typeMismatch,
         {"dateTime_value", "dateTime", "_0"},
         nullptr},
        {"dateTime_value",
         {{"dateTime", {{"_0", true}}}},
         false,
         DecodingError::Kind::typeMismatch,
         {"dateTime_value", "dateTime", "_0"},
         nullptr},
        {"location_value",
         {{"coordinates", {{"_0", 1}}}},
         false,
         DecodingError::Kind::keyNotFound,
         {"location_value", "coordinates"},
         nullptr},
        {"location_value",
         {{"coordinates", {{"_0", 91}, {"_1", 0}}}},
         false,
         DecodingError::Kind::dataCorrupted,
         {"location_value", "coordinates"},
         nullptr},
        {"location_value",
         {{"coordinates", {{"_0", 0}, {"_1", -180.5}}}},
         false,
         DecodingError::Kind::dataCorrupted,
         {"location_value", "coordinates"},
         nullptr},
    };
    for (const auto& c : cases) {
        // Rebuilt for every case, so that changes do not pile up and the altered member is the
        // only fault.
        auto document = validProfileJSON();
        if (c.remove)
            document.erase(c.member);
        else
            document[c.member] = c.value;
        try {
            Profile::decode(document);
            // Reached only if decoding did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << "decoded " << document.dump();
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.kind(), c.kind) << document.dump();
            EXPECT_EQ(error.codingPath(), c.path) << document.dump();
            if (c.description) {
                EXPECT_EQ(error.debugDescription(), c.description);
            }
        }
    }
    // The root itself has to be an object.
    EXPECT_THROW(Profile::decode(json::array()), DecodingError);
    auto infinite = validProfileJSON();
    // Placed in the JSON value directly and decoded without going through text, because JSON text
    // has no way to write infinity.
    infinite["dateTime_value"] = {{"dateTime", {{"_0", std::numeric_limits<double>::infinity()}}}};
    EXPECT_THROW(Profile::decode(infinite), DecodingError);
}

TEST(PhotosRemoteProfile, SettersRefuseValuesOutOfRange) {
    const auto profile = Profile::make();
    NotificationCounter counter(*profile);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Each pair has one bad coordinate and one good one, so both are tested on their own. NaN
    // needs its own entry: it compares false with either limit, so a plain test for being outside
    // the range would let it through.
    for (const auto& [latitude, longitude] : std::vector<std::pair<double, double>>{
             {90.0001, 0}, {-91, 0}, {0, 180.01}, {0, -181}, {nan, 0}, {0, infinity}})
        EXPECT_THROW(profile->setLocationValue(Profile::LocationValue::coordinates(latitude, longitude)),
                     std::invalid_argument);
    EXPECT_THROW(profile->setDateTimeValue(Profile::DateTimeValue::dateTime(platform::Date(nan))),
                 std::invalid_argument);
    // A refused write leaves the old value in place and posts nothing.
    EXPECT_TRUE(profile->isEmpty());
    EXPECT_EQ(counter.valueChanges, 0);
    // The limits belong to the range, so -90 and 180 are accepted and post once.
    profile->setLocationValue(Profile::LocationValue::coordinates(-90, 180));
    EXPECT_EQ(counter.valueChanges, 1);
}
