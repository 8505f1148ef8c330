/*
 * Tells from a block's raw declaration whether a text survives being written into the block.
 * holds() chooses among four tests: UTF-8 takes everything, no declaration asks ICU's windows-1252
 * converter, ISO 8859-1 checks ranges of code points, and other sets are held to ASCII.
 * Declarations are compared whole, so one with extra bytes counts as another set.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETIPTCCharacterSet.hpp"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>

namespace {

constexpr std::string_view utf8Marker = "\x1b%G";
// ISO 8859-1 designated as one of the four graphic sets.
constexpr std::array<std::string_view, 4> latin1Markers = {"\x1b,A", "\x1b-A", "\x1b.A", "\x1b/A"};

icu::UnicodeString iptcCharacters(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

template <class Test> bool everyIPTCCharacter(const icu::UnicodeString& text, Test test) {
    // Steps by code point, as a character above U+FFFF takes two UTF-16 units and must be tested
    // as one.
    for (int32_t index = 0; index < text.length(); index = text.moveIndex32(index, 1))
        if (!test(text.char32At(index)))
            return false;
    return true;
}

/// Whether every character has a byte in Windows Latin 1, the set the tool writes when none is declared.
bool isWindowsLatin1(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open("windows-1252", &status), ucnv_close);
    if (U_FAILURE(status))
        return false;
    // ICU's default callback writes a substitute and reports success; stopping instead makes a
    // character without a byte show up as a failed status.
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    // The set needs one byte per character, so this buffer cannot run short and be mistaken for an
    // unmappable character.
    std::string bytes(static_cast<size_t>(text.length()) * 2 + 1, '\0');
    ucnv_fromUChars(converter.get(), bytes.data(), static_cast<int32_t>(bytes.size()), text.getBuffer(), text.length(),
                    &status);
    return U_SUCCESS(status);
}

} // namespace

ETIPTCCharacterSet::ETIPTCCharacterSet(std::optional<std::string> declared)
    : declared_(std::move(declared)) {}

bool ETIPTCCharacterSet::isUTF8() const {
    return declared_ == utf8Marker;
}

bool ETIPTCCharacterSet::isReadByTool() const {
    if (!declared_ || isUTF8())
        return true;
    for (const auto marker : latin1Markers)
        if (*declared_ == marker)
            return true;
    return false;
}

bool ETIPTCCharacterSet::holds(std::string_view text) const {
    if (isUTF8())
        return true;
    const auto characters = iptcCharacters(text);
    if (!declared_)
        return isWindowsLatin1(characters);
    // Leaves out 0x80 to 0x9F, where Windows Latin 1 and ISO 8859-1 differ: U+00E9 passes, but the
    // euro sign U+20AC, which Windows stores as byte 0x80, does not.
    if (isReadByTool())
        return everyIPTCCharacter(characters, [](UChar32 c) { return c < 0x80 || (c >= 0xA0 && c <= 0xFF); });
    return everyIPTCCharacter(characters, [](UChar32 c) { return c < 0x80; });
}

std::string ETIPTCCharacterSet::name() const {
    if (!declared_)
        return "Latin 1";
    std::string printed;
    for (const char byte : *declared_) {
        if (!printed.empty())
            printed += ' ';
        printed += byte == '\x1b' ? std::string("ESC") : std::string(1, byte);
    }
    return printed;
}
