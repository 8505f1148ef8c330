/*
 * Maps each interface language to its raw name, its own name, the tool's code and its folder code,
 * and back from the first and third. Two tables carry this: an array indexed by enum value for raw
 * names, and a map for the rest, which has no entry for `local`. The comparison operators work on
 * the raw names, and the language lists take their order from them.
 */
#include "Tagwright/Kit/ExifTool/ETLanguage.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// `rawValue` and `operator<` use the enum's value as the index and do not look at the first
// member, so the order here must follow the enum. Being constexpr, the array is ready even when a
// comparison runs during static initialisation.
constexpr std::array<std::pair<ETLanguage, const char*>, 16> languageRawValues{{
    {ETLanguage::local, "Local"},
    {ETLanguage::czech, "Czech"},
    {ETLanguage::chineseCN, "ChineseCN"},
    {ETLanguage::chineseTW, "ChineseTW"},
    {ETLanguage::dutch, "Dutch"},
    {ETLanguage::english, "English"},
    {ETLanguage::french, "French"},
    {ETLanguage::german, "German"},
    {ETLanguage::italian, "Italian"},
    {ETLanguage::japanese, "Japanese"},
    {ETLanguage::korean, "Korean"},
    {ETLanguage::polish, "Polish"},
    {ETLanguage::russian, "Russian"},
    {ETLanguage::spanish, "Spanish"},
    {ETLanguage::swedish, "Swedish"},
    {ETLanguage::turkish, "Turkish"},
}};

} // namespace

std::string rawValue(ETLanguage language) {
    return languageRawValues[static_cast<size_t>(language)].second;
}

std::optional<ETLanguage> ETLanguageFromRaw(std::string_view text) {
    for (const auto& [language, raw] : languageRawValues)
        if (text == raw)
            return language;
    return std::nullopt;
}

const std::map<ETLanguage, ETLanguageEntry>& ETLanguageEquivalenceTable() {
    // The two codes of an entry are the same except for Chinese, where the tool's "zh_cn" stands
    // beside "zh-Hans" and "zh_tw" beside "zh-Hant". A language added here also appears in both
    // lists below.
    static const std::map<ETLanguage, ETLanguageEntry> table{
        {ETLanguage::czech, {"\u010Ce\u0161tina", "cs", "cs"}},
        {ETLanguage::chineseCN, {"\u7B80\u4F53\u4E2D\u6587", "zh_cn", "zh-Hans"}},
        {ETLanguage::chineseTW, {"\u7E41\u9AD4\u4E2D\u6587", "zh_tw", "zh-Hant"}},
        {ETLanguage::dutch, {"Nederlands", "nl", "nl"}},
        {ETLanguage::english, {"English", "en", "en"}},
        {ETLanguage::french, {"Fran\u00E7ais", "fr", "fr"}},
        {ETLanguage::german, {"Deutsch", "de", "de"}},
        {ETLanguage::italian, {"Italiano", "it", "it"}},
        {ETLanguage::japanese, {"\u65E5\u672C\u8A9E", "ja", "ja"}},
        {ETLanguage::korean, {"\uD55C\uAD6D\uC5B4", "ko", "ko"}},
        {ETLanguage::polish, {"Polski", "pl", "pl"}},
        {ETLanguage::russian, {"\u0420\u0443\u0441\u0441\u043A\u0438\u0439", "ru", "ru"}},
        {ETLanguage::spanish, {"Espa\u00F1ol", "es", "es"}},
        {ETLanguage::swedish, {"Svenska", "sv", "sv"}},
        {ETLanguage::turkish, {"T\u00FCrk\u00E7e", "tr", "tr"}},
    };
    return table;
}

std::string exifToolValue(ETLanguage language) {
    const auto& table = ETLanguageEquivalenceTable();
    const auto entry = table.find(language);
    // `local` has no entry and so asks the tool for English.
    return entry == table.end() ? "en" : entry->second.etName;
}

std::string lprojValue(ETLanguage language) {
    const auto& table = ETLanguageEquivalenceTable();
    const auto entry = table.find(language);
    // For `local` this gives the raw name "Local", not a language code.
    return entry == table.end() ? rawValue(language) : entry->second.lproj;
}

// Compares exactly, so "de" finds German and "DE" nothing. `local` does not survive the way there
// and back: its value "en" comes back as `english`.
std::optional<ETLanguage> ETLanguageFromExifToolValue(std::string_view code) {
    for (const auto& [language, entry] : ETLanguageEquivalenceTable())
        if (entry.etName == code)
            return language;
    return std::nullopt;
}

const std::vector<ETLanguage>& ETLanguageAllBasic() {
    static const std::vector<ETLanguage> languages = [] {
        std::vector<ETLanguage> keys;
        for (const auto& entry : ETLanguageEquivalenceTable())
            keys.push_back(entry.first);
        // Sorts by raw name, which puts both Chinese entries before Czech although the raw name
        // array begins with Czech.
        std::stable_sort(keys.begin(), keys.end(), [](ETLanguage a, ETLanguage b) { return a < b; });
        return keys;
    }();
    return languages;
}

const std::vector<ETLanguage>& ETLanguageAllCases() {
    static const std::vector<ETLanguage> languages = [] {
        // `local` is put in front after the sorting; sorted with the others, "Local" would fall
        // between "Korean" and "Polish".
        std::vector<ETLanguage> all{ETLanguage::local};
        const auto& basic = ETLanguageAllBasic();
        all.insert(all.end(), basic.begin(), basic.end());
        return all;
    }();
    return languages;
}

bool operator<(ETLanguage lhs, ETLanguage rhs) {
    // The views make this compare the characters; comparing the bare pointers would order by
    // address.
    return std::string_view(languageRawValues[static_cast<size_t>(lhs)].second) <
           std::string_view(languageRawValues[static_cast<size_t>(rhs)].second);
}

bool operator<=(ETLanguage lhs, ETLanguage rhs) {
    // Equality of the enum values agrees with the name order because no two languages share a raw
    // name.
    return lhs == rhs || lhs < rhs;
}

bool operator>(ETLanguage lhs, ETLanguage rhs) {
    return rhs < lhs;
}

bool operator>=(ETLanguage lhs, ETLanguage rhs) {
    return lhs == rhs || rhs < lhs;
}
