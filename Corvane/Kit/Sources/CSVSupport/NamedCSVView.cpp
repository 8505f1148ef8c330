/*
 * Takes the first row as the names, collects each further row as a map, and then looks every name
 * up in every row to build the columns.
 */
#include "Corvane/Kit/Sources/CSVSupport/NamedCSVView.hpp"

#include "Corvane/Kit/Sources/CSVSupport/CSVParsingState.hpp"

NamedCSVView::NamedCSVView(const std::string& text, const CSVDelimiter& delimiter, bool loadColumns, bool,
                           std::optional<std::int64_t> rowLimit) {
    auto first = CSVParsingState::array(text, delimiter, 0, 1);
    if (!first.empty())
        header = std::move(first.front());
    CSVParsingState::enumDict(header, text, delimiter, rowLimit, [&](Row row) {
        // The added one counts the row about to be stored, so the check comes before the table
        // grows.
        CSVParsingState::checkTableSize(rows.size() + 1, header.size());
        rows.push_back(std::move(row));
    });
    if (!loadColumns)
        return;
    columns.emplace();
    for (const auto& name : header) {
        // A name that repeats in the header gets one column; filling it again would append its
        // values twice.
        if (columns->count(name))
            continue;
        auto& values = (*columns)[name];
        for (const auto& row : rows) {
            const auto found = row.find(name);
            values.push_back(found == row.end() ? std::string() : found->second);
        }
    }
}
