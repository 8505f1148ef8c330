#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The language in which the tool prints descriptions and converted values ("-lang"). The raw values are stored in
/// user settings and do not change.
enum class ETLanguage {
    local,
    czech,
    chineseCN,
    chineseTW,
    dutch,
    english,
    french,
    german,
    italian,
    japanese,
    korean,
    polish,
    russian,
    spanish,
    swedish,
    turkish,
};

/// A language's native name, its code for the tool and its localisation folder code.
struct ETLanguageEntry {
    std::string name;
    std::string etName;
    std::string lproj;
};

std::string rawValue(ETLanguage language);
std::optional<ETLanguage> ETLanguageFromRaw(std::string_view text);

/// The tool code of the language; "en" for `local`.
std::string exifToolValue(ETLanguage language);
/// The localisation folder code of the language; the raw value for `local`.
std::string lprojValue(ETLanguage language);
/// The language whose tool code is exactly the text; never `local`.
std::optional<ETLanguage> ETLanguageFromExifToolValue(std::string_view code);

/// Every language but `local` with its entry.
const std::map<ETLanguage, ETLanguageEntry>& ETLanguageEquivalenceTable();
/// The languages of the table, in raw-value order.
const std::vector<ETLanguage>& ETLanguageAllBasic();
/// `local`, then every basic language.
const std::vector<ETLanguage>& ETLanguageAllCases();

/// Languages order by their raw values.
bool operator<(ETLanguage lhs, ETLanguage rhs);
bool operator<=(ETLanguage lhs, ETLanguage rhs);
bool operator>(ETLanguage lhs, ETLanguage rhs);
bool operator>=(ETLanguage lhs, ETLanguage rhs);
