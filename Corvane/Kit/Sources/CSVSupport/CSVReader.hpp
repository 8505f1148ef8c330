#pragma once

#include "Corvane/Kit/Sources/CSVSupport/CSVDelimiter.hpp"
#include "Corvane/Kit/Sources/CSVSupport/CSVFileText.hpp"
#include "Corvane/Kit/Sources/CSVSupport/CSVView.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Reads a CSV text or file into a view (EnumeratedCSVView, NamedCSVView), guessing the delimiter when none is
/// given. Everything is parsed at construction; a CSVParseError leaves no reader.
template <CSVView View> class CSVReader {
public:
    explicit CSVReader(std::string string, std::optional<CSVDelimiter> delimiter = std::nullopt,
                       bool loadColumns = false, bool hasHeader = true,
                       std::optional<std::int64_t> rowLimit = std::nullopt)
        : text_(std::move(string))
        , delimiter_(delimiter ? std::move(*delimiter) : CSVDelimiter::guessed(text_))
        , content_(text_, delimiter_, loadColumns, hasHeader, rowLimit) {}

    /// Reads the whole file in an ICU encoding (a leading byte-order mark is dropped); no row limit. Throws what
    /// csvFileText() throws, or CSVParseError.
    static CSVReader fromFile(const std::filesystem::path& url, std::optional<CSVDelimiter> delimiter,
                              const std::string& encoding, bool loadColumns, bool hasHeader) {
        return CSVReader(csvFileText(url, encoding), std::move(delimiter), loadColumns, hasHeader, std::nullopt);
    }

    const std::string& text() const { return text_; }
    const CSVDelimiter& delimiter() const { return delimiter_; }
    const View& content() const { return content_; }

    const std::vector<std::string>& header() const { return content_.header; }
    const std::vector<typename View::Row>& rows() const { return content_.rows; }
    const std::optional<typename View::Columns>& columns() const { return content_.columns; }

private:
    std::string text_;
    CSVDelimiter delimiter_;
    View content_;
};
