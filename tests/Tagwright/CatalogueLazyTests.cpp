#include "Tagwright/Kit/Generated/StreamAll/EXIFAll.hpp"
#include "Tagwright/Kit/Generated/StreamItems/DICOMItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/TagItems/TagItemSlot.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void expectBuilt(std::size_t expected, const char* after) {
    if (TagItemSlot::builtCount() != expected) {
        std::fprintf(stderr, "after %s: %zu items built, expected %zu\n", after, TagItemSlot::builtCount(), expected);
        std::exit(1);
    }
}

} // namespace

// Runs in a fresh process (the thread-safe death-test style re-executes the test program), where nothing of the
// catalogue has been built yet.
TEST(CatalogueLazyDeathTest, ItemsAreBuiltOnFirstUseOnly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            expectBuilt(0, "start");
            // The list is made straight from the literals: it builds no constant.
            const auto& all = TagItem::allCases();
            expectBuilt(0, "the list of all items");
            (void)TagItems::itemDICOMZoomFactor();
            expectBuilt(1, "one constant");
            (void)TagItems::itemDICOMZoomFactor();
            (void)TagItems::itemEXIFOrientation();
            expectBuilt(2, "a second constant");
            // The array builds the other 536 items of its stream and reuses the one already built.
            (void)TagItems::allStreamsEXIF();
            expectBuilt(538, "the EXIF array");
            // The constant and its copies in the list and the stream array share one record of texts.
            const auto& exif = TagItems::allStreamsEXIF();
            const auto& orientation = TagItems::itemEXIFOrientation();
            const auto inList = std::find(all.begin(), all.end(), orientation);
            const auto inStream = std::find(exif.begin(), exif.end(), orientation);
            if (inList == all.end() || inStream == exif.end() ||
                &inList->localizedKey() != &orientation.localizedKey() ||
                &inStream->localizedChoices() != &orientation.localizedChoices()) {
                std::fprintf(stderr, "the copies of EXIF:Orientation do not share their texts\n");
                std::exit(1);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
