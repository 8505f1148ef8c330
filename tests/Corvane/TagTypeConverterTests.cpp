/*
 * Checks that the tag types map to the right kind of value converter and that the converters apply
 * the rules of their type. The first test walks a table from converter kind to raw type names,
 * then goes through the full list of types to confirm that the table leaves none out. The second
 * converts sample texts, covering sign, decimal comma and refusal.
 */
#include "ConverterKind.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagType+CV.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

TEST(TagTypeConverter, EveryTypeGetsItsConverter) {
    const std::map<std::string, std::vector<std::string>> expected{
        {"string",
         {"string", "pstring", "longstring", "digits", "lang-alt", "var_string", "var_ustr32", "var_pstr32",
          "image_b64"}},
        {"sdouble", {"float", "double", "real", "rational", "rational32s", "rational64s"}},
        {"udouble", {"rational32u", "rational64u", "speed"}},
        {"sint", {"int8s", "int16s", "int32s", "int64s", "integer", "fixed16s", "fixed32s"}},
        {"uint", {"int8u", "int16u", "int16urev", "int32u", "int32urev", "int64u", "fixed32u", "var_int16u"}},
        {"date yyyy:MM:dd HH:mm:ss", {"date", "datetime"}},
        {"date yyyy:MM:dd HH:mm:ssZZZZZ", {"datetimez"}},
        {"date yyyy:MM:dd", {"partialdate", "digitsdate"}},
        {"date HH:mm:ss", {"partialtime", "digitstime"}},
        {"bool", {"boolean"}},
        {"country", {"country3166a3"}},
        {"none",
         {"unknown", "note", "imagedata", "var_ue7", "extended", "binary", "struct", "vt_filetime", "utf8", "unsigned",
          "signed", "unicode", "guid", "resize"}},
    };
    // Collects the types checked from the table, so that a newly added type fails the test until
    // it is given an expected kind.
    std::set<std::string> covered;
    for (const auto& [kind, types] : expected)
        for (const auto& text : types) {
            SCOPED_TRACE(text);
            const auto type = TagTypeFromRaw(text);
            // The type is dereferenced below, so a name that does not resolve has to stop the test
            // here.
            ASSERT_TRUE(type);
            EXPECT_EQ(testsupport::converterKind(*converter(*type)), kind);
            covered.insert(text);
        }
    for (TagType type : TagTypeAllCases())
        EXPECT_TRUE(covered.count(std::string(rawValue(type)))) << rawValue(type);
}

TEST(TagTypeConverter, ConvertersBehaveAsTheirTypeAndAreFresh) {
    // Speed is an unsigned decimal, so a negative number is refused with no value.
    EXPECT_EQ(converter(TagType::speed)->stringValueFromStringValue("-1.5"), std::nullopt);
    // A comma is accepted as the decimal separator, and the result is written with a point and
    // eight decimals.
    EXPECT_EQ(converter(TagType::speed)->stringValueFromStringValue("1,5"), "1.50000000");
    EXPECT_EQ(converter(TagType::rational64s)->stringValueFromStringValue("-1.5"), "-1.50000000");
    EXPECT_EQ(converter(TagType::fixed32u)->stringValueFromStringValue("-3"), std::nullopt);
    EXPECT_EQ(converter(TagType::fixed32u)->stringValueFromStringValue("3"), "3");
    // Types of kind "none" still get a converter object, but here it refuses plain text.
    EXPECT_EQ(converter(TagType::note)->stringValueFromStringValue("text"), std::nullopt);
    EXPECT_EQ(converter(TagType::lang_alt)->stringValueFromStringValue("Bonjour"), "Bonjour");
    // Two calls return two separate objects. Both results exist during the comparison, so one
    // cannot have taken over the other's address.
    EXPECT_NE(converter(TagType::string), converter(TagType::string));
}

} // namespace
