/*
 * Checks what a search request finds when it is performed directly, without an engine or a second
 * thread. A request holds a text, a list to search and an optional filter; performing it keeps the
 * entries that match the text and then pass the filter, in list order. Tables of texts pin down
 * how words are split, folded and matched for items and streams. A stop token can end a search
 * early, with the entries found so far as its result.
 */
#include "Lumora/TagInspector/TagItemSearchRequest.hpp"
#include "Lumora/TagInspector/TagStreamSearchRequest.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace {

// Turns a result into plain strings in the same order, so the tables can state it as text and a
// failed comparison is readable.
std::vector<std::string> names(const std::vector<TagItem>& items) {
    std::vector<std::string> found;
    for (const auto& item : items)
        found.push_back(item.name.rawValue());
    return found;
}

std::vector<std::string> names(const std::vector<TagStream>& streams) {
    std::vector<std::string> found;
    for (const auto& stream : streams)
        found.push_back(stream.rawValue);
    return found;
}

// The XMP item stands between EXIF items, so a result that was regrouped or sorted would not match
// the expected lists.
const std::vector<TagItem> someItems{TagItems::itemEXIFMake(), TagItems::itemEXIFGPSLatitudeRef(),
                                     TagItems::itemXMPTitle(), TagItems::itemEXIFModel()};

TEST(TagSearchRequest, ItemTextConditions) {
    struct Case {
        // No text and a text without words both accept every item, but they are separate cases
        // here.
        std::optional<std::string> string;
        std::vector<std::string> found;
    };
    // A text is split at blanks, including the no-break space and the line separator, and each
    // word must be found after the end of the one before. For "latitude ref" the second word
    // follows the first inside "GPSLatitudeRef", while "ref latitude" finds nothing after "Ref".
    // Case, accents and full-width forms are folded before comparing.
    const std::vector<Case> cases{
        {std::nullopt, {"EXIF:Make", "EXIF:GPSLatitudeRef", "XMP:Title", "EXIF:Model"}},
        {"", {"EXIF:Make", "EXIF:GPSLatitudeRef", "XMP:Title", "EXIF:Model"}},
        {" \t\n\u00a0\u2028 ", {"EXIF:Make", "EXIF:GPSLatitudeRef", "XMP:Title", "EXIF:Model"}},
        {"latitude ref", {"EXIF:GPSLatitudeRef"}},
        {"ref latitude", {}},         // words must come in order, in one of the two texts
        {"exif:make", {"EXIF:Make"}}, // a word may span the colon of the tag name
        {"exif make", {"EXIF:Make"}}, // or the blank of the display name
        {"make exif", {}},            // never spread over both texts
        {"GPSLatitudeRef", {"EXIF:GPSLatitudeRef"}},
        {"  exif \n\t model  ", {"EXIF:Model"}},
        {"MODÈL", {"EXIF:Model"}},
        {"\uff4d\uff4f\uff44\uff45\uff4c", {"EXIF:Model"}}, // full-width "model"
        {"xmp e", {"XMP:Title"}},
        {"xmp e e", {}}, // "XMP Title" and "XMP:Title" hold one e each
    };
    for (const auto& example : cases) {
        TagItemSearchRequest request(example.string);
        request.tagItems = someItems;
        EXPECT_EQ(names(request.perform()), example.found) << (example.string ? *example.string : "(none)");
    }
}

TEST(TagSearchRequest, ItemListAndFilter) {
    TagItemSearchRequest request(std::nullopt);
    EXPECT_EQ(request.tagItems.size(), 19311u) << "the whole catalogue by default";
    // No text and no filter give back the catalogue itself, complete and in order.
    EXPECT_EQ(request.perform(), TagItem::allCases());

    request.string = "  exif   date  ";
    auto spaced = request.perform();
    request.string = "exif date";
    EXPECT_EQ(spaced, request.perform()) << "empty words have no effect";
    // Makes sure the comparison above was not between two empty results.
    EXPECT_NE(std::find(spaced.begin(), spaced.end(), TagItems::itemEXIFCreateDate()), spaced.end());
    const auto& all = TagItem::allCases();
    auto position = all.begin();
    for (const auto& item : spaced) {
        // Each search starts from the previous match, so an item that stands earlier in the
        // catalogue is not found and the position runs to the end.
        position = std::find(position, all.end(), item);
        ASSERT_NE(position, all.end()) << item.name.rawValue() << " out of catalogue order";
    }

    request.string = "   ";
    request.tagItems = someItems;
    request.filter = [](const TagItem& item) { return item.stream().rawValue == "EXIF"; };
    EXPECT_EQ(names(request.perform()), (std::vector<std::string>{"EXIF:Make", "EXIF:GPSLatitudeRef", "EXIF:Model"}));
    // The text alone leaves Make, XMP:Title and Model, since "XMP" contains an m; the filter then
    // drops the XMP item.
    request.string = "m";
    EXPECT_EQ(names(request.perform()), (std::vector<std::string>{"EXIF:Make", "EXIF:Model"}))
        << "the filter applies after the text";
    request.filter = [](const TagItem&) { return false; };
    EXPECT_TRUE(request.perform().empty());
    request.filter = nullptr;
    // An empty list means nothing to search; it does not fall back to the catalogue.
    request.tagItems = {};
    EXPECT_TRUE(request.perform().empty());
    request.tagItems = {TagItems::itemEXIFMake(), TagItems::itemEXIFMake()};
    EXPECT_EQ(request.perform().size(), 2u) << "no removal of duplicates";
}

// The stop is requested from inside the filter, which gives an exact place for it without a second
// thread.
TEST(TagSearchRequest, AStopEndsTheSearchAfterTheItemsLookedAtSoFar) {
    std::stop_source stop;
    TagItemSearchRequest request(std::nullopt);
    request.tagItems = someItems;
    int looked = 0;
    // The second item is still kept, because the stop is requested while it is being looked at and
    // the filter accepts it. The third and fourth are not reached.
    request.filter = [&](const TagItem&) {
        if (++looked == 2)
            stop.request_stop();
        return true;
    };
    EXPECT_EQ(request.perform(stop.get_token()).size(), 2u);
    EXPECT_TRUE(request.perform(stop.get_token()).empty()) << "nothing is looked at once stopped";
    // The second search ran with the same, already stopped token, so the count has not moved.
    EXPECT_EQ(looked, 2);

    TagStreamSearchRequest streams(std::nullopt);
    EXPECT_TRUE(streams.perform(stop.get_token()).empty());
}

TEST(TagSearchRequest, StreamTextConditions) {
    struct Case {
        std::optional<std::string> string;
        // Each case brings its own list, as some need the whole catalogue and others just three
        // names.
        std::vector<TagStream> streams;
        std::vector<std::string> found;
    };
    const std::vector<TagStream> plain{TagStream("EXIF"), TagStream("Tree"), TagStream("IPTC")};
    // Words may not overlap. In "Tree" the text "re e" takes "re" and then the last e, while "e
    // re" takes the first e and finds only one more e behind it. "EXIF" fails "e e" because it
    // holds a single e.
    const std::vector<Case> cases{
        {"raw", TagStream::allCases(), {"CanonRaw", "KyoceraRaw", "MinoltaRaw", "PanasonicRaw", "Rawzor", "SigmaRaw"}},
        {"e", plain, {"EXIF", "Tree"}},
        {"e e", plain, {"Tree"}},
        {"\u00e9", plain, {"EXIF", "Tree"}},
        {"E", plain, {"EXIF", "Tree"}},
        {"\uff25", plain, {"EXIF", "Tree"}},
        {"\n", plain, {"EXIF", "Tree", "IPTC"}},
        {"srf#", TagStream::allCases(), {"SRF#"}},
        {"ee", plain, {"Tree"}},
        {"re e", plain, {"Tree"}},
        {"e re", plain, {}},
    };
    for (const auto& example : cases) {
        TagStreamSearchRequest request(example.string);
        request.tagStreams = example.streams;
        EXPECT_EQ(names(request.perform()), example.found) << (example.string ? *example.string : "(none)");
    }

    TagStreamSearchRequest defaults(std::nullopt);
    EXPECT_EQ(defaults.tagStreams, TagStream::allCases());
    // Text and filter work together: "EXIF" contains an x but has four letters, so only
    // three-letter names remain.
    defaults.filter = [](const TagStream& stream) { return stream.rawValue.size() == 3; };
    defaults.string = "x";
    EXPECT_EQ(names(defaults.perform()), (std::vector<std::string>{"EXE", "MXF", "XML", "XMP"}));
}

} // namespace
