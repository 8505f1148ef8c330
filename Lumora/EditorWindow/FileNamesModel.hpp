#pragma once

#include "Lumora/FileBrowser/MetadataFileList.hpp"

#include <QAbstractListModel>

/// The names of a file list's files as a Qt list model, one row per file in list order, with the type's icon.
class FileNamesModel : public QAbstractListModel {
public:
    explicit FileNamesModel(QObject* parent = nullptr);

    /// Shows these files (rebuilding every row).
    void setFiles(MetadataFileList::Files files);
    const MetadataFileList::Files& files() const { return files_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    MetadataFileList::Files files_;
};
