/*
 * Collects text runs in a body, each as an RTF group of its own, so that font, bold and size end
 * at its closing brace. The header and font table are put around the body only when the document
 * is asked for, so runs can still be added afterwards.
 */
#include "Corvane/Kit/Sources/Comparison/TagComparatorRTFText.hpp"

#include "Corvane/Kit/Sources/Helpers/ICUText.hpp"

#include <cstdint>

namespace {

void appendEscaped(std::string& rtf, std::string_view text) {
    const icu::UnicodeString units = ICUText::unicode(text);
    for (int32_t i = 0; i < units.length(); ++i) {
        const char16_t unit = units.charAt(i);
        switch (unit) {
        case u'\\':
        case u'{':
        case u'}':
            rtf += '\\';
            rtf += static_cast<char>(unit);
            break;
        case u'\r':
            // The carriage return of a CR LF pair writes nothing, as the line feed after it writes
            // the one paragraph break.
            if (i + 1 < units.length() && units.charAt(i + 1) == u'\n')
                break;
            [[fallthrough]];
        case u'\n':
            rtf += "\\par\n";
            break;
        case u'\t':
            rtf += "\\tab ";
            break;
        default:
            if (unit >= 0x20 && unit < 0x7F)
                rtf += static_cast<char>(unit);
            else
                rtf += "\\u" + std::to_string(static_cast<int16_t>(unit)) + "?";
        }
    }
}

} // namespace

void TagComparatorRTFText::append(std::string_view text, Font font, int pointSize) {
    body_ += font == Font::menloBold ? "{\\f1\\b" : "{\\f0";
    // RTF counts font sizes in half points, so 12 becomes \fs24.
    body_ += "\\fs" + std::to_string(pointSize * 2) + " ";
    appendEscaped(body_, text);
    body_ += "}";
}

std::string TagComparatorRTFText::rtf() const {
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
           "{\\fonttbl{\\f0\\fmodern\\fcharset0 Menlo;}{\\f1\\fmodern\\fcharset0 Menlo-Bold;}}\n"
           "\\pard\\plain\n" +
           body_ + "\n}\n";
}
