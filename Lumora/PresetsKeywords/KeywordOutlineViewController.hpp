#pragma once

#include "Corvane/Kit/Sources/KeywordSupport/KeywordItem.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/SharedViews/RightClickViews.hpp"

#include <QPointer>

#include <memory>
#include <vector>

class KeywordManagerWindowController;
class KeywordOutlineModel;
class QMimeData;

/// The keyword manager's outline of the shared keyword tree: one row per keyword shown, in five columns (name,
/// header, person, synonym count, the row's ellipsis button). It follows every change of the tree, keeps the
/// store's selected keyword and its own selection in step (the store's wins after every change), and moves a
/// keyword by dragging it into another place of the tree. Its row commands go to the owning window. Main thread only.
class KeywordOutlineViewController : public ViewController {
public:
    /// The drag type of a keyword row: "private.keywordOutlineViewRow" and a UUID made once per run.
    static const QString& keywordOutlineViewRowPBType();

    explicit KeywordOutlineViewController(const std::shared_ptr<KeywordManagerWindowController>& controller);
    ~KeywordOutlineViewController() override;

    RightClickOutlineView* outlineView() const { return outlineView_; }
    KeywordOutlineModel* model() const { return model_; }

    void setupComponents();
    /// Selects exactly the shown rows of the store's selected keyword; when none shows it, the store's selection
    /// becomes none.
    void reloadSelection();
    void keywordManagerDidChangeItems(const platform::Notification& note);
    void keywordItemDidChangeChildren(const platform::Notification& note);
    /// Redraws the rows of the keyword whose name, flags or synonyms changed.
    void keywordItemDidChangeInfo(const platform::Notification& note);

    /// The rows shown, from the top: row n of the outline is element n.
    std::vector<QModelIndex> shownRows() const;
    /// The store's selected keyword becomes the keyword of the first selected row, or none.
    void outlineViewSelectionDidChange();
    /// Deletes the selected keyword through the owning window.
    void deleteBackward();

    /// The drag data of a row: its row number under the private type; none for a row not shown.
    std::unique_ptr<QMimeData> writeRow(const QModelIndex& row) const;
    /// The keyword the drag data carries, with its row; none when the data does not name a shown row.
    KeywordItem::Pointer draggedKeyword(const QMimeData& data, QModelIndex* row = nullptr) const;
    /// Whether the dragged keyword may go into `parent` (invalid: the top level): never into its own branch.
    bool validateDrop(const QMimeData& data, const QModelIndex& parent, int childIndex) const;
    /// Moves the dragged keyword into `parent` before its child at `childIndex` (-1: as its first child; at the top
    /// level, -1 is the end), counted before the move except that a keyword moved down within its own parent lands
    /// at the drop point. False, changing nothing, when the move is refused.
    bool acceptDrop(const QMimeData& data, const QModelIndex& parent, int childIndex);

protected:
    QWidget* makeView() override;
    void viewDidLoad() override;

private:
    /// Runs a change of the rows without taking the selection changes it makes, then puts the store's selection back.
    void changeRows(const std::function<void()>& change);

    std::weak_ptr<KeywordManagerWindowController> managerWindowController_;
    QPointer<RightClickOutlineView> outlineView_;
    /// Owned by the outline.
    KeywordOutlineModel* model_ = nullptr;
    NoteSubscriber keywordManagerDidChangeItemsSubscriber_;
    NoteSubscriber keywordItemDidChangeChildrenSubscriber_;
    NoteSubscriber keywordItemDidChangeInfoSubscriber_;
    /// Set while the outline's selection is changed here, so that the change is not taken back.
    int selectionChangesIgnored_ = 0;
};
