/*
 * Pins down the value types handed to ExifTool: languages, character sets and the path filter. The
 * first two map enumerators to text and back, with strict lookups that yield nullopt for unknown
 * text, while JSON decoding of a character set is lenient. The path filter serves two uses from
 * one list of extensions: arguments for the tool and a selection made on paths directly.
 */
#include "Tagwright/Kit/ExifTool/ETCharset.hpp"
#include "Tagwright/Kit/ExifTool/ETLanguage.hpp"
#include "Tagwright/Kit/ExifTool/ETPathFilter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

TEST(ETLanguage, CodesLookupsAndOrder) {
    EXPECT_EQ(rawValue(ETLanguage::local), "Local");
    EXPECT_EQ(exifToolValue(ETLanguage::local), "en");
    EXPECT_EQ(lprojValue(ETLanguage::local), "Local");
    EXPECT_EQ(lprojValue(ETLanguage::chineseCN), "zh-Hans");
    EXPECT_EQ(ETLanguageFromExifToolValue("zh_cn"), ETLanguage::chineseCN);
    // local and english share the code "en"; the lookup settles on english, so local does not
    // survive a round trip through its code.
    EXPECT_EQ(ETLanguageFromExifToolValue("en"), ETLanguage::english);
    for (const char* code : {"zh-Hans", "EN", ""})
        EXPECT_EQ(ETLanguageFromExifToolValue(code), std::nullopt) << code;
    EXPECT_EQ(ETLanguageFromRaw("Czech"), ETLanguage::czech);
    EXPECT_EQ(ETLanguageFromRaw("czech"), std::nullopt);
    EXPECT_FALSE(ETLanguage::czech < ETLanguage::chineseCN);
    EXPECT_TRUE(ETLanguage::chineseTW < ETLanguage::czech);
    EXPECT_TRUE(ETLanguage::czech >= ETLanguage::chineseTW && ETLanguage::czech <= ETLanguage::czech);
    // The literal is split because a hex escape takes in every hex digit after it, and the "e"
    // would become part of \x8C.
    EXPECT_EQ(ETLanguageEquivalenceTable().at(ETLanguage::czech).name, "\xC4\x8C"
                                                                       "e\xC5\xA1tina");

    const auto& all = ETLanguageAllCases();
    ASSERT_EQ(all.size(), 16u);
    EXPECT_EQ(
        std::vector<ETLanguage>(all.begin(), all.begin() + 4),
        (std::vector<ETLanguage>{ETLanguage::local, ETLanguage::chineseCN, ETLanguage::chineseTW, ETLanguage::czech}));
    // The basic list is the full one without local, hence 15 of 16.
    const auto& basic = ETLanguageAllBasic();
    EXPECT_EQ(basic.size(), 15u);
    EXPECT_EQ(std::count(basic.begin(), basic.end(), ETLanguage::local), 0);
    EXPECT_TRUE(std::is_sorted(basic.begin(), basic.end()));
}

TEST(ETCharset, RawValuesAndJsonCoding) {
    EXPECT_EQ(ETCharsetAllCases().size(), 38u);
    EXPECT_EQ(ETCharsetFromRaw("MacHebrew"), ETCharset::macBrew);
    EXPECT_EQ(ETCharsetFromRaw("macHebrew"), std::nullopt);
    EXPECT_EQ(ETCharsetFromRaw("utf8"), std::nullopt);
    EXPECT_EQ(rawValue(ETCharset::utf8), "UTF8");
    // The round trip also proves that no two character sets share a raw value.
    for (size_t i = 0; i < ETCharsetAllCases().size(); ++i)
        EXPECT_EQ(ETCharsetFromRaw(rawValue(ETCharsetAllCases()[i])), ETCharsetAllCases()[i]);

    EXPECT_EQ(nlohmann::json(ETCharset::macBrew).dump(), "\"MacHebrew\"");
    EXPECT_EQ(nlohmann::json("MacHebrew").get<ETCharset>(), ETCharset::macBrew);
    // Decoding ignores case here, unlike ETCharsetFromRaw, and text it does not know becomes utf8.
    // A value that is not a string still throws.
    EXPECT_EQ(nlohmann::json("macroman").get<ETCharset>(), ETCharset::macRoman);
    EXPECT_EQ(nlohmann::json("MacRoman").get<ETCharset>(), ETCharset::macRoman);
    EXPECT_EQ(nlohmann::json("Klingon").get<ETCharset>(), ETCharset::utf8);
    EXPECT_EQ(nlohmann::json("").get<ETCharset>(), ETCharset::utf8);
    EXPECT_THROW(nlohmann::json(3).get<ETCharset>(), nlohmann::json::type_error);
}

TEST(ETPathFilter, ArgumentsAndFilteringIgnoringCase) {
    using Paths = std::vector<std::filesystem::path>;
    const auto filter = ETPathFilter::suffix({"jpg", "CR2"});
    EXPECT_EQ(filter.arguments(), (std::vector<std::string>{"-ext", "jpg", "-ext", "CR2"}));
    const Paths files{"/p/a.JPG", "/p/b.cr2", "/p/c.Jpg", "/p/d.jpeg", "/p/noext", "/p/x.tar.jpg"};
    // Case is ignored on both sides, the order of the input stays, and only the last extension
    // counts: x.tar.jpg matches jpg, d.jpeg does not.
    EXPECT_EQ(filter.filter(files), (Paths{"/p/a.JPG", "/p/b.cr2", "/p/c.Jpg", "/p/x.tar.jpg"}));

    EXPECT_TRUE(ETPathFilter::suffix({}).arguments().empty());
    // An empty list means no restriction, whereas a list holding one empty string, below, picks
    // the files without an extension.
    EXPECT_EQ(ETPathFilter::suffix({}).filter(files), files);
    const auto dotted = ETPathFilter::suffix({".jpg", "..cr2"});
    EXPECT_EQ(dotted.arguments(), (std::vector<std::string>{"-ext", ".jpg", "-ext", "..cr2"}))
        << "the tool drops a dot";
    // The arguments keep the dots as given, but matching uses these trimmed forms: "..cr2" becomes
    // ".cr2", which differs from the "cr2" of b.cr2.
    EXPECT_EQ(dotted.extensions(), (std::vector<std::string>{"jpg", ".cr2"}));
    EXPECT_EQ(dotted.filter(files), (Paths{"/p/a.JPG", "/p/c.Jpg", "/p/x.tar.jpg"})) << "one leading dot only";
    EXPECT_EQ(ETPathFilter::suffix({""}).filter(files), Paths{"/p/noext"});
    EXPECT_EQ(ETPathFilter::suffix({"gz"}).filter({"/p/archive.tar.gz"}), Paths{"/p/archive.tar.gz"});
    // Needs full case folding, where ß equals "ss"; lowering letter by letter would miss this
    // file.
    EXPECT_EQ(ETPathFilter::suffix({"STRASSE"})
                  .filter({"/p/a.stra\xC3\x9F"
                           "e"}),
              Paths{"/p/a.stra\xC3\x9F"
                    "e"});

    // Equality is stricter than matching: order and case of the extensions both count.
    EXPECT_FALSE(ETPathFilter::suffix({"jpg", "png"}) == ETPathFilter::suffix({"png", "jpg"}));
    EXPECT_FALSE(ETPathFilter::suffix({"jpg"}) == ETPathFilter::suffix({"JPG"}));
    EXPECT_TRUE(ETPathFilter::suffix({"jpg"}) == ETPathFilter::suffix({"jpg"}));
}
