#pragma once

#include "Lumora/FileBrowser/MetadataFileList.hpp"
#include "Lumora/FileBrowser/MetadataFileTableModel.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"

#include <QSignalSpy>
#include <QTableView>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace filelisttest {

/// A window's file list shown as its list bar shows it: a table over the model with one column per cell type,
/// following every edition the list posts.
class FileTable {
public:
    /// The table takes the types over; `textQueue` as the model's.
    explicit FileTable(std::vector<FileItemTableCellView*> types, platform::OperationQueue* textQueue = nullptr);

    int column(const std::string& columnIdentifier) const;
    QModelIndex index(int row, const std::string& columnIdentifier) const;
    FileItemTableCellView& type(const std::string& columnIdentifier) const;
    /// The texts the cell draws, joined with " | ".
    std::string shown(int row, const std::string& columnIdentifier) const;
    /// Asks for every cell's text, as drawing the table does, and waits until all have come.
    bool makeAllTexts();

    MetadataFileList list;
    MetadataFileTableModel model;
    QTableView table;

private:
    std::vector<FileItemTableCellView*> types_;
    NoteSubscriber listDidChangeFiles_;
};

/// The cells whose dataChanged the model emitted, as (row, column identifier).
class ChangedCells {
public:
    explicit ChangedCells(const FileTable& table);
    std::set<std::pair<int, std::string>> take();

private:
    const FileTable& table_;
    QSignalSpy spy_;
};

} // namespace filelisttest
