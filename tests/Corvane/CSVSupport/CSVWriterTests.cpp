/*
 * Checks the CSV writer over an output stream: when it quotes, how it separates rows, how it opens
 * and closes the stream, and how it encodes text. Fields go in through write() or writeRow(), and
 * the resulting bytes are read back from a stream the test shares with the writer. Round trips
 * with random fields then tie the writer to the parser, so a change to the quoting rules of one
 * has to be matched by the other.
 */
#include "Corvane/Kit/Sources/CSVSupport/CSVFileText.hpp"
#include "Corvane/Kit/Sources/CSVSupport/CSVParsingState.hpp"
#include "Corvane/Kit/Sources/CSVSupport/CSVWriteError.hpp"
#include "Corvane/Kit/Sources/CSVSupport/CSVWriter.hpp"

#include "Platform/MemoryOutputStream.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <random>

using platform::MemoryOutputStream;
using Rows = std::vector<std::vector<std::string>>;

namespace {

/// Writes rows (each started with beginNewRow) and gives the bytes.
std::string written(const Rows& rows, std::string delimiter = ",",
                    CSVWriter::WriteNewline newline = CSVWriter::WriteNewline::lf, bool quoted = false) {
    auto stream = std::make_shared<MemoryOutputStream>();
    {
        // The inner scope destroys the writer first, which closes the stream, and the status check
        // below depends on that. Nothing here opens the stream, so that is left to the writer.
        CSVWriter writer(stream, std::move(delimiter), newline);
        for (const auto& row : rows) {
            // This is called before the first row too, where it adds no line break.
            writer.beginNewRow();
            for (const auto& field : row)
                writer.write(field, quoted);
        }
    }
    EXPECT_EQ(stream->status(), platform::OutputStream::Status::closed);
    return stream->data();
}

/// A stream that takes a set number of bytes and then refuses.
class RefusingStream : public platform::OutputStream {
public:
    explicit RefusingStream(std::size_t capacity)
        : capacity_(capacity) {}
    std::string data;

protected:
    // Takes a block whole or not at all: when the block would pass the capacity it returns 0 and
    // data stays as it was.
    std::ptrdiff_t doWrite(const std::uint8_t* bytes, std::size_t length) override {
        if (data.size() + length > capacity_)
            return 0;
        data.append(reinterpret_cast<const char*>(bytes), length);
        return static_cast<std::ptrdiff_t>(length);
    }

private:
    std::size_t capacity_;
};

} // namespace

TEST(CSVWriter, Texts) {
    struct Case {
        Rows rows;
        const char* delimiter;
        std::string expected;
    };
    // A field is quoted when it holds the active delimiter, a quote or a line break, or when it
    // starts or ends with a blank; a leading U+00A0 and a lone tab count as blanks. Quotes inside
    // are doubled. A comma is plain text when the delimiter is a semicolon, and inner blanks need
    // no quotes. A leading U+FEFF is quoted but a trailing one is not. A row without fields leaves
    // no line, so a, nothing, b gives a\nb.
    const Case cases[] = {
        {{{"a", "b"}, {"c"}}, ",", "a,b\nc"},
        {{{"a,b"}, {"q\"x"}, {"r\rs"}, {"l\nm"}}, ",", "\"a,b\"\n\"q\"\"x\"\n\"r\rs\"\n\"l\nm\""},
        {{{"a b", "in ner"}}, ",", "a b,in ner"},
        {{{" lead", "trail ", "\u00A0nbsp", "\t"}}, ";", "\" lead\";\"trail \";\"\u00A0nbsp\";\"\t\""},
        {{{"", ""}, {"", "x"}}, ",", ",\n,x"},
        {{{"a,b", "c;d"}}, ";", "a,b;\"c;d\""},
        {{{"a"}, {}, {"b"}}, ",", "a\nb"},
        {{{"\uFEFFa", "b\uFEFF"}}, ",", "\"\uFEFFa\",b\uFEFF"},
        {{{"x"}}, "e\u0301", "x"},
        {{{"ae\u0301b"}}, "e\u0301", "\"ae\u0301b\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(written(c.rows, c.delimiter), c.expected) << c.expected;
    EXPECT_EQ(written({{"a"}, {"b"}}, ",", CSVWriter::WriteNewline::crlf), "a\r\nb");
    // Forced quoting also covers an empty field, which is otherwise written as nothing between its
    // delimiters.
    EXPECT_EQ(written({{"a", ""}}, ",", CSVWriter::WriteNewline::lf, true), "\"a\",\"\"");
}

TEST(CSVWriter, BeginNewRowTwiceWritesNoEmptyLine) {
    auto stream = std::make_shared<MemoryOutputStream>();
    CSVWriter writer(stream);
    writer.write("a");
    writer.beginNewRow();
    writer.beginNewRow();
    writer.write("b");
    // writeRow() starts its own row, and the callback is asked by field index, so d alone is
    // quoted.
    writer.writeRow({"c", "d"}, [](std::size_t index) { return index == 1; });
    // The writer is still alive here, so fields must reach the stream without waiting for the
    // destructor.
    EXPECT_EQ(stream->data(), "a\nb\nc,\"d\"");
}

TEST(CSVWriter, StreamStates) {
    auto open = std::make_shared<MemoryOutputStream>();
    open->open();
    { CSVWriter writer(open); }
    EXPECT_EQ(open->status(), platform::OutputStream::Status::closed) << "released writer closes an open stream";

    // A stream that was already closed is refused in the constructor, so the error comes before a
    // field can be written.
    auto closed = std::make_shared<MemoryOutputStream>();
    closed->open();
    closed->close();
    try {
        CSVWriter writer(closed);
        ADD_FAILURE() << "a closed stream was accepted";
    } catch (const CSVWriteError& error) {
        EXPECT_EQ(error.errorCase(), CSVWriteError::Case::cannotOpenFile);
        EXPECT_STREQ(error.what(), "CSV writer cannot open file");
    }
    // The lookup wants the complete message; a mere prefix of it gives nullopt.
    EXPECT_EQ(CSVWriteError::caseFromRaw("CSV writer cannot write stream"), CSVWriteError::Case::cannotWriteStream);
    EXPECT_EQ(CSVWriteError::caseFromRaw("CSV writer"), std::nullopt);
}

TEST(CSVWriter, RefusedBytesRaiseAndKeepWhatWasWritten) {
    // A capacity of 3 takes ab and then the delimiter. The two bytes of é would make five, so that
    // write is refused, and the comma already sent stays in the stream.
    auto stream = std::make_shared<RefusingStream>(3);
    CSVWriter writer(stream);
    writer.write("ab");
    EXPECT_THROW(writer.write("\u00E9"), CSVWriteError);
    EXPECT_EQ(stream->data, "ab,");
}

TEST(CSVWriter, WideCodeUnitsInByteOrder) {
    struct Case {
        CSVWriter::UnicodeCodec codec;
        CSVWriter::WriteEndian endian;
        std::string expected;
    };
    // U+1F600 lies above U+FFFF, so UTF-16 needs two units: less 0x10000 it is 0xF600, which gives
    // D83D and DE00. The byte order applies inside each unit and does not swap the pair. An
    // unknown order is written low byte first, UTF-8 ignores the order, and no byte order mark is
    // put in front. The explicit lengths keep the zero bytes.
    const Case cases[] = {
        {CSVWriter::UnicodeCodec::utf16, CSVWriter::WriteEndian::big, std::string("\0A\0,\xD8\x3D\xDE\x00", 8)},
        {CSVWriter::UnicodeCodec::utf16, CSVWriter::WriteEndian::little, std::string("A\0,\0\x3D\xD8\x00\xDE", 8)},
        {CSVWriter::UnicodeCodec::utf16, CSVWriter::WriteEndian::unknown, std::string("A\0,\0\x3D\xD8\x00\xDE", 8)},
        {CSVWriter::UnicodeCodec::utf32, CSVWriter::WriteEndian::big, std::string("\0\0\0A\0\0\0,\0\x01\xF6\x00", 12)},
        {CSVWriter::UnicodeCodec::utf32, CSVWriter::WriteEndian::little,
         std::string("A\0\0\0,\0\0\0\x00\xF6\x01\0", 12)},
        {CSVWriter::UnicodeCodec::utf8, CSVWriter::WriteEndian::big, "A,\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        auto stream = std::make_shared<MemoryOutputStream>();
        CSVWriter writer(stream, c.codec, c.endian);
        writer.write("A");
        writer.write("\U0001F600");
        EXPECT_EQ(stream->data(), c.expected);
    }
}

namespace {

std::string randomField(std::mt19937& random) {
    // Pieces are joined without regard to their borders, so \r can meet \n, and a lone combining
    // mark can follow a quote or, at the start of a field, the delimiter itself. The length may be
    // zero, so empty fields occur too.
    static const std::vector<std::string> pieces{
        "a",
        "Z",
        "7",
        " ",
        "  ",
        "\t",
        ",",
        ";",
        "|",
        "\"",
        "\"\"",
        "\r",
        "\n",
        "\r\n",
        "\n\r",
        "\u0301",
        "e\u0301",
        "\u200D",
        "\U0001F469\u200D\U0001F4BB",
        "\U0001F1EB\U0001F1F7",
        "\U0001F1EB",
        "\u1100\u1161\u11A8",
        "\u0600",
        "\uFEFF",
        "\u00A0",
        "\u2028",
        "\u0085",
        "\u3000",
        "\u4E2D",
        "\U0001F600",
        "\u00E9",
        "x",
    };
    std::uniform_int_distribution<std::size_t> length(0, 6);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::string field;
    for (auto count = length(random); count > 0; --count)
        field += pieces[pick(random)];
    return field;
}

Rows randomRows(std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> rowCount(1, 6);
    // A row needs at least one field, since a row without fields is written as no line and could
    // not come back from the parser.
    std::uniform_int_distribution<std::size_t> fieldCount(1, 5);
    Rows rows(rowCount(random));
    for (auto& row : rows)
        for (auto count = fieldCount(random); count > 0; --count)
            row.push_back(randomField(random));
    // The end of the text drops a final empty field: keep the last one filled.
    if (rows.back().back().empty())
        rows.back().back() = "end";
    return rows;
}

} // namespace

TEST(CSVWriter, RoundTripsRandomUnicodeThroughTheParser) {
    std::mt19937 random(20261219);
    const CSVDelimiter delimiters[] = {CSVDelimiter::comma(), CSVDelimiter::semicolon(), CSVDelimiter::tab(),
                                       CSVDelimiter("|"), CSVDelimiter("\u00A7")};
    for (int round = 0; round < 400; ++round) {
        const auto rows = randomRows(random);
        // Five delimiters and two line ends share no common factor, so ten rounds in a row cover
        // each pairing once.
        const auto& delimiter = delimiters[round % std::size(delimiters)];
        const auto newline = round % 2 ? CSVWriter::WriteNewline::crlf : CSVWriter::WriteNewline::lf;
        const auto text = written(rows, delimiter.rawValue(), newline);
        // The comparison is exact, so a field left unquoted must mean the same to the parser,
        // blanks and combining marks included.
        EXPECT_EQ(CSVParsingState::array(text, delimiter), rows) << text;
    }
}

TEST(CSVWriter, RoundTripsWideEncodingsThroughFiles) {
    std::mt19937 random(7);
    testsupport::TempDir dir;
    struct Form {
        CSVWriter::UnicodeCodec codec;
        CSVWriter::WriteEndian endian;
        const char* encoding;
    };
    // Each encoding name has to match the byte order its writer settings produce; the unknown
    // order pairs with UTF-32LE because it is written low byte first.
    const Form forms[] = {
        {CSVWriter::UnicodeCodec::utf16, CSVWriter::WriteEndian::big, "UTF-16BE"},
        {CSVWriter::UnicodeCodec::utf16, CSVWriter::WriteEndian::little, "UTF-16LE"},
        {CSVWriter::UnicodeCodec::utf32, CSVWriter::WriteEndian::big, "UTF-32BE"},
        {CSVWriter::UnicodeCodec::utf32, CSVWriter::WriteEndian::unknown, "UTF-32LE"},
    };
    for (int round = 0; round < 40; ++round) {
        const auto rows = randomRows(random);
        const auto& form = forms[round % std::size(forms)];
        auto stream = std::make_shared<MemoryOutputStream>();
        {
            CSVWriter writer(stream, form.codec, form.endian);
            // Returning false only declines forced quoting; fields that need quotes still get
            // them, or the rows would not survive the trip.
            for (const auto& row : rows)
                writer.writeRow(row, [](std::size_t) { return false; });
        }
        const auto file = dir.write("round" + std::to_string(round) + ".csv", stream->data());
        // A first field that starts with U+FEFF depends on its quotes here, as a bare one at the
        // start of the file would read as a byte order mark.
        EXPECT_EQ(CSVParsingState::array(csvFileText(file, form.encoding), CSVDelimiter::comma()), rows);
    }
}
