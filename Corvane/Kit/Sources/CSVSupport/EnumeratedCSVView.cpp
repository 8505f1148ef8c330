/*
 * Parses the text once for the header row and once for the data rows, then squares the table by
 * padding short rows with empty fields. Columns are copied last, out of the padded rows.
 */
#include "Corvane/Kit/Sources/CSVSupport/EnumeratedCSVView.hpp"

#include "Corvane/Kit/Sources/CSVSupport/CSVParsingState.hpp"

#include <algorithm>

EnumeratedCSVView::EnumeratedCSVView(const std::string& text, const CSVDelimiter& delimiter, bool loadColumns,
                                     bool hasHeader, std::optional<std::int64_t> rowLimit) {
    if (hasHeader) {
        auto first = CSVParsingState::array(text, delimiter, 0, 1);
        if (!first.empty())
            header = std::move(first.front());
    }
    rows = CSVParsingState::array(text, delimiter, hasHeader ? 1 : 0, rowLimit);
    std::size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.size());
    // Has to precede the padding, which makes each row as wide as the widest.
    CSVParsingState::checkTableSize(rows.size(), width);
    if (!hasHeader)
        for (std::size_t index = 0; index < width; ++index)
            header.push_back(std::to_string(index));
    for (auto& row : rows)
        row.resize(width);
    if (!loadColumns)
        return;
    columns.emplace();
    // Columns follow the header, not the width: with two names and rows of three fields, the third
    // field gets no column.
    for (std::size_t index = 0; index < header.size(); ++index) {
        Column column{header[index], {}};
        for (const auto& row : rows)
            column.rows.push_back(index < row.size() ? row[index] : std::string());
        columns->push_back(std::move(column));
    }
}
