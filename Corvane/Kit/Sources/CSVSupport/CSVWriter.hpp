#pragma once

#include "Platform/OutputStream.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Writes CSV field by field to an output stream in UTF-8, UTF-16 or UTF-32 (never with a byte-order mark),
/// quoting a field that holds the delimiter, a double quote or a line break, or that starts or ends with white
/// space, or starts with a byte-order mark. Rows are separated by the newline, with none after the last row. Throws
/// CSVWriteError.
class CSVWriter {
public:
    enum class WriteNewline { lf, crlf };
    enum class WriteEndian { big, little, unknown };
    enum class UnicodeCodec { utf8, utf16, utf32 };

    static constexpr char32_t CSV_LF = U'\n';
    static constexpr char32_t CSV_CR = U'\r';
    static constexpr char32_t CSV_DQUOTE = U'"';
    static constexpr std::string_view CSV_DQUOTE_STR = "\"";
    static constexpr std::string_view CSV_DQUOTE2_STR = "\"\"";
    static constexpr char32_t defaultDelimiter = U',';

    /// UTF-8 output. Opens a stream that is not open yet; throws cannotOpenFile unless it is open then.
    explicit CSVWriter(std::shared_ptr<platform::OutputStream> stream, std::string delimiter = ",",
                       WriteNewline newline = WriteNewline::lf);
    /// Output in the codec; 16- and 32-bit code units in the byte order of `endian` (`unknown`: least significant
    /// byte first); `endian` does not matter for UTF-8.
    CSVWriter(std::shared_ptr<platform::OutputStream> stream, UnicodeCodec codec, WriteEndian endian,
              std::string delimiter = ",", WriteNewline newline = WriteNewline::lf);
    /// Closes the stream when it is still open.
    ~CSVWriter();
    CSVWriter(const CSVWriter&) = delete;
    CSVWriter& operator=(const CSVWriter&) = delete;

    const std::shared_ptr<platform::OutputStream>& stream() const { return stream_; }
    const std::string& delimiter() const { return delimiter_; }
    const std::string& newline() const { return newline_; }

    /// The next field starts a new row.
    void beginNewRow();
    /// Ends the last row with the line end, as a text file ends; write nothing after it.
    void endLastRow();
    /// Writes one field; `quoted` forces quotes. Throws cannotWriteStream; what was written before stays.
    void write(std::string_view field, bool quoted = false);
    /// Starts a new row and writes its fields, forcing quotes where `quotedAtIndex` says so.
    void writeRow(const std::vector<std::string>& row, const std::function<bool(std::size_t)>& quotedAtIndex);

private:
    using ScalarWriter = std::function<void(char32_t)>;
    CSVWriter(std::shared_ptr<platform::OutputStream> stream, std::string delimiter, WriteNewline newline,
              ScalarWriter writeScalar);
    void writeText(std::string_view text);

    std::shared_ptr<platform::OutputStream> stream_;
    std::string delimiter_;
    std::string newline_;
    ScalarWriter writeScalar_;
    bool isFirstRow_ = true;
    bool isFirstField_ = true;
};
