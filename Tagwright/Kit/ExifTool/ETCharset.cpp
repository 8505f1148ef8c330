/*
 * Converts character sets to and from their ExifTool names by position in one table, whose index
 * is the enum's numeric value. The text lookup is exact and can fail, while reading JSON ignores
 * letter case and falls back to UTF-8.
 */
#include "Tagwright/Kit/ExifTool/ETCharset.hpp"

#include "Platform/ASCIIText.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace {

// The order must be that of ETCharset: `macBrew` is value 21 and finds "MacHebrew" at index 21. A
// new case needs its name at the same place and a larger array size; a missing name would leave a
// null pointer at the end.
constexpr std::array<const char*, 38> charsetRawValues{
    "UTF8",        "UTF16",      "UCS2",         "UCS4",         "Arabic",      "Baltic",      "Cyrillic",
    "Greek",       "Hebrew",     "JIS",          "Latin",        "Latin2",      "DOSLatinUS",  "DOSLatin1",
    "DOSCyrillic", "MacArabic",  "MacChineseCN", "MacChineseTW", "MacCroatian", "MacCyrillic", "MacGreek",
    "MacHebrew",   "MacIceland", "MacJapanese",  "MacKorean",    "MacLatin2",   "MacRSymbol",  "MacRoman",
    "MacRomanian", "MacThai",    "MacTurkish",   "PDFDoc",       "RSymbol",     "ShiftJIS",    "Symbol",
    "Thai",        "Turkish",    "Vietnam",
};

} // namespace

std::string rawValue(ETCharset charset) {
    return charsetRawValues[static_cast<size_t>(charset)];
}

std::optional<ETCharset> ETCharsetFromRaw(std::string_view text) {
    for (size_t i = 0; i < charsetRawValues.size(); ++i)
        if (text == charsetRawValues[i])
            return static_cast<ETCharset>(i);
    return std::nullopt;
}

const std::vector<ETCharset>& ETCharsetAllCases() {
    // Built on the first call and then shared, so the returned reference stays valid.
    static const std::vector<ETCharset> all = [] {
        std::vector<ETCharset> cases;
        for (size_t i = 0; i < charsetRawValues.size(); ++i)
            cases.push_back(static_cast<ETCharset>(i));
        return cases;
    }();
    return all;
}

void to_json(nlohmann::json& json, ETCharset charset) {
    json = rawValue(charset);
}

void from_json(const nlohmann::json& json, ETCharset& charset) {
    // Throws for anything but a string before `charset` is touched, so the caller's value survives
    // that failure.
    const auto& text = json.get_ref<const std::string&>();
    charset = ETCharset::utf8;
    for (size_t i = 0; i < charsetRawValues.size(); ++i)
        if (platform::ASCIIText::equalIgnoringCase(text, charsetRawValues[i]))
            charset = static_cast<ETCharset>(i);
}
