#pragma once

#include "Tagwright/Kit/ExifTool/ETLanguage.hpp"

#include <string>

// How the tool's output languages are shown to the user, and the user's choice of one, kept in the framework's user
// defaults (`KitSettings::userDefaults()`).

/// The language itself; for `local`, the language whose raw value is the localised text of "LanguageLocalValue",
/// or `english` when that text names none.
ETLanguage equivalentLanguage(ETLanguage language);
/// The native name of `equivalentLanguage` in the equivalence table; "Untitled" when the table has none.
std::string name(ETLanguage language);
/// The localised text of "Language" followed by the raw value ("LanguageGerman").
std::string localizedName(ETLanguage language);
/// `localizedName`, " (", `name`, ")".
std::string title(ETLanguage language);

/// The user-defaults key of the user's language, "LUKUserLanguage" until changed.
std::string ETLanguageUserLanguageKey();
/// Values stored under an earlier key are no longer read.
void ETLanguageSetUserLanguageKey(std::string key);

/// "LUKUserLanguageWillChangeNotification".
const std::string& ETLanguageWillChangeUserLangageNotification();
/// "LUKUserLanguageDidChangeNotification".
const std::string& ETLanguageDidChangeUserLangageNotification();

/// The stored language; `local` when nothing is stored or the text is no raw value (case counts).
ETLanguage ETLanguageUserLanguage();
/// Posts the will-change notification, stores the raw value (also when unchanged), posts the did-change one;
/// both synchronously on the calling thread, to the default centre, without sender or user info.
void ETLanguageSetUserLanguage(ETLanguage language);
