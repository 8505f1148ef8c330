#pragma once

#include "Corvane/Kit/Sources/SidecarSupport/SidecarError.hpp"
#include "Corvane/Kit/Sources/SidecarSupport/SidecarReader.hpp"

#include <string>
#include <vector>

/// Reads CSV sidecars: rows of a tag name ("EXIF:Artist", blanks around the colon allowed) and a value, without
/// header, separated by a comma, tab or semicolon (guessed). A row with another number of fields is skipped and
/// reported, and so is a name the catalogue lacks; a blank line is skipped silently; a later row for the same tag
/// and group wins, with a remark.
class CSVSidecarReader : public SidecarReader {
public:
    enum class ReadErrorCase { dataDecodingFailed };
    struct ReadErrorMessages {
        static std::string rawValue(ReadErrorCase errorCase);
        static std::vector<ReadErrorCase> allCases();
    };
    /// The errors of the reader; each message is also the case's raw value.
    using ReadError = SidecarError<ReadErrorCase, ReadErrorMessages>;

    /// Throws dataDecodingFailed for bytes that are not UTF-8 (its reason names the line), then as readString().
    SidecarReading readData(std::string_view data) const override;
    /// A leading byte-order mark is dropped. Throws CSVParseError for misplaced quotes, dataDecodingFailed for a
    /// value holding a NUL character (which no tag keeps).
    SidecarReading readString(const std::string& string) const override;
};
