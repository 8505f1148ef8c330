/*
 * Turns two-column CSV text into tag values, sorting each row into taken, refused, unknown or
 * skipped. Bytes are first checked as UTF-8, then the text is split into rows and each name is
 * resolved to a tag before its value is converted. Most bad rows are only recorded and reading
 * goes on; ill-formed UTF-8 and a NUL in a known tag's value end the whole read.
 */
#include "Corvane/Kit/Sources/SidecarSupport/CSVSidecarReader.hpp"

#include "Corvane/Kit/Sources/CSVSupport/CSVParsingState.hpp"
#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"
#include "Corvane/Kit/Sources/TagStorages/GroupedTagName.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <algorithm>
#include <set>

std::string CSVSidecarReader::ReadErrorMessages::rawValue(ReadErrorCase) {
    return "Data decoding failed";
}

std::vector<CSVSidecarReader::ReadErrorCase> CSVSidecarReader::ReadErrorMessages::allCases() {
    return {ReadErrorCase::dataDecodingFailed};
}

SidecarReading CSVSidecarReader::readData(std::string_view data) const {
    if (const auto offset = illFormedUTF8Offset(data)) {
        const auto line = 1 + std::count(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(*offset), '\n');
        throw ReadError(ReadErrorCase::dataDecodingFailed, "it is no UTF-8 text (line " + std::to_string(line) + ")");
    }
    return readString(std::string(data));
}

SidecarReading CSVSidecarReader::readString(const std::string& string) const {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first cell and spoil its tag name.
    const std::string_view text =
        std::string_view(string).starts_with(byteOrderMark) ? std::string_view(string).substr(3) : string;
    // Rows are judged as the text has them, before any padding to the widest row.
    const auto rows = CSVParsingState::array(text, CSVDelimiter::guessed(text));
    SidecarReading reading;
    std::set<std::string> given;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto& row = rows[index];
        if (row.size() != 2) {
            // A single empty cell is a blank line and goes unreported. Other widths are recorded
            // with the row counted from 1: three cells at index 4 give row 5, size 3.
            if (row.size() != 1 || !row.front().empty())
                reading.skippedRows.push_back({index + 1, row.size()});
            continue;
        }
        // The group it was read from ("EXIF:IFD0") comes before the key.
        const auto grouped = GroupedTagName::fromRaw(row[0]);
        const auto name = grouped ? grouped->name() : TagName();
        const auto* tagItem = grouped ? item(name) : nullptr;
        if (!tagItem) {
            reading.leaveOutUnknown(UnicodeText::trimmingWhitespace(row[0]));
            continue;
        }
        // This follows the lookup, so unknown names are listed even for another image, and
        // precedes the duplicate check, so these rows never count as given.
        if (grouped->place.isOtherImage())
            continue;
        // A name counts as given before its value is converted, so a repeat is remarked on even if
        // the first value was refused.
        if (!given.insert(grouped->rawValue()).second)
            reading.remarks.push_back(grouped->rawValue() + " is given again on row " + std::to_string(index + 1) +
                                      ": the last one is taken");
        if (row[1].find('\0') != std::string::npos)
            throw ReadError(ReadErrorCase::dataDecodingFailed, "the value of " + row[0] + " on row " +
                                                                   std::to_string(index + 1) +
                                                                   " holds a NUL character, which no tag can keep");
        if (auto value = converter(*tagItem)->importedStringValue(row[1])) {
            reading.take(name, std::move(*value), grouped->place.group);
        } else {
            // The last row wins even when it is refused: a good value on row 2 and a bad one on
            // row 5 leave no value, only row 5's text under refused.
            reading.values.erase(name);
            reading.refused.insert_or_assign(name, row[1]);
        }
    }
    return reading;
}
