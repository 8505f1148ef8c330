/*
 * Checks how a set of profiles travels between memory, JSON text and a file on disk. Reading
 * accepts an object with a description and a profile list, or a bare list, while writing produces
 * the object form. A fault in the document as a whole raises a decoding error, whereas a fault in
 * a single profile only leaves that profile out and records why.
 */
#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteProfileFile.hpp"

#include "Platform/DecodingError.hpp"
#include "Support/TempDir.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using nlohmann::json;
using Profile = PhotosRemoteProfile;

namespace {

// The name doubles as the only keyword, so a test can tell that a profile's values stayed with its
// name.
std::shared_ptr<Profile> profileNamed(const std::string& name) {
    auto profile = Profile::make();
    profile->setName(name);
    profile->setKeywordsValue(Profile::KeywordsValue::keywords({name}));
    return profile;
}

std::vector<std::string> fileProfileNames(const PhotosRemoteProfileFile& file) {
    std::vector<std::string> result;
    for (const auto& profile : file.profiles)
        result.push_back(profile->name());
    return result;
}

} // namespace

TEST(PhotosRemoteProfileFile, WritesObjectFormAndReadsItBackInOrder) {
    testsupport::TempDir dir;
    // The names are deliberately unsorted, so a reader or writer that sorted them would fail the
    // order check. The absent description is written as an empty string and therefore reads back
    // as "" and not as nullopt.
    const PhotosRemoteProfileFile file{std::nullopt, {profileNamed("b"), profileNamed("a"), profileNamed("c")}};
    const auto written = json::parse(file.jsonData());
    EXPECT_EQ(written["description"], "");
    EXPECT_EQ(written["profiles"].size(), 3u);
    EXPECT_NE(file.jsonData().find("\n  \"description\""), std::string::npos) << "pretty-printed";
    const auto path = dir / "set.rcprofiles";
    file.exportTo(path);
    const auto read = PhotosRemoteProfileFile::from(path);
    EXPECT_EQ(read.description, std::optional<std::string>(""));
    EXPECT_EQ(fileProfileNames(read), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(read.profiles[1]->keywordsValue(), Profile::KeywordsValue::keywords({"a"}));
}

TEST(PhotosRemoteProfileFile, Forms) {
    // A bare list has no place for a description, which is why nullopt here is distinct from the
    // empty string of the object form.
    const auto bare = PhotosRemoteProfileFile::fromJSONData("[]");
    EXPECT_EQ(bare.description, std::nullopt);
    EXPECT_TRUE(bare.profiles.empty());
    const auto keyed = PhotosRemoteProfileFile::fromJSONData(R"({"description":"mine","profiles":[]})");
    EXPECT_EQ(keyed.description, std::optional<std::string>("mine"));
    // The output of encodeArray is itself a valid document in the bare form.
    const auto array = PhotosRemoteProfile::encodeArray({profileNamed("x")}).dump();
    EXPECT_EQ(fileProfileNames(PhotosRemoteProfileFile::fromJSONData(array)), std::vector<std::string>{"x"});
}

TEST(PhotosRemoteProfileFile, Refusals) {
    for (const char* text :
         {R"({"profiles":[]})", R"({"description":null,"profiles":[]})", R"({"description":"d","profiles":{}})",
          R"({"description":"d"})", "not json", "", "\"text\""})
        EXPECT_THROW(PhotosRemoteProfileFile::fromJSONData(text), platform::DecodingError) << text;
    // An object's own fault is named, that of its profiles first; never the bare array's "at the top level".
    const struct {
        // The first row has two faults, a wrong profiles type and no description; expecting the
        // type mismatch fixes the order in which they are looked for.
        const char* text;
        platform::DecodingError::Kind kind;
        std::string named; // in the message
    } faults[] = {
        {R"({"profiles":{}})", platform::DecodingError::Kind::typeMismatch, "profiles"},
        {R"({"description":"d","profiles":{}})", platform::DecodingError::Kind::typeMismatch, "profiles"},
        {R"({"description":"d"})", platform::DecodingError::Kind::keyNotFound, "\"profiles\""},
        {R"({"profiles":[]})", platform::DecodingError::Kind::keyNotFound, "\"description\""},
        {R"({"description":null,"profiles":[]})", platform::DecodingError::Kind::valueNotFound, "description"},
        {"\"text\"", platform::DecodingError::Kind::typeMismatch, "the top level"},
    };
    for (const auto& fault : faults) {
        // Caught by hand because EXPECT_THROW alone would not give access to the kind and the
        // message.
        try {
            PhotosRemoteProfileFile::fromJSONData(fault.text);
            ADD_FAILURE() << fault.text;
        } catch (const platform::DecodingError& error) {
            EXPECT_EQ(error.kind(), fault.kind) << fault.text << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find(fault.named), std::string::npos)
                << fault.text << ": " << error.what();
            // Matches the two rows where profiles has the wrong type; the row with the missing key
            // spells its name with quotes and is not included.
            if (fault.named == "profiles") {
                EXPECT_EQ(std::string(error.what()).find("top level"), std::string::npos) << error.what();
            }
        }
    }
    testsupport::TempDir dir;
    // A file that is not there surfaces as a filesystem error, so callers can tell it from a file
    // with bad contents.
    EXPECT_THROW(PhotosRemoteProfileFile::from(dir / "missing.rcprofiles"), std::filesystem::filesystem_error);
}

TEST(PhotosRemoteProfileFile, ProfilesThatCannotBeReadAreLeftOutAndNamedAndTheOthersRead) {
    auto trip = profileNamed("Trip")->encode();
    // Edited in the JSON, since the profile's own setter rejects a latitude of 95.
    trip["location_value"] = {{"coordinates", {{"_0", 95}, {"_1", 6.15}}}};
    const auto profiles =
        json::array({profileNamed("Home")->encode(), trip, json{{"name", 3}}, profileNamed("Work")->encode()});
    const std::vector<std::string> leftOut{
        "The Photos remote profile “Trip”: The coordinates lie outside latitude -90...90 or longitude -180...180.",
        "The Photos remote profile at position 3: Expected to decode string but found number instead."};
    // Both forms must keep the same profiles and give the same reports, so one list is read
    // wrapped in an object and then bare.
    for (const auto& document : {json{{"description", "d"}, {"profiles", profiles}}, profiles}) {
        SCOPED_TRACE(document.is_array() ? "bare list" : "object");
        const auto read = PhotosRemoteProfileFile::fromJSONData(document.dump());
        EXPECT_EQ(fileProfileNames(read), (std::vector<std::string>{"Home", "Work"}));
        EXPECT_EQ(read.leftOut, leftOut);
    }
}

TEST(PhotosRemoteProfileFile, ExportNeedsAnExistingFolder) {
    testsupport::TempDir dir;
    // Export does not create parent folders. Expecting system_error also admits filesystem_error,
    // which derives from it, and the extra parentheses keep the commas inside the braces from
    // splitting the macro's arguments.
    EXPECT_THROW((PhotosRemoteProfileFile{"d", {profileNamed("n")}}.exportTo(dir / "missing" / "set.rcprofiles")),
                 std::system_error);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}
