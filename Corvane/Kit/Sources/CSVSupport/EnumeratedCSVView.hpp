#pragma once

#include "Corvane/Kit/Sources/CSVSupport/CSVDelimiter.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Parsed CSV as rows of field texts, all padded to the widest row, with optional columns.
struct EnumeratedCSVView {
    /// One column: its header entry and its field in each row.
    struct Column {
        std::string header;
        std::vector<std::string> rows;
        bool operator==(const Column&) const = default;
    };
    using Row = std::vector<std::string>;
    using Columns = std::vector<Column>;

    /// Without `hasHeader` the header is the column numbers "0", "1", ...; `rowLimit` counts data rows.
    EnumeratedCSVView(const std::string& text, const CSVDelimiter& delimiter, bool loadColumns, bool hasHeader,
                      std::optional<std::int64_t> rowLimit);

    std::vector<std::string> header;
    std::vector<Row> rows;
    std::optional<Columns> columns;
};
