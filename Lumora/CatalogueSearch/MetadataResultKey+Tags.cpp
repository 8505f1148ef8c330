/*
 * Maps result keys to the QuickTime tags they fill and looks single keys up. The table is built on
 * the first call and then only read; lookups hand out pointers into it, and a key that is not
 * listed counts as one without a tag.
 */
#include "Lumora/CatalogueSearch/MetadataResultKey+Tags.hpp"

#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"

const std::map<platform::MetadataResultKey, TagItem>& resultKeyTagItems() {
    using Key = platform::MetadataResultKey;
    using namespace TagItems;
    // A function's static is initialised once even when threads race for the first call, and
    // nothing changes the map afterwards. Not all pairs share a name: studio fills the Work tag,
    // screenwriters Composer, seriesName DisplayName. The map sorts by key, so the order of the
    // lines here has no effect, and a key listed twice would lose one of its entries without an
    // error.
    static const std::map<Key, TagItem> table{{Key::name, itemQuickTimeName()},
                                              {Key::genre, itemQuickTimeGenre()},
                                              {Key::releaseDate, itemQuickTimeReleaseDate()},
                                              {Key::description, itemQuickTimeDescription()},
                                              {Key::longDescription, itemQuickTimeLongDescription()},
                                              {Key::rating, itemQuickTimeRating()},
                                              {Key::studio, itemQuickTimeWork()},
                                              {Key::cast, itemQuickTimePerformer()},
                                              {Key::director, itemQuickTimeDirector()},
                                              {Key::producers, itemQuickTimeProducer()},
                                              {Key::screenwriters, itemQuickTimeComposer()},
                                              {Key::executiveProducer, itemQuickTimeExecutiveProducer()},
                                              {Key::copyright, itemQuickTimeCopyright()},
                                              {Key::mediaKind, itemQuickTimeMediaType()},
                                              {Key::contentRating, itemQuickTimeContentRating()},
                                              {Key::contentID, itemQuickTimeContentID()},
                                              {Key::artistID, itemQuickTimeArtist()},
                                              {Key::playlistID, itemQuickTimePlayListID()},
                                              {Key::iTunesCountry, itemQuickTimeAppleStoreCountry()},
                                              {Key::iTunesURL, itemQuickTimeURL()},
                                              {Key::seriesName, itemQuickTimeDisplayName()},
                                              {Key::seriesDescription, itemQuickTimeStoreDescription()},
                                              {Key::trackNumber, itemQuickTimeTrackNumber()},
                                              {Key::diskNumber, itemQuickTimeDiskNumber()},
                                              {Key::episodeNumber, itemQuickTimeTVEpisode()},
                                              {Key::episodeID, itemQuickTimeTVEpisodeID()},
                                              {Key::season, itemQuickTimeTVSeason()},
                                              {Key::network, itemQuickTimeTVNetworkName()}};
    return table;
}

// The pointer leads into the static table, so it stays valid for the rest of the run and the
// caller must not delete it. Null is a normal answer: sortedValues skips such keys.
const TagItem* tagItem(platform::MetadataResultKey key) {
    const auto& table = resultKeyTagItems();
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}
