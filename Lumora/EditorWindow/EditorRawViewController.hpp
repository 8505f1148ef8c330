#pragma once

#include "Corvane/Kit/Sources/Comparison/TagComparatorExporter.hpp"
#include "Corvane/Kit/Sources/Comparison/TagComparatorSource.hpp"
#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/SharedViews/RightClickViews.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include <exception>
#include <string>
#include <vector>

class InspectorTableModel;

/// The editor window's inspect section: every tag of the selected files side by side, read-only — one row per tag
/// under a heading row per stream, a name column and one column per file. The comparison is built once, off the
/// main thread, from copies of the selected files' storages taken when the section loads; the section then narrows
/// it by a search, copies the selected tags' names, adds them to the tags the tags section shows, and exports the
/// rows shown as text, RTF or CSV. A build whose section was left meanwhile finishes unseen.
class EditorRawViewController : public EditorViewController, public RightClickTableViewDelegate {
public:
    /// What the section shows.
    enum class State { building, nothingToShow, showing };

    /// Makes the window's raw section this controller.
    static void registerSection();

    explicit EditorRawViewController(const std::shared_ptr<EditorWindowController>& window);
    ~EditorRawViewController() override;

    const TagComparatorSource& dataSource() const { return dataSource_; }
    bool isLoadingDataSource() const { return isLoadingDataSource_; }
    State state() const;

    RightClickTableView* tableView() const { return tableView_.data(); }
    QWidget* placeholderView() const { return placeholderView_.data(); }
    QWidget* progressView() const { return progressView_.data(); }
    QMenu* tagsMenu() const { return tagsMenu_.data(); }
    QMenu* exportMenu() const { return exportMenu_.data(); }
    /// The toolbar's search field as shown now (the toolbar makes it anew on each reload).
    QLineEdit* searchField() const { return searchField_.data(); }

    TitleVisibility windowTitleVisibility() const override { return TitleVisibility::hidden; }
    std::string windowTitle() const override;
    /// How many files are selected.
    std::string windowSubtitle() const override;

    void setupView() override;
    void setupToolbar() override;
    void setupTouchBar() override;
    /// Refreshes the window and the touch bar, then shows the view of the current state.
    void reloadInterfaceState() override;
    void focusFiles() override;
    void focusContent() override;

    // Actions (also sent by the menus, the toolbar and the touch bar through the section's responder).

    /// Narrows the rows to the search field's text; nothing without a built table or with an empty one.
    void searchValue();
    /// The window shows its preferred section again.
    void goBack();
    void focusSearchField();
    /// Asks where to write the rows shown, then writes them; an alert tells a failed write.
    void exportTable(TagComparatorExporter::Format format);
    /// The selected tags' names, ", "-joined, become the pasteboard's text.
    void copyTagsNames();
    /// Appends the selected tags to the application's tag set (also those it already lists) and stores it.
    void addToDisplayedTags();

    /// The height of a table row: a heading's, or the tallest of the row's cells (at least 22).
    qreal heightOfRow(int row) const;

    bool canRightClickAt(QAbstractItemView& view, const QModelIndex& index) override;
    void willShowMenu(QAbstractItemView&, QMenu&) override {}

protected:
    QWidget* loadSectionView() override;

private:
    void setupActions();
    /// Starts the one build of the comparison; a second request while one runs is dropped.
    void reloadDataSource();
    /// Takes a finished build's table, unless the section was left meanwhile.
    void installTable(std::shared_ptr<const TagComparatorTable> table);
    void updateColumns();
    void reloadRowHeights();
    void showExportError(const std::exception& error);
    /// The tags were added to the shown tags, but the tag set could not be stored.
    void showTagSetSaveError();
    /// An alert of one button on the window.
    void showFailure(const std::string& message, const std::string& informative, const std::string& button);
    /// The section is the one its window shows.
    bool isCurrent() const;
    /// The selected rows, in ascending order.
    std::vector<int> selectedRows() const;
    bool hasSelectedEntryRow() const;
    std::vector<TagName> selectedTagNames() const;
    bool hasBuiltTable() const;
    /// A menu item sending `selector` to this section.
    void addMenuItem(QMenu& menu, const char* titleKey, const Selector& selector);
    /// Whether the controller enables one of the actions: a toolbar menu of them opens only then.
    std::function<bool()> enablesAnyOf(std::vector<Selector> selectors) const;
    void addGoBackItem();
    void addSearchItem();

    QPointer<RightClickTableView> tableView_;
    QPointer<QWidget> placeholderView_;
    QPointer<QLabel> noValueTextField_;
    QPointer<QWidget> progressView_;
    QPointer<SpinningIndicator> progressIndicator_;
    QPointer<QMenu> tagsMenu_;
    QPointer<QMenu> exportMenu_;
    InspectorTableModel* model_ = nullptr;
    TagComparatorSource dataSource_;
    bool isLoadingDataSource_ = false;
    bool isUpdatingColumns_ = false;
    QPointer<QLineEdit> searchField_;
    /// The search field's text, kept across the toolbar's reloads.
    std::string searchText_;
};
