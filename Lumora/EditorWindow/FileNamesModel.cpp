/*
 * Answers a view's requests for names, tool tips and icons from the one vector of files it holds,
 * which is replaced as a whole inside a model reset.
 */
#include "Lumora/EditorWindow/FileNamesModel.hpp"

#include <QApplication>
#include <QFile>
#include <QStyle>

FileNamesModel::FileNamesModel(QObject* parent)
    : QAbstractListModel(parent) {}

void FileNamesModel::setFiles(MetadataFileList::Files files) {
    beginResetModel();
    // The swap has to stay between the two reset calls, which make views drop the indexes they
    // hold into the old rows.
    files_ = std::move(files);
    endResetModel();
}

int FileNamesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(files_.size());
}

QVariant FileNamesModel::data(const QModelIndex& index, int role) const {
    // With 3 files, rows 0 to 2 are answered and row 3 gives an empty variant.
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= files_.size())
        return {};
    const auto& file = files_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return QFile::decodeName(QByteArray::fromStdString(file->filename()));
    case Qt::ToolTipRole:
        return QFile::decodeName(QByteArray(file->url().c_str()));
    case Qt::DecorationRole:
        return QApplication::style()->standardIcon(file->isFolderReference() ? QStyle::SP_DirIcon
                                                                             : QStyle::SP_FileIcon);
    default:
        return {};
    }
}
