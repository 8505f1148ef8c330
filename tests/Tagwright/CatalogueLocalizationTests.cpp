#include "Tagwright/Kit/Generated/StreamItems/CompositeItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/SonyItems.hpp"
#include "Tagwright/Kit/TagItems/TagText.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

// The tables are generated from the installed tool's listing; the English texts are the tool's own.
TEST(CatalogueLocalization, EnglishDescriptionsAndChoiceLabels) {
    setenv("LC_ALL", "C.UTF-8", 1);
    const auto& colorSpace = TagItems::itemEXIFColorSpace();
    EXPECT_EQ(colorSpace.localizedKey(), "Color Space");
    EXPECT_EQ(colorSpace.localizedChoices(),
              (std::vector<std::string>{"sRGB", "Adobe RGB", "Wide Gamut RGB", "ICC Profile", "Uncalibrated"}));
    EXPECT_EQ(colorSpace.displayName(), "EXIF Color Space");
    EXPECT_EQ(colorSpace.localizedDescription(), "Color Space (EXIF:ColorSpace)");
    EXPECT_EQ(colorSpace.makeFilteredChoices().back(), (TagItem::FilteredChoice{"65535", "Uncalibrated"}));

    const auto& orientation = TagItems::itemEXIFOrientation();
    const auto six =
        std::find(orientation.choices.begin(), orientation.choices.end(), "6") - orientation.choices.begin();
    EXPECT_EQ(orientation.localizedChoices().at(static_cast<std::size_t>(six)), "Rotate 90 CW");
    EXPECT_EQ(TagItems::itemEXIFDateTimeOriginal().localizedKey(), "Date/Time Original");
    EXPECT_EQ(TagItems::itemCompositeGPSPosition().localizedKey(), "GPS Position");
    // A maker-note stream: its table is found through the tool's family 1 group.
    EXPECT_NE(TagItems::itemSonyAFStatusBottom_right().localizedKey(), "Sony:AFStatusBottom-right");

    // No item's name repeats its stream, as the tool's "File Modification Date/Time" of File would.
    EXPECT_EQ(TagItems::itemFileFileModifyDate().displayName(), "File Modification Date/Time");
    for (const auto& item : TagItem::allCases()) {
        const std::string stream = TagText::lowercased(item.stream().rawValue) + " ";
        const std::string shown = TagText::lowercased(item.displayName()) + " ";
        EXPECT_FALSE(shown.starts_with(stream + stream)) << item.displayName();
    }
}
