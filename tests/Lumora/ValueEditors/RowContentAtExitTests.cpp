#include "Lumora/EditorWindow/TagValueContentConversion.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// What a tag table reload shows on its worker: rows of several editor kinds, each with one value.
std::vector<std::string> contents() {
    const std::vector<std::pair<const TagItem*, std::string>> values{
        {&TagItems::itemEXIFDateTimeOriginal(), "2021:06:15 10:00:00"},
        {&TagItems::itemEXIFExposureTime(), "0.004"},
        {&TagItems::itemEXIFOrientation(), "6"},
        {&TagItems::itemIPTCKeywords(), "sea"},
        {&TagItems::itemIPTCCountry_PrimaryLocationCode(), "FRA"},
        {&TagItems::itemQuickTimeCoverArt(), "base64:/9j/4AAQ"},
    };
    std::vector<std::string> shown;
    for (const auto& [item, value] : values) {
        TagValueTableRowValue row(TagEditorList{}, *item);
        row.string = MultiValuedString::single(value);
        const auto content = contentFromTagValue(row);
        shown.push_back(content.searchDescription() + " " + std::to_string(content.mode.rawValue()));
    }
    return shown;
}

std::vector<std::string> shownBeforeExit;

void showAfterTheStaticsAreGone() {
    if (contents() != shownBeforeExit) {
        std::fputs("the rows changed once the static destructors had run\n", stderr);
        std::_Exit(1);
    }
}

} // namespace

// A table reload can still be making its rows on its worker when the program returns from main. The handler,
// registered before the editor kinds' shared objects exist, runs after their static destructors have: it plays that
// worker (under AddressSanitizer a destroyed one is a use after free).
TEST(RowContentAtExitDeathTest, RowsAreStillMadeWhileTheProgramExits) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit(showAfterTheStaticsAreGone);
            shownBeforeExit = contents();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
