/*
 * Shows a search field above a one-column table and reports typing, selection and double clicks
 * through callbacks the owner may leave unset. The view does not filter: the owner answers
 * onSearch by passing new texts to setRows. The selection model asks canBeEdited_ before a change,
 * whereas selectOnlyRow gets past that check with force and raises isSelecting_, so that the
 * owner's own selection is not reported back to it.
 */
#include "Lumora/ValueEditors/ChoiceListView.hpp"

#include "Lumora/Kestrel/Views/GuardedItemSelectionModel.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/SharedViews/FileTableRowView.hpp"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

class ChoiceListView::RowsModel : public FileItemTableModel {
public:
    using FileItemTableModel::FileItemTableModel;

    void setRows(std::vector<QString> rows) {
        // The reset tells the table that all its indexes are void, so the texts may be swapped
        // only between these two calls.
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        // Rows of a table have no children, hence 0 below a valid parent.
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    QVariant objectValue(int row, int) const override {
        return row >= 0 && row < rowCount() ? QVariant(rows_[static_cast<std::size_t>(row)]) : QVariant();
    }

private:
    std::vector<QString> rows_;
};

ChoiceListView::ChoiceListView(FileItemTableCellView* cellType, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    searchField_ = new QLineEdit;
    searchField_->setPlaceholderText(localizedText("EditionViewSearchPlaceholder"));
    searchField_->setClearButtonEnabled(true);
    table_ = new QTableView;
    table_->setMinimumSize(260, 160);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_ = new RowsModel(FileTableRowView::columns({cellType}), table_);
    table_->setModel(model_);
    FileTableRowView::install(*table_, {cellType});
    table_->horizontalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    // Comes after setModel, which installs a selection model of its own, and is built on the same
    // model, as QTableView refuses one that belongs to another.
    selection_ = new GuardedItemSelectionModel(model_, table_);
    selection_->selectionShouldChange = [this] { return canBeEdited_; };
    table_->setSelectionModel(selection_);
    layout->addWidget(searchField_);
    layout->addWidget(table_, 1);

    QObject::connect(searchField_, &QLineEdit::textChanged, this, [this] {
        if (onSearch)
            onSearch();
    });
    QObject::connect(selection_, &QItemSelectionModel::selectionChanged, this, [this] {
        if (onSelectionChange && !isSelecting_)
            onSelectionChange();
    });
    QObject::connect(table_, &QTableView::doubleClicked, this, [this] {
        if (onDoubleClick)
            onDoubleClick();
    });
}

std::string ChoiceListView::searchText() const {
    return searchField_->text().toStdString();
}

void ChoiceListView::setSearchText(const std::string& text) {
    searchField_->setText(QString::fromStdString(text));
}

void ChoiceListView::setRows(std::vector<QString> rows) {
    model_->setRows(std::move(rows));
}

int ChoiceListView::rowCount() const {
    return model_->rowCount();
}

// An absent or negative row leaves the index set empty, which clears the selection. The flag is
// raised around the forced change because selectionChanged arrives while it runs.
void ChoiceListView::selectOnlyRow(std::optional<int> row) {
    isSelecting_ = true;
    selection_->force([&] {
        platform::IndexSet rows;
        if (row && *row >= 0)
            rows.insert(static_cast<std::size_t>(*row));
        selectOnlyRows(*table_, rows);
    });
    isSelecting_ = false;
    if (row)
        centreRow(*table_, *row);
}

std::optional<int> ChoiceListView::firstSelectedRow() const {
    const auto rows = selectedRows(*table_);
    // The index set is in ascending order, so its first element is the lowest row.
    return rows.empty() ? std::nullopt : std::optional<int>(static_cast<int>(*rows.begin()));
}

void ChoiceListView::setCanBeEdited(bool canBeEdited) {
    canBeEdited_ = canBeEdited;
    // Affects only the keyboard focus; the refusal itself comes from selectionShouldChange, which
    // reads canBeEdited_ at each attempt.
    table_->setFocusPolicy(canBeEdited ? Qt::StrongFocus : Qt::NoFocus);
}
