#pragma once

#include "Corvane/Kit/Sources/Comparison/TagComparatorRow.hpp"
#include "Corvane/Kit/Sources/Comparison/TagComparatorTable.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The model of the comparison view: holds the table as built, narrows it by the search text and lists the result
/// as a title row per stream followed by its tag rows, with column titles. Main thread only.
class TagComparatorSource {
public:
    using Table = std::shared_ptr<const TagComparatorTable>;

    TagComparatorSource() = default;

    const std::optional<std::string>& search() const { return search_; }
    /// Rebuilds the rows, also for an equal text.
    void setSearch(std::optional<std::string> search);
    const Table& sourceTable() const { return sourceTable_; }
    /// Rebuilds the rows, also for the same table.
    void setSourceTable(Table table);

    /// The table shown: the source table, or its filtered form while a search is in force.
    const Table& displayedTable() const { return internalTable_; }
    bool isEmpty() const { return !internalTable_ || internalTable_->isEmpty(); }

    std::size_t numberOfRows() const { return cachedRows_.size(); }
    /// The files plus the name column; 0 without a table.
    std::size_t numberOfColumns() const;
    /// Column 0 is "Tags"; a single file's column is "Values", else each file's column carries its title. The
    /// column must lie below `numberOfColumns()`.
    std::string title(std::size_t column) const;
    /// For a row below `numberOfRows()`.
    const TagComparatorRow& dataRow(std::size_t at) const { return cachedRows_.at(at); }

private:
    void reloadCachedData();

    Table internalTable_;
    std::vector<TagComparatorRow> cachedRows_;
    std::optional<std::string> search_;
    Table sourceTable_;
};
