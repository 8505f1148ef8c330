#pragma once

#include "Platform/IndexSet.hpp"

#include <QString>

#include <memory>
#include <optional>

class QMimeData;

/// The one form in which a table drags its own rows to itself: the row positions under a private type per table.
class RowDragArchive {
public:
    RowDragArchive() = delete;

    /// Drag data carrying the rows under `type` ("application/x-lumora-<table>-rows").
    static std::unique_ptr<QMimeData> archive(const platform::IndexSet& rows, const QString& type);
    /// The rows carried under `type`; none when the data lacks the type, is damaged, or names a row at or past
    /// `rowCount` (the rows of the table now).
    static std::optional<platform::IndexSet> unarchive(const QMimeData& data, const QString& type,
                                                       std::size_t rowCount);
};
