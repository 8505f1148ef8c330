/*
 * Reads a file's bytes, decodes them strictly with an ICU converter and returns UTF-8. Invalid
 * input is an error and is not replaced; only then are the bytes decoded a second time, to find
 * the line to report.
 */
#include "Corvane/Kit/Sources/CSVSupport/CSVFileText.hpp"

#include "Platform/FileContents.hpp"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <system_error>
#include <vector>

namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

/// The line, counted from 1, of the first bytes that are not valid in the encoding: the line feeds decoded before
/// them, whatever their width in the encoding.
std::size_t lineOfFault(const std::string& bytes, const std::string& encoding) {
    UErrorCode status = U_ZERO_ERROR;
    // A fresh converter is needed because the count starts again at the first byte.
    std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(encoding.c_str(), &status));
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    // A byte gives at most two UTF-16 units.
    std::vector<UChar> units(2 * bytes.size() + 2);
    UChar* target = units.data();
    const char* source = bytes.data();
    ucnv_toUnicode(converter.get(), &target, units.data() + units.size(), &source, bytes.data() + bytes.size(), nullptr,
                   true, &status);
    return 1 + static_cast<std::size_t>(std::count(units.data(), target, static_cast<UChar>(u'\n')));
}

std::string decodedText(const std::string& bytes, const std::string& encoding) {
    // The UnicodeString constructor takes its length as int32_t.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw CSVTextDecodingError("The CSV file is too large");
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(encoding.c_str(), &status));
    if (U_FAILURE(status))
        throw CSVTextDecodingError("Unknown text encoding: " + encoding);
    // Without this callback ICU would put substitution characters in place of bad bytes and report
    // success.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), converter.get(), status);
    if (U_FAILURE(status))
        throw CSVTextDecodingError("The CSV file is not valid " + encoding + " text (line " +
                                   std::to_string(lineOfFault(bytes, encoding)) + ")");
    // Only one mark goes; a second U+FEFF stays as part of the text.
    if (text.startsWith(icu::UnicodeString(static_cast<UChar>(0xFEFF))))
        text.remove(0, 1);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

} // namespace

std::string csvFileText(const std::filesystem::path& url, const std::string& encoding) {
    return decodedText(platform::readFileContentsOrThrow(url, "Cannot read the CSV file"), encoding);
}
