/*
 * Checks Base64 encoding and decoding against known pairs, by round trips and with malformed text.
 * Decoding returns an optional, empty when the text is refused.
 */
#include "Platform/Base64.hpp"

#include <gtest/gtest.h>

using platform::decodeBase64;
using platform::encodeBase64;

TEST(Base64, KnownVectorsBothWays) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& [bytes, encoded] : vectors) {
        EXPECT_EQ(encodeBase64(bytes), encoded);
        EXPECT_EQ(decodeBase64(encoded), bytes);
    }
}

TEST(Base64, EveryByteSurvives) {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    // The lengths run 0, 37, 74 up to 222. As 37 leaves 1 when divided by 3, they go through all
    // three padding cases in turn.
    for (std::size_t length = 0; length <= bytes.size(); length += 37)
        EXPECT_EQ(decodeBase64(encodeBase64(bytes.substr(0, length))), bytes.substr(0, length));
    EXPECT_EQ(decodeBase64("Zg"), "f"); // padding may be left out
}

TEST(Base64, RefusesWhatIsNotBase64) {
    // "Zh==" has the right shape but leaves a set bit beyond its one byte, where "Zg==" leaves
    // zeros.
    for (const char* text : {"Z", "Zg=", "Zg===", "Z===", "Zm9v YmFy", "Zm9v\n", "Zm=v", "Zh==", "Zm9-", "====", "é"})
        EXPECT_FALSE(decodeBase64(text).has_value()) << text;
}
