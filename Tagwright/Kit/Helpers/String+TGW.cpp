#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

/// ICU sets up its shared data once, behind guards of its own that the thread sanitizer cannot see. Doing it here,
/// under a C++ static guard, orders every later use after it.
void prepareICU() {
    static const bool prepared = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::Normalizer2::getNFCInstance(status);
        icu::UnicodeString("a").toUpper(icu::Locale::getRoot());
        status = U_ZERO_ERROR;
        ucnv_close(ucnv_open("macintosh", &status));
        status = U_ZERO_ERROR;
        ucnv_close(ucnv_open("windows-1252", &status));
        status = U_ZERO_ERROR;
        UParseError parseError{};
        const std::unique_ptr<icu::RegexPattern> pattern(
            icu::RegexPattern::compile(u"^\\s(\\d+)\\w.$", UREGEX_DOTALL, parseError, status));
        if (U_SUCCESS(status)) {
            const icu::UnicodeString subject(u" 1a!");
            const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(subject, status));
            if (U_SUCCESS(status))
                matcher->find(status);
        }
        return u_charType(0x20) == U_SPACE_SEPARATOR;
    }();
    (void)prepared;
}

bool isBlankCodePoint(UChar32 c) {
    return c == 0x09 || (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029 ||
           (c >= 0 && u_charType(c) == U_SPACE_SEPARATOR);
}

icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string utf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

/// Calls `visit(codePoint, offset, length)` for each code point of the text in order, until it returns false; an
/// ill-formed sequence is passed as a negative value. Returns whether every call returned true.
template <class Visit> bool visitCodePoints(std::string_view text, Visit visit) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    size_t offset = 0;
    while (offset < text.size()) {
        const auto window = static_cast<int32_t>(std::min<size_t>(text.size() - offset, 4));
        int32_t i = 0;
        UChar32 c = 0;
        U8_NEXT(bytes + offset, i, window, c);
        if (!visit(c, offset, static_cast<size_t>(i)))
            return false;
        offset += static_cast<size_t>(i);
    }
    return true;
}

/// Whether every code point of the text passes the test; an ill-formed sequence is passed as a negative value.
template <class Test> bool allCodePoints(std::string_view text, Test test) {
    return visitCodePoints(text, [&](UChar32 c, size_t, size_t) { return test(c); });
}

/// The text of bytes in a one-byte character set that ICU names.
std::string decodeSingleBytes(std::string_view bytes, const char* charset) {
    prepareICU();
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open(charset, &status), ucnv_close);
    if (U_FAILURE(status))
        return {};
    // One byte is one character, so the bytes can be decoded in pieces of any size.
    constexpr size_t piece = 1 << 20;
    std::string result;
    for (size_t offset = 0; offset < bytes.size() && U_SUCCESS(status); offset += piece) {
        const auto length = static_cast<int32_t>(std::min(piece, bytes.size() - offset));
        result += utf8(icu::UnicodeString(bytes.data() + offset, length, converter.get(), status));
    }
    return U_FAILURE(status) ? std::string() : result;
}

/// The text with the well-formed sequences kept and every ill-formed one replaced by what `replace` gives for it.
template <class Replace> std::string withIllFormedReplaced(std::string_view bytes, Replace replace) {
    if (isValidUTF8(bytes))
        return std::string(bytes);
    std::string result;
    result.reserve(bytes.size() + 16);
    visitCodePoints(bytes, [&](UChar32 c, size_t offset, size_t length) {
        if (c >= 0)
            result.append(bytes.substr(offset, length));
        else
            result += replace(bytes.substr(offset, length));
        return true;
    });
    return result;
}

} // namespace

std::optional<std::string> nonBlank(std::string_view text) {
    prepareICU();
    if (allCodePoints(text, isBlankCodePoint))
        return std::nullopt;
    return std::string(text);
}

std::string withoutLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

bool isValidUTF8(std::string_view bytes) {
    return allCodePoints(bytes, [](UChar32 c) { return c >= 0; });
}

std::optional<std::size_t> illFormedUTF8Offset(std::string_view bytes) {
    std::optional<std::size_t> found;
    visitCodePoints(bytes, [&](UChar32 c, size_t offset, size_t) {
        if (c < 0)
            found = offset;
        return c >= 0;
    });
    return found;
}

std::string repairedUTF8(std::string_view bytes) {
    return withIllFormedReplaced(bytes, [](std::string_view) { return std::string("\xEF\xBF\xBD"); });
}

std::string decodeUTF8OrWindowsLatin1(std::string_view bytes) {
    // An ill-formed sequence is a lead byte and continuation bytes, none of which starts a well-formed one.
    return withIllFormedReplaced(bytes, [](std::string_view bad) { return decodeSingleBytes(bad, "windows-1252"); });
}

std::string decodeMacOSRoman(std::string_view bytes) {
    return decodeSingleBytes(bytes, "macintosh");
}

std::string decodeUTF8OrMacOSRoman(std::string_view bytes) {
    return isValidUTF8(bytes) ? std::string(bytes) : decodeMacOSRoman(bytes);
}

std::string precomposed(std::string_view text) {
    prepareICU();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return std::string(text);
    const icu::UnicodeString composed = nfc->normalize(unicode(text), status);
    return U_FAILURE(status) ? std::string(text) : utf8(composed);
}

std::string uppercased(std::string_view text) {
    prepareICU();
    return utf8(unicode(text).toUpper(icu::Locale::getRoot()));
}

std::vector<std::vector<std::string>> captureMatches(std::string_view text, const std::string& pattern,
                                                     bool dotMatchesLineBreaks) {
    prepareICU();
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    const std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(unicode(pattern), dotMatchesLineBreaks ? UREGEX_DOTALL : 0, parseError, status));
    if (U_FAILURE(status)) {
        std::printf("invalid regex: %s\n", u_errorName(status));
        std::fflush(stdout);
        return {};
    }
    const icu::UnicodeString subject = unicode(text);
    const std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(subject, status));
    if (U_FAILURE(status))
        return {};
    matcher->setTimeLimit(1000, status);
    std::vector<std::vector<std::string>> matches;
    while (matcher->find(status) && U_SUCCESS(status)) {
        std::vector<std::string> groups;
        for (int32_t group = 1; group <= matcher->groupCount(); ++group)
            if (matcher->start(group, status) >= 0 && U_SUCCESS(status))
                groups.push_back(utf8(matcher->group(group, status)));
        matches.push_back(std::move(groups));
    }
    return matches;
}
