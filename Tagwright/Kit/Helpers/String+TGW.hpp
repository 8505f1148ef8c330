#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers of Tagwright. Texts are UTF-8.

/// The text itself, untrimmed, unless it holds nothing but white space and line breaks (Unicode space separators,
/// tab, U+000A to U+000D, U+0085, U+2028, U+2029); then nothing.
std::optional<std::string> nonBlank(std::string_view text);

/// The line without the line feeds and carriage returns at its end; blanks stay, since a path may end with one.
std::string withoutLineEnd(std::string line);

/// Whether the bytes are well-formed UTF-8.
bool isValidUTF8(std::string_view bytes);

/// The offset of the first ill-formed UTF-8 sequence of the bytes; none for well-formed UTF-8.
std::optional<std::size_t> illFormedUTF8Offset(std::string_view bytes);

/// The bytes with every ill-formed UTF-8 sequence replaced by U+FFFD; valid UTF-8 comes back unchanged.
std::string repairedUTF8(std::string_view bytes);

/// The bytes as text: well-formed UTF-8 sequences as they are, every other byte read as Windows Latin 1.
std::string decodeUTF8OrWindowsLatin1(std::string_view bytes);

/// The bytes read as Mac OS Roman, which gives a character for every byte.
std::string decodeMacOSRoman(std::string_view bytes);

/// The bytes as UTF-8 text when they are valid UTF-8, else read as Mac OS Roman.
std::string decodeUTF8OrMacOSRoman(std::string_view bytes);

/// The text in Unicode canonical composition (NFC).
std::string precomposed(std::string_view text);

/// The text with the full Unicode upper-case mapping, independent of the user's locale.
std::string uppercased(std::string_view text);

/// For each match of an ICU pattern in the text, in order, the texts of its capture groups; a group that took no
/// part in the match is left out. A pattern that does not compile prints "invalid regex: " and the error on
/// standard output and matches nothing. With `dotMatchesLineBreaks`, "." also matches line terminators.
std::vector<std::vector<std::string>> captureMatches(std::string_view text, const std::string& pattern,
                                                     bool dotMatchesLineBreaks = false);
