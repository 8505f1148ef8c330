/*
 * Puts a file list, its table model and a table view together around one set of cell types, so
 * that tests can read cells by row and column identifier. A change posted by the list reaches the
 * constructor's handler, which passes the edition to the model; ChangedCells then collects the
 * cells the model signals. Identifiers become column numbers by their position in types_, so the
 * model and the table must both get that vector in that order.
 */
#include "FileTable.hpp"

#include "Lumora/SharedViews/FileTableRowView.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace filelisttest {

// The body must read types_, since the parameter has been moved from by then. The model is built
// on list, which is declared before it and so already exists.
FileTable::FileTable(std::vector<FileItemTableCellView*> types, platform::OperationQueue* textQueue)
    : model(list, textQueue)
    , types_(std::move(types)) {
    model.setTableCellTypes(types_);
    table.setModel(&model);
    FileTableRowView::install(table, types_);
    // A note that yields no edition is skipped. The handler uses model and table; the subscriber
    // is declared after both, so it is destroyed before them.
    listDidChangeFiles_.subscribe(MetadataFileList::didChangeFilesNotification(), &list, NoteDelivery::postingThread,
                                  [this](const platform::Notification& note) {
                                      if (const auto edition = MetadataFileList::fileEdition(note))
                                          model.applyFileEdition(*edition, table.selectionModel());
                                  });
}

int FileTable::column(const std::string& columnIdentifier) const {
    for (std::size_t position = 0; position < types_.size(); ++position)
        if (types_[position]->columnIdentifier() == columnIdentifier)
            return static_cast<int>(position);
    // Throwing stops a test with a mistyped identifier, where a fallback number would let it read
    // the wrong cell.
    throw std::invalid_argument("no column " + columnIdentifier);
}

QModelIndex FileTable::index(int row, const std::string& columnIdentifier) const {
    return model.index(row, column(columnIdentifier));
}

FileItemTableCellView& FileTable::type(const std::string& columnIdentifier) const {
    return *types_[static_cast<std::size_t>(column(columnIdentifier))];
}

std::string FileTable::shown(int row, const std::string& columnIdentifier) const {
    std::string texts;
    // Components that are not text are left out. Texts "a" and "b" give "a | b"; an empty first
    // text gets no separator after it, so "" and "b" give "b".
    for (const auto& component : type(columnIdentifier).components(index(row, columnIdentifier)))
        if (component.kind == FileItemTableCellView::Component::Kind::text)
            texts += (texts.empty() ? "" : " | ") + component.text.toStdString();
    return texts;
}

bool FileTable::makeAllTexts() {
    // The returned values are dropped: the call matters because it makes the model start the texts
    // that the wait below counts.
    for (int row = 0; row < model.rowCount(); ++row)
        for (int position = 0; position < model.columnCount(); ++position)
            model.index(row, position).data(Qt::DisplayRole);
    return testsupport::pumpUntil([&] { return model.textsInFlight() == 0; });
}

ChangedCells::ChangedCells(const FileTable& table)
    : table_(table)
    , spy_(&table.model, &QAbstractItemModel::dataChanged) {}

std::set<std::pair<int, std::string>> ChangedCells::take() {
    std::set<std::pair<int, std::string>> cells;
    // Each signal covers a rectangle: rows 1 to 2 and columns 0 to 1 add four pairs. The set
    // merges cells signalled more than once.
    for (const auto& change : spy_) {
        const auto first = change.at(0).value<QModelIndex>();
        const auto last = change.at(1).value<QModelIndex>();
        for (int row = first.row(); row <= last.row(); ++row)
            for (int position = first.column(); position <= last.column(); ++position)
                cells.emplace(row,
                              table_.model.tableCellTypes()[static_cast<std::size_t>(position)]->columnIdentifier());
    }
    // Clearing the spy makes the next call report only changes made after this one.
    spy_.clear();
    return cells;
}

} // namespace filelisttest
