#pragma once

#include "Corvane/Kit/Sources/CSVSupport/CSVDelimiter.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Parsed CSV as rows keyed by the names of its first row, with optional columns by name.
struct NamedCSVView {
    using Row = std::map<std::string, std::string>;
    using Columns = std::map<std::string, std::vector<std::string>>;

    /// The header is always the text's first row and data rows start after it; `hasHeader` is not consulted.
    NamedCSVView(const std::string& text, const CSVDelimiter& delimiter, bool loadColumns, bool hasHeader,
                 std::optional<std::int64_t> rowLimit);

    std::vector<std::string> header;
    std::vector<Row> rows;
    std::optional<Columns> columns;
};
