#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The character set in which the tool reads and writes text values ("-charset"); the raw value is the tool's name.
enum class ETCharset {
    utf8,
    utf16,
    ucs2,
    ucs4,
    arabic,
    baltic,
    cyrillic,
    greek,
    hebrew,
    jis,
    latin,
    latin2,
    dosLatinUS,
    dosLatin1,
    dosCyrillic,
    macArabic,
    macChineseCN,
    macChineseTW,
    macCroatian,
    macCyrillic,
    macGreek,
    macBrew,
    macIceland,
    macJapanese,
    macKorean,
    macLatin2,
    macRSymbol,
    macRoman,
    macRomanian,
    macThai,
    macTurkish,
    pdfDoc,
    rSymbol,
    shiftJIS,
    symbol,
    thai,
    turkish,
    vietnam,
};

std::string rawValue(ETCharset charset);
/// The character set with exactly this raw value, letter case included.
std::optional<ETCharset> ETCharsetFromRaw(std::string_view text);
const std::vector<ETCharset>& ETCharsetAllCases();

/// Stored as its raw value; read back ignoring letter case, an unknown name being `utf8`. Reading anything but a
/// JSON string throws the JSON library's type error.
void to_json(nlohmann::json& json, ETCharset charset);
void from_json(const nlohmann::json& json, ETCharset& charset);
