/*
 * Pins down how the value converters turn tool texts, typed values, CSV cells and JSON into one
 * another. Three degrees of strictness run through the tests: the normalised text, which fails on
 * what the type cannot hold; the kept text, which leaves the tool's own notation alone; and the
 * original text, which preserves what a file held. An absent result stands for a refused value, as
 * distinct from an empty text. Array converters wrap an element converter and add splitting,
 * joining and escaping. Most checks are tables of input and expected result.
 */
#include "Corvane/Kit/Sources/Converters/ArrayValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/BoolValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/CountryValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/DateTimeValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/NoneValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/SIntValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/StringValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/UDoubleValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/UIntValueConverter.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/ScopedProcessLocale.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using Texts = std::vector<std::pair<OptionalText, OptionalText>>;

// Each tool text with the normalised tool text the converter makes of it (none: it cannot read it).
void expectNormalised(const ValueConverter& converter, const Texts& cases) {
    // The input is printed on failure, since the rows of a table otherwise share one line number.
    for (const auto& [input, normalised] : cases)
        EXPECT_EQ(converter.stringValueFromStringValue(input), normalised) << input.value_or("(none)");
}

// Builds a list of text values from plain literals, to stand for a tag with several entries.
NativeValueList textValues(std::initializer_list<const char*> values) {
    NativeValueList list;
    for (const char* v : values)
        list.emplace_back(v);
    return list;
}

} // namespace

TEST(ValueConverter, IntegersReadEveryNumberFormAndKeepAll64Bits) {
    const SIntValueConverter s;
    // A blank joins digits only as a thousands separator: "1 234" is 1234, but "1 2345" and "8 8
    // 8" could be several numbers and are refused. A fraction of zero is accepted, so "12.0" and
    // "1.2e1" are 12. The row 9007199254740993 is 2^53 + 1, which a double cannot hold, so it
    // proves that whole numbers are not read through one. The limits of the signed 64-bit range
    // pass, and one beyond the upper limit is refused, not wrapped.
    expectNormalised(s, {{"12", "12"},
                         {"12.0", "12"},
                         {"+12", "12"},
                         {"1.2e1", "12"},
                         {"1 234", "1234"},
                         {"1\t234", "1234"},
                         {" 12 ", "12"},
                         {"12 345 678", "12345678"},
                         // Blanks that group no thousands join no numbers.
                         {"100 0", std::nullopt},
                         {"8 8 8", std::nullopt},
                         {"2015 1511", std::nullopt},
                         {"1 2345", std::nullopt},
                         {"- 5", std::nullopt},
                         {"0012", "12"},
                         {"-7", "-7"},
                         {"12.5", std::nullopt},
                         {"1,5", std::nullopt},
                         {"\n12", std::nullopt},
                         {"", std::nullopt},
                         {std::nullopt, std::nullopt},
                         {"abc", std::nullopt},
                         {"9223372036854775807", "9223372036854775807"},
                         {"-9223372036854775808", "-9223372036854775808"},
                         {"9223372036854775808", std::nullopt},
                         {"9007199254740993", "9007199254740993"},
                         {"1e300", std::nullopt},
                         {"inf", std::nullopt}});
    // A typed decimal is cut toward zero, whereas the text "12.5" above is refused.
    EXPECT_EQ(s.stringValueFromNativeValue(NativeValue(2.9)), "2");
    EXPECT_EQ(s.stringValueFromNativeValue(NativeValue(-2.9)), "-2");
    EXPECT_EQ(s.stringValueFromNativeValue(NativeValue(true)), "1");
    EXPECT_EQ(s.stringValueFromNativeValue(NativeValue(std::nan(""))), std::nullopt);
    // The largest unsigned value does not fit the signed type and gives nothing; a plain cast
    // would have made it -1.
    EXPECT_EQ(s.stringValueFromNativeValue(NativeValue(uint64_t{18446744073709551615u})), std::nullopt);
    EXPECT_EQ(s.formattedValueFromStringValue("0012"), "12");
    EXPECT_EQ(s.formattedValueFromStringValue("1,5"), std::nullopt);
    // The tool gets a JSON number, not the string "12".
    EXPECT_EQ(s.exifToolValueFromStringValue("0012"), nlohmann::json(12));
    EXPECT_EQ(s.exifToolValueFromStringValue("1,5"), std::nullopt);
    EXPECT_EQ(s.objectValueFromStringValue("7"), NativeValue(7));

    const UIntValueConverter u;
    // The unsigned converter refuses negatives but takes "-0", which is zero. Its upper limit is
    // 2^64 - 1, and one more is refused.
    expectNormalised(u, {{"-3", std::nullopt},
                         {"-0", "0"},
                         {"18446744073709551615", "18446744073709551615"},
                         {"18446744073709551616", std::nullopt},
                         {"12.0", "12"}});
    EXPECT_EQ(u.formattedValueFromStringValue("-3"), std::nullopt);
    EXPECT_EQ(u.exifToolValueFromStringValue("18446744073709551615"), nlohmann::json(18446744073709551615u));
    // The JSON library compares an integer with a double by converting the integer, so the
    // equality above would also hold for a rounded double; the printed digits tell the two apart.
    EXPECT_EQ(u.exifToolValueFromStringValue("18446744073709551615")->dump(), "18446744073709551615");
    EXPECT_EQ(u.stringValueFromNativeValue(NativeValue(-1)), std::nullopt);
}

// The tool converts some values stored as integers into decimals (Olympus MaxAperture 2.77908387134151): every form
// that carries a text keeps such a decimal as it stands, and the tool takes it back.
TEST(ValueConverter, IntegersCarryTheToolsConvertedDecimalsAsTheyStand) {
    const SIntValueConverter s;
    const UIntValueConverter u;
    // The casts give both pointers one common type, which the braced list needs.
    for (const ValueConverter* converter :
         {static_cast<const ValueConverter*>(&s), static_cast<const ValueConverter*>(&u)})
        for (const std::string decimal : {"2.77908387134151", "12.5", "3.6e-10"}) {
            EXPECT_EQ(converter->keptStringValueFromStringValue(decimal), decimal);
            EXPECT_EQ(converter->formattedValueFromStringValue(decimal), decimal);
            EXPECT_EQ(converter->csvValueFromNativeValue(NativeValue(decimal)), decimal);
            // In JSON the decimal is a number, not a quoted text.
            EXPECT_EQ(converter->jsonValueFromNativeValue(NativeValue(decimal)), nlohmann::json(std::stod(decimal)));
            EXPECT_EQ(converter->exifToolValueFromStringValue(decimal), nlohmann::json(std::stod(decimal)));
            // The strict conversion still refuses the decimal, so code that needs a real integer
            // must use this form and not the kept one.
            EXPECT_EQ(converter->stringValueFromStringValue(decimal), std::nullopt) << "no integer";
        }
    EXPECT_EQ(s.jsonValueFromNativeValue(NativeValue(std::string("2.77908387134151")))->dump(), "2.77908387134151");
    // The kept form is not a blind copy: a text that is an integer in another notation is
    // normalised, and "2,5" is refused because the tool does not write its numbers with a comma.
    EXPECT_EQ(s.keptStringValueFromStringValue("12.0"), "12");
    EXPECT_EQ(s.keptStringValueFromStringValue("2,5"), std::nullopt);
    EXPECT_EQ(s.csvValueFromNativeValue(NativeValue(std::string("0012"))), "12");
}

TEST(ValueConverter, FloatsWriteEightDecimalsWithAPoint) {
    const SDoubleValueConverter s;
    const UDoubleValueConverter u;
    // A comma counts as the decimal sign, so "2,8" is 2.8, but a comma and a point together are
    // ambiguous and refused. Blanks group thousands before the decimal sign alone: "1 234.5"
    // reads, while "0.4713 1" and "1 23.5" do not. Hexadecimal floats are read too: 0x1p-2 is 1 ×
    // 2^-2 = 0.25.
    expectNormalised(s, {{"2.8", "2.80000000"},
                         {"2,8", "2.80000000"},
                         {"1 234,5", "1234.50000000"},
                         {"1 234.5", "1234.50000000"},
                         {"1,234.5", std::nullopt},
                         {"0.4713 1", std::nullopt},
                         {"1 234.5 6", std::nullopt},
                         {"1 23.5", std::nullopt},
                         {"-1", "-1.00000000"},
                         {"0x1p-2", "0.25000000"},
                         {"", std::nullopt}});
    EXPECT_EQ(s.formattedValueFromStringValue("2.8"), "2.80000000");
    // NaN equals nothing, itself included, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(*s.typedValueFromStringValue("nan")));
    // The unsigned type refuses NaN as well as negatives, while the signed one accepts it as a
    // value.
    EXPECT_EQ(u.typedValueFromStringValue("nan"), std::nullopt);
    EXPECT_EQ(u.typedValueFromStringValue("-1"), std::nullopt);
    // Negative zero is not below zero and passes. The comparison does not look at the sign, as 0.0
    // equals -0.0.
    EXPECT_EQ(u.typedValueFromStringValue("-0"), -0.0);
    EXPECT_EQ(s.exifToolValueFromStringValue("2.5"), nlohmann::json(2.5));
    // JSON has no notation for infinity, so there is nothing to hand to the tool.
    EXPECT_EQ(s.exifToolValueFromStringValue("inf"), std::nullopt);
    EXPECT_EQ(s.stringValueFromNativeValue(NativeValue(true)), "1.00000000");
}

TEST(ValueConverter, ToolTextsStayInTheCLocale) {
    // Under this locale the C library prints 2.8 with a comma and stops reading "2.8" at the
    // point. Conversions that followed it would write texts the tool cannot take.
    testsupport::ScopedEnvironment environment("LC_ALL", "de_DE.UTF-8");
    const ScopedProcessLocale processLocale("de_DE.UTF-8");
    ASSERT_TRUE(processLocale.ok());
    const SDoubleValueConverter s;
    EXPECT_EQ(s.stringValueFromStringValue("2.8"), "2.80000000");
    EXPECT_EQ(s.stringValueFromStringValue("2,8"), "2.80000000");
    // The printed form is checked, since a value cut to 45 or written with a comma would show
    // there.
    EXPECT_EQ(s.exifToolValueFromStringValue("45.5")->dump(), "45.5");
    EXPECT_EQ(SIntValueConverter().stringValueFromStringValue("1.2e1"), "12");
    EXPECT_EQ(StringValueConverter().stringValueFromNativeValue(NativeValue(2.5)), "2.5");
}

TEST(ValueConverter, BooleansTextsNoneAndCountries) {
    const BoolValueConverter b;
    // Case matters: "Y" and "y" are both taken, but "YES" and "TRUE" below are not, and neither is
    // a text of another number such as "2".
    for (const char* yes : {"Yes", "1", "true", "Y", "y"})
        EXPECT_EQ(b.formattedValueFromStringValue(yes), "true") << yes;
    for (const char* no : {"YES", "2", "", "TRUE"})
        EXPECT_EQ(b.typedValueFromStringValue(no), std::nullopt) << no;
    EXPECT_EQ(b.stringValueFromStringValue("Yes"), "true");
    // A typed number counts as true when it is not zero. NaN is neither true nor false and gives
    // nothing.
    EXPECT_EQ(b.typedValueFromNativeValue(NativeValue(2)), true);
    EXPECT_EQ(b.typedValueFromNativeValue(NativeValue(0.0)), false);
    EXPECT_EQ(b.typedValueFromNativeValue(NativeValue(std::nan(""))), std::nullopt);
    EXPECT_EQ(b.exifToolValueFromStringValue("y"), nlohmann::json(true));
    // The integer helper is stricter than the conversion of a native value above: 2 is true there
    // and nothing here.
    EXPECT_EQ(BoolValueConverter::typedValueFromIntegerValue(2), std::nullopt);
    EXPECT_EQ(BoolValueConverter::typedValueFromDoubleValue(-0.0), false);

    const StringValueConverter t;
    // A list becomes one readable text joined by a comma and a blank; this converter does no
    // escaping, unlike the array converter.
    EXPECT_EQ(t.stringValueFromNativeValue(NativeValue(textValues({"a", "b"}))), "a, b");
    EXPECT_EQ(t.stringValueFromNativeValue(NativeValue(true)), "1");
    EXPECT_EQ(t.stringValueFromNativeValue(NativeValue(12)), "12");
    // A whole double is written without a decimal part, and a boolean as a number.
    EXPECT_EQ(t.stringValueFromNativeValue(NativeValue(2.0)), "2");
    // An empty text is a value for this type and must not turn into an absent one, or a cleared
    // field could not be told from a missing one.
    EXPECT_EQ(t.stringValueFromStringValue(""), "");
    EXPECT_EQ(t.exifToolValueFromStringValue("x"), nlohmann::json("x"));
    EXPECT_EQ(t.objectValueFromStringValue(""), NativeValue(""));

    const NoneValueConverter n;
    // This converter gives nothing in any direction tested here, so a tag that uses it cannot be
    // edited or exported through these calls.
    EXPECT_EQ(n.stringValueFromStringValue("x"), std::nullopt);
    EXPECT_EQ(n.exifToolValueFromStringValue("x"), std::nullopt);
    EXPECT_EQ(n.nativeValueFromStringValue("x"), std::nullopt);
    EXPECT_EQ(n.jsonValueFromNativeValue(NativeValue("x")), std::nullopt);

    const CountryValueConverter c;
    // The two-letter, three-letter and numeric codes all lead to the two-letter code. Names are
    // refused, and so is a code with a leading blank, as nothing is trimmed.
    expectNormalised(c, {{"fr", "FR"}, {"FRA", "FR"}, {"250", "FR"}, {"France", std::nullopt}, {" FR", std::nullopt}});
    EXPECT_EQ(c.formattedValueFromStringValue("fr"), "France (FR, FRA, 250)");
    EXPECT_EQ(c.stringValueFromNativeValue(NativeValue(Country::germany())), "DE");
    // A code that travels keeps its form.
    EXPECT_EQ(c.exifToolValueFromStringValue("COD"), nlohmann::json("COD"));
    EXPECT_EQ(c.keptStringValueFromStringValue("COD"), "COD");
    EXPECT_EQ(c.csvValueFromNativeValue(NativeValue("COD")), "COD");
    // Keeping applies to recognised codes alone; other text is still refused.
    EXPECT_EQ(c.keptStringValueFromStringValue("Congo"), std::nullopt);
}

// IPTC's field of three places takes the three-letter code; XMP's keeps the code it is given.
TEST(ValueConverter, CountryFieldsTakeTheirStandardsForm) {
    // The last two columns are the results for the inputs "gb" and "GBR". The first field
    // lengthens "gb" to "GBR"; the second passes both on as they are.
    const std::tuple<const TagItem*, const char*, const char*> cases[] = {
        {&TagItems::itemIPTCCountry_PrimaryLocationCode(), "GBR", "GBR"},
        {&TagItems::itemXMPCountryCode(), "gb", "GBR"},
    };
    for (const auto& [field, lower, upper] : cases) {
        EXPECT_EQ(converter(*field)->exifToolValueFromStringValue("gb"), nlohmann::json(lower))
            << field->name.key.rawValue;
        EXPECT_EQ(converter(*field)->exifToolValueFromStringValue("GBR"), nlohmann::json(upper))
            << field->name.key.rawValue;
    }
    // A list field applies the same rule to its elements: "fr,de" is split and becomes an array of
    // two three-letter codes.
    EXPECT_EQ(converter(TagItems::itemIPTCContentLocationCode())->exifToolValueFromStringValue("fr,de"),
              nlohmann::json::array({"FRA", "DEU"}));
}

TEST(ValueConverter, CSVCellsAreToolTexts) {
    const std::vector<std::shared_ptr<const ValueConverter>> converters{
        std::make_shared<SIntValueConverter>(),    std::make_shared<UIntValueConverter>(),
        std::make_shared<SDoubleValueConverter>(), std::make_shared<UDoubleValueConverter>(),
        std::make_shared<BoolValueConverter>(),    std::make_shared<StringValueConverter>(),
        std::make_shared<CountryValueConverter>()};
    // The mix includes values that some converters refuse, such as -3 for the unsigned type, so
    // the CSV form must also give nothing where the text form does. Texts like "12.5" or "COD" are
    // left out on purpose of the comparison: there the CSV form keeps the given text and the two
    // differ.
    const std::vector<NativeValue> values{NativeValue(12),
                                          NativeValue(-3),
                                          NativeValue(2.5),
                                          NativeValue(true),
                                          NativeValue("fr"),
                                          NativeValue(textValues({"a"})),
                                          NativeValue(Country::japan())};
    for (const auto& converter : converters)
        for (const auto& value : values)
            EXPECT_EQ(converter->csvValueFromNativeValue(value), converter->stringValueFromNativeValue(value));
}

// A given text stays as it is where the tool takes it so; the converter writes only what must be converted.
TEST(ValueConverter, KeptTextsAreTheToolsOwnNumbers) {
    // Held by shared pointers because the array converter takes its element converter as one.
    const auto number = std::make_shared<SDoubleValueConverter>();
    const auto positive = std::make_shared<UDoubleValueConverter>();
    const auto numbers = std::make_shared<ArrayValueConverter>(number, " ");
    // The tool's own notation stays to the last digit: "0.3333333333" is not cut to eight
    // decimals, and "2.50" keeps its zero. A decimal comma, a leading blank or a hexadecimal
    // number is not in that notation and is rewritten with eight decimals. In an array this is
    // decided per element, so in "24 70 2,8 4" just the third one changes.
    const struct {
        std::shared_ptr<const ValueConverter> converter;
        std::string text;
        OptionalText kept;
    } cases[] = {
        {number, "0.3333333333", "0.3333333333"},
        {number, "-0.3333333333", "-0.3333333333"},
        {number, "2.50", "2.50"},
        {number, "3.6e-10", "3.6e-10"},
        {number, "5", "5"},
        {number, "2,8", "2.80000000"},
        {number, " 2.8", "2.80000000"},
        {number, "0x10", "16.00000000"},
        {number, "1/3", std::nullopt},
        {number, "", std::nullopt},
        {positive, "-0.5", std::nullopt},
        {numbers, "24 70 2.8 4", "24 70 2.8 4"},
        {numbers, "24 70 2,8 4", "24 70 2.80000000 4"},
        {numbers, "a b", std::nullopt},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.converter->keptStringValueFromStringValue(test.text), test.kept) << test.text;
}

TEST(ArrayValueConverter, SplitsConvertsAndJoinsElements) {
    const ArrayValueConverter list(std::make_shared<StringValueConverter>(), ",");
    // Blanks around an element belong to the notation and are trimmed, so joining again gives
    // "a,b,c" without them. The formatted form returns the text as typed.
    EXPECT_EQ(list.nativeValueFromStringValue("a, b ,c"), NativeValue(textValues({"a", "b", "c"})));
    EXPECT_EQ(list.stringValueFromStringValue("a, b ,c"), "a,b,c");
    EXPECT_EQ(list.formattedValueFromStringValue("a, b ,c"), "a, b ,c");
    // The empty element between two commas keeps its place.
    EXPECT_EQ(list.stringValueFromStringValue("a,,b"), "a,,b");
    EXPECT_EQ(list.stringValueFromNativeValue(NativeValue(textValues({"x", "y"}))), "x,y");
    EXPECT_EQ(list.csvValueFromNativeValue(NativeValue(textValues({"x", "y"}))), "x,y");
    // A text given as a native value is taken as already joined and passes unchanged, whereas JSON
    // needs the separate elements and splits it.
    EXPECT_EQ(list.stringValueFromNativeValue(NativeValue("x, y")), "x, y");
    EXPECT_EQ(list.jsonValueFromNativeValue(NativeValue("a, b")), nlohmann::json::parse(R"(["a","b"])"));
    // An empty list is no JSON value at all here, neither an empty array nor an array with an
    // empty text.
    EXPECT_EQ(list.jsonValueFromNativeValue(NativeValue("")), std::nullopt);
    EXPECT_EQ(list.exifToolValueFromStringValue("a , b"), nlohmann::json::parse(R"(["a","b"])"));
    EXPECT_EQ(list.exifToolValueFromStringValue(""), std::nullopt);

    // Elements keep their commas, escape characters and blanks through every form.
    const std::vector<std::string> elements{"Paris, France", "Tower", "back\\slash", "Tower "};
    // A backslash protects a comma, another backslash and a blank at the end of an element.
    // Without the escapes, "Paris, France" would be read back as two elements and the last blank
    // would be trimmed.
    const std::string text = R"(Paris\, France,Tower,back\\slash,Tower\ )";
    const auto json = nlohmann::json(elements);
    EXPECT_EQ(list.stringValueFromNativeValue(NativeValue(elements)), text);
    // Splitting undoes the escapes exactly, so the elements and the text can be converted into
    // each other repeatedly without loss.
    EXPECT_EQ(list.nativeValueFromStringValue(text), NativeValue(elements));
    EXPECT_EQ(list.coreImageValueFromStringValue(text), NativeValue(elements));
    EXPECT_EQ(list.stringValueFromStringValue(text), text);
    EXPECT_EQ(list.csvValueFromNativeValue(NativeValue(text)), text);
    EXPECT_EQ(list.jsonValueFromNativeValue(NativeValue(text)), json);
    EXPECT_EQ(list.exifToolValueFromStringValue(text), json);
    EXPECT_EQ(list.originalValueFromNativeValue(NativeValue(elements)), text);
    // A text read from a file is one element whose comma is part of it, so it gets escaped. This
    // differs from the plain conversion above, which leaves "x, y" alone.
    EXPECT_EQ(list.originalValueFromNativeValue(NativeValue("Paris, France")), "Paris\\, France")
        << "a text read is the list's one element";

    const ArrayValueConverter numbers(std::make_shared<SIntValueConverter>(), " ");
    EXPECT_EQ(numbers.nativeValueFromStringValue("1 2 3"), NativeValue(NativeValueList{1, 2, 3}));
    EXPECT_EQ(numbers.jsonValueFromNativeValue(NativeValue("1 2 3")), nlohmann::json::parse("[1,2,3]"));
    // With a blank as separator, a run of blanks separates once and yields no empty element,
    // unlike two commas in a row.
    EXPECT_EQ(numbers.nativeValueFromStringValue("1  2"), NativeValue(NativeValueList{1, 2}));
    // Splitting into typed values drops what cannot be read, so 3 moves to second place. The kept
    // form refuses such a text as a whole.
    EXPECT_EQ(numbers.nativeValueFromStringValue("1 x 3"), NativeValue(NativeValueList{1, 3}));
    // Numbers separated by blanks go to the tool as one string, while a comma list goes as an
    // array. The elements are normalised on the way: "01" becomes "1".
    EXPECT_EQ(numbers.exifToolValueFromStringValue("01 2"), nlohmann::json("1 2"));
    // An absent text and an empty one are treated alike here: both mean that there are no numbers.
    for (const OptionalText& empty : {OptionalText(), OptionalText("")}) {
        EXPECT_EQ(numbers.nativeValueFromStringValue(empty), std::nullopt);
        EXPECT_EQ(numbers.objectValueFromStringValue(empty), std::nullopt);
        EXPECT_EQ(numbers.stringValueFromStringValue(empty), std::nullopt);
        EXPECT_EQ(numbers.coreImageValueFromStringValue(empty), std::nullopt);
        EXPECT_EQ(numbers.exifToolValueFromStringValue(empty), std::nullopt);
    }
    // The formatted and the native forms do tell them apart: an empty text stays empty, and an
    // absent one stays absent.
    EXPECT_EQ(numbers.formattedValueFromStringValue(""), "");
    EXPECT_EQ(numbers.formattedValueFromStringValue(std::nullopt), std::nullopt);
    EXPECT_EQ(numbers.stringValueFromNativeValue(NativeValue("")), "");
    EXPECT_EQ(numbers.jsonValueFromNativeValue(NativeValue("")), std::nullopt);
    EXPECT_EQ(numbers.stringValueFromNativeValue(std::nullopt), std::nullopt);
}

// A value read from a file keeps the form it was read in, where the converter would cut, merge or drop it; edited
// values still go through the converter (`stringValueFromNativeValue`).
TEST(ValueConverter, OriginalValuesKeepWhatTheFileHolds) {
    const auto sint = std::make_shared<SIntValueConverter>();
    const auto uint = std::make_shared<UIntValueConverter>();
    const auto udouble = std::make_shared<UDoubleValueConverter>();
    const auto country = std::make_shared<CountryValueConverter>();
    const auto boolean = std::make_shared<BoolValueConverter>();
    const auto date = std::make_shared<DateTimeValueConverter>("yyyy:MM:dd HH:mm:ss");
    const auto numbers = std::make_shared<ArrayValueConverter>(sint, " ");
    const auto list = std::make_shared<ArrayValueConverter>(udouble, ",");
    const auto none = std::make_shared<NoneValueConverter>();
    // Each row would lose something in the normal conversion: "2.828" and "n/a" are no integers,
    // three numbers are not one, -1 is not unsigned, and the date format has no place for a
    // fraction or an offset. Decimals are written with up to 15 significant digits, so -1/3 gives
    // "-0.333333333333333" and 2.8 stays "2.8" without padding. The converter that holds nothing
    // still gives nothing.
    const std::vector<std::tuple<std::shared_ptr<const ValueConverter>, OptionalValue, OptionalText>> cases{
        {sint, NativeValue("2.828"), "2.828"},
        {sint, NativeValue("8192 0 0"), "8192 0 0"},
        {sint, NativeValue("n/a"), "n/a"},
        {sint, NativeValue(-1.0 / 3), "-0.333333333333333"},
        {sint, NativeValue(int64_t{12}), "12"},
        {sint, NativeValue(NativeValueList{int64_t{-617}, int64_t{0}, int64_t{617}}), "-617 0 617"},
        {sint, NativeValue(true), "1"},
        {uint, NativeValue(int64_t{-1}), "-1"},
        {udouble, NativeValue(2.8), "2.8"},
        {udouble, NativeValue(3.6e-10), "3.6e-10"},
        {udouble, NativeValue("2.80000000452162"), "2.80000000452162"},
        {country, NativeValue("COD"), "COD"},
        {boolean, NativeValue(false), "false"},
        {date, NativeValue("2021:05:03"), "2021:05:03"},
        {date, NativeValue("2021:05:03 11:11:11.311+01:00"), "2021:05:03 11:11:11.311+01:00"},
        {numbers, NativeValue("-617 0 0 617"), "-617 0 0 617"},
        {numbers, NativeValue(NativeValueList{2.5, int64_t{2}}), "2.5 2"},
        {list, NativeValue(NativeValueList{1.25, -1.0}), "1.25,-1"},
        {list, NativeValue("1.25"), "1.25"},
        {none, NativeValue("text"), std::nullopt},
        {sint, std::nullopt, std::nullopt},
    };
    // Some rows hold no value, so the failure message has to supply a word for them.
    for (const auto& [converter, value, original] : cases)
        EXPECT_EQ(converter->originalValueFromNativeValue(value), original)
            << (value ? value->description() : "(none)");
    EXPECT_EQ(sint->stringValueFromNativeValue(NativeValue("2.828")), std::nullopt) << "an edit is still converted";
    // The same 2.8 that the original form writes as "2.8" gets eight decimals here, so the two
    // forms must not be mixed when looking for changes.
    EXPECT_EQ(udouble->stringValueFromNativeValue(NativeValue(2.8)), "2.80000000");
}

// Numbers of several values given as text (pasted, imported, typed) keep their places: a number the tool gave that
// the element type does not hold (its conversion of a stored integer, a negative of an unsigned matrix) stays, a
// run with something that is no number is refused whole, and a list still drops what it cannot read.
TEST(ValueConverter, NumbersOfSeveralValuesKeepEveryNumberInItsPlace) {
    // The separator decides the rule: with a blank the position of a number carries meaning, as in
    // a matrix, while a comma list is a loose collection.
    const ArrayValueConverter integers(std::make_shared<SIntValueConverter>(), " ");
    const ArrayValueConverter unsignedIntegers(std::make_shared<UIntValueConverter>(), " ");
    const ArrayValueConverter floats(std::make_shared<UDoubleValueConverter>(), " ");
    const ArrayValueConverter list(std::make_shared<UIntValueConverter>(), ",");
    // "1 x 3" is refused because dropping x would move 3 into second place; "1,x,3" may shrink to
    // "1,3". Likewise -128 stays in the unsigned run, but -2 is dropped from the unsigned list.
    // Elements the type can hold are still normalised, so "0012 7" becomes "12 7".
    const std::vector<std::tuple<const ArrayValueConverter*, std::string, OptionalText>> kept{
        {&integers, "0 0.0001220703125 32 0", "0 0.0001220703125 32 0"},
        {&unsignedIntegers, "512 -128 0 -64 512 0", "512 -128 0 -64 512 0"},
        {&floats, "0.002264119004 -0.9 10.0266666666667", "0.002264119004 -0.9 10.0266666666667"},
        {&integers, "1 x 3", std::nullopt},
        {&integers, "0012 7", "12 7"},
        {&list, "1,x,3", "1,3"},
        {&list, "1,-2", "1"},
    };
    for (const auto& [converter, text, expected] : kept)
        EXPECT_EQ(converter->keptStringValueFromStringValue(text), expected) << text;

    // The decimal stays a number among integers, and the array keeps its length.
    EXPECT_EQ(integers.jsonValueFromNativeValue(NativeValue("0 0.0001220703125 32 0")),
              nlohmann::json::parse("[0, 0.0001220703125, 32, 0]"));
    EXPECT_EQ(unsignedIntegers.jsonValueFromNativeValue(NativeValue("512 -128")), nlohmann::json::parse("[512, -128]"));
    // Elements that arrive as separate texts follow the same rule as one joined text, so a decimal
    // among integers is not cut to zero.
    EXPECT_EQ(integers.stringValueFromNativeValue(NativeValue(textValues({"0", "0.0001220703125", "32"}))),
              "0 0.0001220703125 32")
        << "a sidecar's elements";
    // The elements keep their own digits here: no rounding to 0.00226412, and no padding of "1".
    EXPECT_EQ(floats.stringValueFromNativeValue(NativeValue(textValues({"0.002264119004", "1"}))), "0.002264119004 1");
}
