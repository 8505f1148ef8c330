/*
 * Ties each result key to its text by position: the enumerator's number is the index into one
 * table, used in both directions. The movie and show lists are filtered from the list of all keys,
 * each built on first use and then shared by reference. A new key therefore needs its text at the
 * same position in the table, the array sizes raised, and a decision in the two predicates below.
 */
#include "Platform/Larder/MetadataResultKey.hpp"

#include <algorithm>

namespace platform {

namespace {

using Key = MetadataResultKey;

// The order must match the enum's declaration. `genre` is the third enumerator, number 2, and
// entry 2 is "{Genre}"; swapping two entries would silently swap the meaning of both keys.
constexpr std::array<std::string_view, 32> rawValues{"{Name}",
                                                     "{Composer}",
                                                     "{Genre}",
                                                     "{Release Date}",
                                                     "{Description}",
                                                     "{Long Description}",
                                                     "{Rating}",
                                                     "{Studio}",
                                                     "{Cast}",
                                                     "{Director}",
                                                     "{Producers}",
                                                     "{Screenwriters}",
                                                     "{Executive Producer}",
                                                     "{Copyright}",
                                                     "{MediaKind}",
                                                     "{ContentRating}",
                                                     "{contentID}",
                                                     "{artistID}",
                                                     "{playlistID}",
                                                     "{iTunes Country}",
                                                     "{iTunes URL}",
                                                     "{Series Name}",
                                                     "{Series Description}",
                                                     "{Track #}",
                                                     "{Disk #}",
                                                     "{Episode #}",
                                                     "{Episode ID}",
                                                     "{Season}",
                                                     "{Network}",
                                                     "ServiceSeriesID",
                                                     "AdditionalServiceSeriesID",
                                                     "ServiceEpisodeID"};

// These four are left out of both lists although they have a raw text, so they can still be
// converted to and from it.
bool hasNoTag(Key key) {
    return key == Key::composer || key == Key::serviceSeriesID || key == Key::additionalServiceSeriesID ||
           key == Key::serviceEpisodeID;
}

// Track and disk number are not among these, so a movie's list keeps them.
bool isOfShowsOnly(Key key) {
    return key == Key::seriesName || key == Key::seriesDescription || key == Key::episodeNumber ||
           key == Key::episodeID || key == Key::season || key == Key::network;
}

std::vector<Key> keysWhere(bool (*excluded)(Key)) {
    std::vector<Key> keys;
    // Both calls return the same static array, so the two iterators form one range. The copy keeps
    // its order, which makes the enum's declaration order the display order.
    std::copy_if(MetadataResultKeyAllCases().begin(), MetadataResultKeyAllCases().end(), std::back_inserter(keys),
                 [excluded](Key key) { return !hasNoTag(key) && !excluded(key); });
    return keys;
}

} // namespace

std::string_view rawValue(MetadataResultKey key) {
    // `at` throws for a number outside the table, which only a value cast from a wrong integer
    // could have.
    return rawValues.at(static_cast<std::size_t>(key));
}

std::optional<MetadataResultKey> MetadataResultKeyFromRaw(std::string_view text) {
    const auto found = std::find(rawValues.begin(), rawValues.end(), text);
    if (found == rawValues.end())
        return std::nullopt;
    // The distance from the start is the enumerator's number: "{Composer}" is found at 1, which is
    // `composer`.
    return static_cast<MetadataResultKey>(found - rawValues.begin());
}

const std::array<MetadataResultKey, 32>& MetadataResultKeyAllCases() {
    static const auto cases = [] {
        std::array<MetadataResultKey, 32> keys{};
        // The cast relies on the enumerators being numbered from 0 without gaps, so none may be
        // given an explicit value.
        for (std::size_t index = 0; index < keys.size(); ++index)
            keys[index] = static_cast<MetadataResultKey>(index);
        return keys;
    }();
    return cases;
}

const std::vector<MetadataResultKey>& MetadataResultKeyMovieKeys() {
    // 32 keys less the 4 without a tag and the 6 of shows leave 22.
    static const auto keys = keysWhere(isOfShowsOnly);
    return keys;
}

const std::vector<MetadataResultKey>& MetadataResultKeyShowKeys() {
    // Nothing more is excluded, so 28 keys remain.
    static const auto keys = keysWhere([](Key) { return false; });
    return keys;
}

} // namespace platform
