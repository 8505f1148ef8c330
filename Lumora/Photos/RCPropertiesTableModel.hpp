#pragma once

#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteProfile.hpp"
#include "Lumora/Photos/RCProfileEditableProperty.hpp"

#include <QAbstractTableModel>

#include <memory>

/// The nine rows of the property list of one profile (or none), drawn by the content table's cells: a header text
/// or the row's content value, built anew from the profile on each request. Only value rows can be selected.
class RCPropertiesTableModel : public QAbstractTableModel {
public:
    static constexpr int headerHeight = 38;

    using QAbstractTableModel::QAbstractTableModel;

    const std::shared_ptr<PhotosRemoteProfile>& profile() const { return profile_; }
    /// Shows another profile (redrawing every row).
    void setProfile(std::shared_ptr<PhotosRemoteProfile> profile);
    /// The rows may show something else.
    void reloadFirstColumn();

    static RCProfileEditableProperty property(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::shared_ptr<PhotosRemoteProfile> profile_;
};
