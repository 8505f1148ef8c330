/*
 * Carries row positions as JSON text under the table's type, and reads them back only if each one
 * fits the table's present row count.
 */
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"

#include <QMimeData>

#include <nlohmann/json.hpp>

std::unique_ptr<QMimeData> RowDragArchive::archive(const platform::IndexSet& rows, const QString& type) {
    auto data = std::make_unique<QMimeData>();
    const std::string encoded = nlohmann::json(rows).dump();
    data->setData(type, QByteArray::fromStdString(encoded));
    return data;
}

std::optional<platform::IndexSet> RowDragArchive::unarchive(const QMimeData& data, const QString& type,
                                                            std::size_t rowCount) {
    if (!data.hasFormat(type))
        return std::nullopt;
    const auto json = nlohmann::json::parse(data.data(type).toStdString(), nullptr, false);
    // Damaged text parses to a discarded value instead of throwing, and that is no array. Distinct
    // rows cannot outnumber the table's rows.
    if (!json.is_array() || json.size() > rowCount)
        return std::nullopt;
    platform::IndexSet rows;
    for (const auto& element : json) {
        // One negative, fractional or too large element refuses the whole drag: with 4 rows, [0,4]
        // gives none.
        if (!element.is_number_unsigned() || element.get<std::uint64_t>() >= rowCount)
            return std::nullopt;
        rows.insert(static_cast<std::size_t>(element.get<std::uint64_t>()));
    }
    return rows;
}
