#pragma once

#include "Corvane/Kit/Sources/KeywordSupport/KeywordItem.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"

#include <memory>

class KeywordManagerWindowController;

/// The ellipsis button of a row of the keyword manager's outline: it opens the outline's menu, whose keyword
/// commands then act on this row's keyword (not on the selected one). It works only in the keyword manager's window.
class KeywordMoreTableCellView : public FileMoreTableCellView {
public:
    using FileMoreTableCellView::FileMoreTableCellView;
    std::string columnIdentifier() const override { return "KeywordMoreTableColumn"; }
    std::string defaultIdentifier() const override { return "KeywordMoreTableCellView"; }
    TableColumn makeTableColumn() const override { return FileMoreTableCellView::makeTableColumn().fixWidth(40); }
    int height(const QVariant&) const override;

    /// The keyword manager whose window holds the view; none in any other window.
    static std::shared_ptr<KeywordManagerWindowController> windowController(const QAbstractItemView* view);
    static KeywordItem::Pointer keywordItem(const QModelIndex& index);

    bool canCreateKeyword(const QModelIndex& index, const QAbstractItemView* view) const;
    bool canDeleteKeywords(const QModelIndex& index, const QAbstractItemView* view) const;
    bool canEditKeyword(const QModelIndex& index, const QAbstractItemView* view) const;
    /// A new keyword as the last child of the row's keyword, through the edit sheet.
    void createKeyword(const QModelIndex& index, const QAbstractItemView* view);
    /// The edit sheet on the row's keyword.
    void editKeyword(const QModelIndex& index, const QAbstractItemView* view);
    /// Removes the row's keyword everywhere in the tree, without asking.
    void deleteKeywords(const QModelIndex& index, const QAbstractItemView* view);

    /// Whether a command of the row's menu is enabled: the three keyword commands by their rules, any other as the
    /// base says.
    bool validateRowItem(ValidatedItem& item, const QModelIndex& index, const QAbstractItemView* view) const;

    /// Opens a copy of the outline's menu at the button, its items acting on the row.
    void componentClicked(std::size_t position, const QModelIndex& index, QAbstractItemView* view,
                          const QPoint& globalPosition) override;
};
