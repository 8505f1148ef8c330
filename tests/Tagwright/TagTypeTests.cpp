#include "Tagwright/Kit/TagItems/TagType.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <set>

namespace {

std::set<TagType> where(bool (*predicate)(TagType)) {
    std::set<TagType> result;
    for (const auto type : TagTypeAllCases())
        if (predicate(type))
            result.insert(type);
    return result;
}

} // namespace

TEST(TagType, RawValuesAndConstantNames) {
    const auto& all = TagTypeAllCases();
    ASSERT_EQ(all.size(), 56u);
    EXPECT_EQ(all.front(), TagType::unknown);
    EXPECT_EQ(all.back(), TagType::image_b64);
    std::set<std::string_view> texts;
    for (const auto type : all) {
        EXPECT_EQ(TagTypeFromRaw(rawValue(type)), type);
        EXPECT_LE(rawValue(type).size(), 13u);
        texts.insert(rawValue(type));
    }
    EXPECT_EQ(texts.size(), 56u);
    EXPECT_EQ(rawValue(TagType::lang_alt), "lang-alt");
    EXPECT_EQ(rawValue(TagType::structure), "struct");
    EXPECT_EQ(rawValue(TagType::float_), "float");
    EXPECT_EQ(constantName(TagType::lang_alt), "lang_alt");
    EXPECT_EQ(constantName(TagType::structure), "struct");
    EXPECT_EQ(constantName(TagType::int16u), "int16u");
}

TEST(TagType, TextConstructors) {
    EXPECT_EQ(TagTypeFromRaw("lang-alt"), TagType::lang_alt);
    EXPECT_EQ(TagTypeFromRaw("struct"), TagType::structure);
    for (const auto* text : {"lang_alt", "structure", "Int16u", "", "float32"})
        EXPECT_FALSE(TagTypeFromRaw(text)) << text;
    EXPECT_EQ(TagTypeFromText("LANG-ALT"), TagType::lang_alt);
    EXPECT_EQ(TagTypeFromText("STRUCT"), TagType::structure);
    EXPECT_EQ(TagTypeFromText("Rational64U"), TagType::rational64u);
    // The Kelvin sign lower-cases to "k".
    EXPECT_EQ(TagTypeFromText("un\u212Anown"), TagType::unknown);
    EXPECT_FALSE(TagTypeFromText(" string"));
    EXPECT_FALSE(TagTypeFromText("string "));
}

TEST(TagType, JSON) {
    EXPECT_EQ(nlohmann::json(TagType::structure).dump(), "\"struct\"");
    EXPECT_EQ(nlohmann::json(TagType::lang_alt).dump(), "\"lang-alt\"");
    EXPECT_EQ(nlohmann::json::parse("\"RATIONAL64U\"").get<TagType>(), TagType::rational64u);
    EXPECT_EQ(nlohmann::json::parse("\"float32\"").get<TagType>(), TagType::unknown);
    EXPECT_EQ(nlohmann::json::parse("\"\"").get<TagType>(), TagType::unknown);
    EXPECT_THROW(nlohmann::json::parse("5").get<TagType>(), nlohmann::json::type_error);
}

TEST(TagType, PredicateSets) {
    using T = TagType;
    EXPECT_EQ(where(isShortString), (std::set<T>{T::string, T::digits, T::lang_alt, T::pstring, T::var_ustr32,
                                                 T::var_pstr32, T::var_string}));
    EXPECT_EQ(where(isLongString), std::set<T>{T::longstring});
    EXPECT_EQ(where(isString).size(), 8u);
    EXPECT_TRUE(isString(T::longstring));
    EXPECT_FALSE(isString(T::note));
    EXPECT_EQ(where(isInteger).size(), 15u);
    EXPECT_EQ(where(isFloat), (std::set<T>{T::real, T::float_, T::double_, T::rational, T::rational32u, T::rational32s,
                                           T::rational64u, T::rational64s, T::speed}));
    EXPECT_EQ(where(isNumber).size(), 24u);
    for (const auto type : {T::boolean, T::digits, T::var_ue7})
        EXPECT_FALSE(isNumber(type));
    for (const auto type : {T::fixed16s, T::fixed32u, T::fixed32s}) {
        EXPECT_TRUE(isInteger(type));
        EXPECT_FALSE(isFloat(type));
    }
    EXPECT_EQ(where(isRational).size(), 6u);
    EXPECT_EQ(where(isSigned).size(), 13u);
    for (const auto type : {T::speed, T::rational32u, T::rational64u, T::fixed32u, T::signed_})
        EXPECT_FALSE(isSigned(type));
    EXPECT_TRUE(isSigned(T::rational));
    EXPECT_TRUE(isSigned(T::real));
    EXPECT_EQ(where(allowsFloats).size(), 46u);
    EXPECT_FALSE(allowsFloats(T::int16urev));
    EXPECT_TRUE(allowsFloats(T::int32urev));
    EXPECT_TRUE(allowsFloats(T::var_int16u));
    EXPECT_EQ(where(isDateTime), (std::set<T>{T::date, T::datetime, T::datetimez}));
    EXPECT_EQ(where(isDateTimeOrPartial), (std::set<T>{T::date, T::datetime, T::datetimez, T::partialdate,
                                                       T::digitsdate, T::partialtime, T::digitstime}));
    EXPECT_EQ(where(isImageData), std::set<T>{T::image_b64});
    EXPECT_EQ(where(isForced), (std::set<T>{T::imagedata, T::binary}));
    EXPECT_EQ(where(isSupported).size(), 42u);
    EXPECT_TRUE(isSupported(T::image_b64));
    EXPECT_TRUE(isSupported(T::lang_alt));
    EXPECT_FALSE(isSupported(T::imagedata));
}

TEST(TagType, BoundsKeepTheirStorageKind) {
    using T = TagType;
    struct Case {
        TagType type;
        TagNumberValue minimum, maximum;
    };
    const std::vector<Case> cases{
        {T::int8u, uint8_t{0}, uint8_t{255}},
        {T::int8s, int8_t{-128}, int8_t{127}},
        {T::int16urev, uint16_t{0}, uint16_t{65535}},
        {T::var_int16u, uint16_t{0}, uint16_t{65535}},
        {T::fixed16s, int16_t{-32768}, int16_t{32767}},
        {T::fixed32u, uint32_t{0}, uint32_t{4294967295u}},
        {T::fixed32s, std::numeric_limits<int32_t>::min(), int32_t{2147483647}},
        {T::integer, std::numeric_limits<int64_t>::min(), int32_t{2147483647}},
        {T::int64u, uint64_t{0}, std::numeric_limits<uint64_t>::max()},
        {T::int64s, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()},
        {T::rational32s, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
        {T::rational32u, 0.0, std::numeric_limits<float>::max()},
        {T::rational64s, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
        {T::speed, 0.0, std::numeric_limits<double>::max()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(minimumNumberValue(c.type), c.minimum) << rawValue(c.type);
        EXPECT_EQ(maximumNumberValue(c.type), c.maximum) << rawValue(c.type);
    }
    EXPECT_EQ(std::get<float>(*maximumNumberValue(T::float_)), 3.4028234663852886e38f);
    for (const auto type : {T::string, T::boolean, T::date, T::var_ustr32, T::var_ue7, T::structure}) {
        EXPECT_FALSE(minimumNumberValue(type)) << rawValue(type);
        EXPECT_FALSE(maximumNumberValue(type)) << rawValue(type);
    }
}
