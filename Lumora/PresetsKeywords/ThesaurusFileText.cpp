/*
 * Turns the bytes of a file into UTF-8 text. The path is checked, the bytes are gathered in chunks
 * under a size limit, and the decoder then picks the encoding and refuses what it cannot read. The
 * reading step catches the decoder's general error and throws one naming the file instead.
 */
#include "Lumora/PresetsKeywords/ThesaurusFileText.hpp"

#include <QByteArrayView>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

// Only the last part of the path is quoted: "There is no file" with /a/words.txt gives: There is
// no file “words.txt”.
std::string failure(const std::string& what, const std::filesystem::path& url) {
    return what + " \u201c" + url.filename().string() + "\u201d";
}

std::string undeterminedEncoding(const std::string& file) {
    return "The text encoding of " + file +
           " could not be determined (UTF-8, or UTF-16 or UTF-32 with a byte-order mark, is read).";
}

} // namespace

std::string ThesaurusFileText::decode(std::string_view bytes) {
    const QByteArrayView data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // A byte-order mark names the encoding; without one the text must be UTF-8.
    const auto encoding = QStringConverter::encodingForData(data).value_or(QStringConverter::Utf8);
    QStringDecoder decoder(encoding);
    // hasError() is meaningful only after this call. The bytes 41 00, an "A" in UTF-16 without a
    // mark, are valid UTF-8, so only the NUL test refuses them.
    const QString text = decoder.decode(data);
    // No text holds NUL: such bytes are another encoding (UTF-16 without its mark) or no text at all.
    if (decoder.hasError() || text.contains(QChar(u'\0')))
        throw Error(undeterminedEncoding("the file"));
    return text.toStdString();
}

std::string ThesaurusFileText::read(const std::filesystem::path& url) {
    std::error_code error;
    // With the error code passed, a path that cannot be examined gives false instead of a
    // filesystem exception, so it ends in the same Error as a folder or a missing file.
    if (!std::filesystem::is_regular_file(url, error))
        throw Error(failure("There is no file", url) + ".");
    std::ifstream file(url, std::ios::binary);
    if (!file)
        throw Error(failure("The file could not be opened:", url) + " (" + std::strerror(errno) + ").");
    std::string bytes;
    char chunk[64 * 1024];
    // The last, partial chunk makes read() fail yet still counts: 100,000 bytes arrive as 65,536
    // and then 34,464, and the next pass, with a count of 0, ends the loop.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
        if (bytes.size() > maximumSize)
            throw Error(failure("The file is larger than 16 MiB:", url) + ".");
    }
    // The loop stops alike at the end of the file and on a read error; bad() tells the error
    // apart, so a truncated text is not taken for a whole one.
    if (file.bad())
        throw Error(failure("The file could not be read:", url) + ".");
    try {
        return decode(bytes);
    } catch (const Error&) {
        throw Error(undeterminedEncoding(failure("the file", url)));
    }
}
