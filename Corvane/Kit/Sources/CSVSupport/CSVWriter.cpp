/*
 * Writes fields as CSV text to an output stream, scalar by scalar. The constructors pick a writer
 * function for the encoding; fields, delimiters and newlines all pass through writeText() to it,
 * so they share one encoding, and no byte-order mark is added. Separators go in front of what
 * follows: write() puts out the newline or delimiter before its field, steered by isFirstRow_ and
 * isFirstField_. Call beginNewRow() before each row's fields, and endLastRow() once at the end for
 * a final newline.
 */
#include "Corvane/Kit/Sources/CSVSupport/CSVWriter.hpp"

#include "Corvane/Kit/Sources/CSVSupport/CSVWriteError.hpp"
#include "Corvane/Kit/Sources/CSVSupport/UTF8Scalars.hpp"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <array>
#include <vector>

namespace {

using Stream = std::shared_ptr<platform::OutputStream>;

std::function<void(char32_t)> utf8Writer(const Stream& stream) {
    return [stream](char32_t scalar) {
        std::array<std::uint8_t, U8_MAX_LENGTH> bytes{};
        std::size_t length = 0;
        UBool failed = false;
        U8_APPEND(bytes.data(), length, bytes.size(), static_cast<UChar32>(scalar), failed);
        // A scalar that UTF-8 cannot encode, such as a surrogate, counts as refused.
        bool refused = failed;
        for (std::size_t index = 0; index < length; ++index)
            if (stream->write(&bytes[index], 1) != 1)
                refused = true;
        if (refused)
            throw CSVWriteError(CSVWriteError::Case::cannotWriteStream);
    };
}

std::function<void(char32_t)> wideWriter(const Stream& stream, std::size_t unitSize, CSVWriter::WriteEndian endian) {
    return [stream, unitSize, endian](char32_t scalar) {
        std::vector<std::uint32_t> units;
        if (unitSize == 4) {
            units.push_back(scalar);
        } else if (scalar > 0xFFFF) {
            // UTF-16 needs two units above U+FFFF: U+1F600 becomes D83D DE00.
            units.push_back(U16_LEAD(scalar));
            units.push_back(U16_TRAIL(scalar));
        } else {
            units.push_back(scalar);
        }
        bool refused = false;
        for (const auto unit : units) {
            std::array<std::uint8_t, 4> bytes{};
            for (std::size_t index = 0; index < unitSize; ++index) {
                // For the unit 20AC in two bytes, big endian shifts by 8 and then 0 and gives 20
                // AC; little endian gives AC 20.
                const auto shift = 8 * (endian == CSVWriter::WriteEndian::big ? unitSize - 1 - index : index);
                bytes[index] = static_cast<std::uint8_t>((unit >> shift) & 0xFF);
            }
            if (stream->write(bytes.data(), unitSize) != static_cast<std::ptrdiff_t>(unitSize))
                refused = true;
        }
        if (refused)
            throw CSVWriteError(CSVWriteError::Case::cannotWriteStream);
    };
}

std::function<void(char32_t)> codecWriter(const Stream& stream, CSVWriter::UnicodeCodec codec,
                                          CSVWriter::WriteEndian endian) {
    switch (codec) {
    case CSVWriter::UnicodeCodec::utf16:
        return wideWriter(stream, 2, endian);
    case CSVWriter::UnicodeCodec::utf32:
        return wideWriter(stream, 4, endian);
    case CSVWriter::UnicodeCodec::utf8:
        break;
    }
    return utf8Writer(stream);
}

bool isWhiteSpace(UChar32 scalar) {
    return scalar >= 0 && u_isUWhiteSpace(scalar);
}

bool startsOrEndsWithWhiteSpace(std::string_view field) {
    if (field.empty())
        return false;
    std::size_t offset = 0;
    std::size_t end = field.size();
    return isWhiteSpace(nextScalar(field, offset)) || isWhiteSpace(previousScalar(field, end));
}

// A field that starts with a byte-order mark is quoted too, so that a reader dropping the mark of a file keeps it.
bool needsQuotes(std::string_view field, const std::string& delimiter) {
    // An empty delimiter would be found in every field, so it is left out of the search.
    return field.starts_with("\uFEFF") || (!delimiter.empty() && field.find(delimiter) != std::string_view::npos) ||
           field.find_first_of("\"\r\n") != std::string_view::npos || startsOrEndsWithWhiteSpace(field);
}

} // namespace

// The stream is copied, not moved, because the writer function needs it too and the order in which
// the arguments are evaluated is not fixed.
CSVWriter::CSVWriter(Stream stream, std::string delimiter, WriteNewline newline)
    : CSVWriter(stream, std::move(delimiter), newline, utf8Writer(stream)) {}

CSVWriter::CSVWriter(Stream stream, UnicodeCodec codec, WriteEndian endian, std::string delimiter, WriteNewline newline)
    : CSVWriter(stream, std::move(delimiter), newline, codecWriter(stream, codec, endian)) {}

CSVWriter::CSVWriter(Stream stream, std::string delimiter, WriteNewline newline, ScalarWriter writeScalar)
    : stream_(std::move(stream))
    , delimiter_(std::move(delimiter))
    , newline_(newline == WriteNewline::crlf ? "\r\n" : "\n")
    , writeScalar_(std::move(writeScalar)) {
    if (!stream_)
        throw CSVWriteError(CSVWriteError::Case::cannotOpenFile);
    // A stream that is already open is used as it is; one that is neither open nor waiting to be
    // opened is refused below.
    if (stream_->status() == platform::OutputStream::Status::notOpen)
        stream_->open();
    if (stream_->status() != platform::OutputStream::Status::open)
        throw CSVWriteError(CSVWriteError::Case::cannotOpenFile);
}

CSVWriter::~CSVWriter() {
    // The stream is closed even if the caller had opened it.
    if (stream_->status() == platform::OutputStream::Status::open)
        stream_->close();
}

void CSVWriter::beginNewRow() {
    // Nothing is written yet, so a row without fields leaves no trace in the output.
    isFirstField_ = true;
}

void CSVWriter::endLastRow() {
    if (!isFirstRow_)
        writeText(newline_);
}

void CSVWriter::write(std::string_view field, bool quoted) {
    if (isFirstRow_)
        isFirstRow_ = false;
    else if (isFirstField_)
        writeText(newline_);
    if (isFirstField_)
        isFirstField_ = false;
    else
        writeText(delimiter_);
    if (!quoted && !needsQuotes(field, delimiter_)) {
        writeText(field);
        return;
    }
    writeText(CSV_DQUOTE_STR);
    // Each quote in the field is replaced by CSV_DQUOTE2_STR. For a"b the pieces around it are a
    // and b; a quote at the very end leaves start equal to the size, which substr accepts as an
    // empty piece.
    for (std::size_t start = 0;;) {
        const auto quote = field.find('"', start);
        writeText(field.substr(start, quote == std::string_view::npos ? std::string_view::npos : quote - start));
        if (quote == std::string_view::npos)
            break;
        writeText(CSV_DQUOTE2_STR);
        start = quote + 1;
    }
    writeText(CSV_DQUOTE_STR);
}

void CSVWriter::writeRow(const std::vector<std::string>& row, const std::function<bool(std::size_t)>& quotedAtIndex) {
    beginNewRow();
    // quotedAtIndex must hold a function, since calling an empty std::function throws
    // std::bad_function_call.
    for (std::size_t index = 0; index < row.size(); ++index)
        write(row[index], quotedAtIndex(index));
}

void CSVWriter::writeText(std::string_view text) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        const auto scalar = nextScalar(text, offset);
        // Malformed bytes come out as U+FFFD and do not stop the writing. The loop relies on
        // nextScalar moving offset forward even then.
        writeScalar_(scalar < 0 ? U'\uFFFD' : static_cast<char32_t>(scalar));
    }
}
