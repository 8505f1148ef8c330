#pragma once

#include "Corvane/Kit/Sources/KeywordSupport/KeywordManager.hpp"

#include <QAbstractItemModel>
#include <QTreeView>

#include <memory>
#include <string>
#include <vector>

/// The user's keyword tree as an outline model of one column (a subclass may give more), kept in step with the
/// keyword store by the store's and the nodes' announcements (handed over by its owner): rows are inserted and removed
/// where the tree changed, a node shown in several places changes in each. A row shows a disclosure only when its
/// keyword has children. The cell value of every cell of a row, under the family's object-value role, is its node (a
/// KeywordItem::Pointer); the first column's text is its name. Main thread only.
class KeywordTreeModel : public QAbstractItemModel {
public:
    explicit KeywordTreeModel(const KeywordManager& manager, QObject* parent = nullptr);
    ~KeywordTreeModel() override;

    /// The node of a row; none for the root or an index of another model.
    KeywordItem::Pointer keywordItem(const QModelIndex& index) const;
    /// The names of the keywords selected in `view` (showing this model), in the order the rows are shown; a header
    /// only groups the keywords inside it and is left out.
    std::vector<std::string> selectedNames(const QTreeView& view) const;

    /// The store's top-level nodes changed.
    void managerDidChangeItems(const platform::Notification& note);
    /// The children of the sending node changed.
    void itemDidChangeChildren(const platform::Notification& note);
    /// The name or flags of the sending node changed.
    void itemDidChangeInfo(const platform::Notification& note);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Node;

    Node* node(const QModelIndex& index) const;
    QModelIndex indexOf(const Node& node) const;
    /// Every shown node of the item.
    std::vector<Node*> nodesOf(const KeywordItem* item) const;
    void insertRows(Node& parent, const platform::IndexSet& positions, const KeywordItem::Items& items);
    void removeRows(Node& parent, const platform::IndexSet& positions);
    /// Shows the children the node's item has now.
    void reloadChildren(Node& parent, const KeywordItem::Items& items);

    const KeywordManager& manager_;
    std::unique_ptr<Node> root_;
};
