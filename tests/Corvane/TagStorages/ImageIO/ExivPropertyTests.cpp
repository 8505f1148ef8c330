/*
 * Builds an exiv2 key object from each non-empty entry of the property table, choosing the key
 * class by prefix, since exiv2 refuses unknown names by throwing.
 */
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivProperty.hpp"

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

#include <string>

namespace {

// Every key of the table names a tag that exiv2 knows, so no property is silently dropped.
TEST(ExivPropertyTests, everyKeyIsKnownToExiv2) {
    for (const auto& property : ExivProperties()) {
        const std::string key(property.exivKey);
        if (key.empty())
            continue;
        if (key.rfind("Iptc.", 0) == 0) {
            EXPECT_NO_THROW(Exiv2::IptcKey{key}) << key;
        } else if (key.rfind("Xmp.", 0) == 0) {
            auto path = key;
            // XmpKey gets a concrete first element for each "[]" mark. The loop ends because "[1]"
            // doesn't contain "[]".
            for (auto mark = path.find("[]"); mark != std::string::npos; mark = path.find("[]"))
                path.replace(mark, 2, "[1]");
            EXPECT_NO_THROW(Exiv2::XmpKey{path}) << key;
        } else {
            try {
                const Exiv2::ExifKey exifKey{key};
                // The key must also come back spelled exactly as the table has it.
                EXPECT_EQ(exifKey.key(), key);
            } catch (const Exiv2::AnyError&) {
                ADD_FAILURE() << key;
            }
        }
    }
}

} // namespace
