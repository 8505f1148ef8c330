#pragma once

#include "Lumora/EditorWindow/EditorBarController.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"

#include "Platform/IndexSet.hpp"
#include "Platform/Notification.hpp"

#include <QIcon>
#include <QMargins>
#include <QMenu>
#include <QPointer>

#include <cstddef>
#include <memory>
#include <optional>

class QKeyEvent;
class QToolButton;
class TagValueTableModel;
class TagValueTableView;

/// The middle pane of the tags section: the tag table of the selected files over the window's `TagValueTable`
/// (a placeholder while there is nothing to show), four buttons (select tags, select dates, filter tags, manage
/// tags) and a menu jumping to the table's sections. The bar builds no rows and edits no value: it redraws on the
/// table's did-reload notices, hands the user's selection back to the table as a new request and sends every edit
/// to the editor window's actions. Main thread only.
class EditorTagBarController : public EditorBarController {
public:
    explicit EditorTagBarController(EditorViewController& section);
    ~EditorTagBarController() override;

    TagValueTableView* valueTableView() const { return valueTableView_; }
    TagValueTableModel* tableModel() const { return tableModel_; }
    QWidget* placeholderView() const { return placeholderView_; }
    QToolButton* selectTagsButton() const { return selectTagsButton_; }
    QToolButton* selectDatesButton() const { return selectDatesButton_; }
    QToolButton* filterTagsButton() const { return filterTagsButton_; }
    QToolButton* manageTagsButton() const { return manageTagsButton_; }
    /// The jump menu's button; its menu's first item is the title, then one item per section in order.
    QToolButton* jumpPopUpButton() const { return jumpPopUpButton_; }
    QMenu* jumpMenu() const { return jumpMenu_; }
    /// The table's contextual menu.
    QMenu* tableMenu() const { return tableMenu_; }
    /// The filter button's images: a filter in force, or none.
    const QIcon& activatedFilterImage() const { return activatedFilterImage_; }
    const QIcon& desactivatedFilterImage() const { return desactivatedFilterImage_; }
    /// The bar's actions, answering for its table.
    const std::shared_ptr<Responder>& responder() const { return responder_; }
    /// The bar's own commands (its keys and the Edit menu's) that send a window action, with that action.
    static const std::vector<std::pair<Selector, Selector>>& windowActions();
    /// True while a did-reload notice of the table is applied.
    bool isReloadingTable() const { return isReloadingTable_; }
    /// How many requests the bar has handed to the table (one per selection by the user).
    std::size_t sentRequestCount() const { return sentRequestCount_; }

    void setupView() override;
    /// Refreshes the section, then shows the table or the placeholder and enables the buttons.
    void reloadInterfaceState() override;
    /// Stores the table's last scroll position under "TagsSectionListScrollY" (nothing when the view was never
    /// made; it may be gone); `restoreViewState()` scrolls back to it.
    void saveViewState() override;
    void restoreViewState() override;
    void focusContent() override;
    /// Centres the first selected row; nothing without one.
    void scrollToSelection() override;
    void windowDidEndLiveResize() override;
    void splitViewDidEndResizing() override;
    void startObservations() override;
    void stopObservations() override;

    /// Applies a did-reload notice of the table, by its reload kind (none: a full reload).
    void reloadTable(const platform::Notification& note);
    /// The margins around the table: 4 on the sides, 6 below, 6 above when the first row is a value row (else
    /// none: a negative inset counts as 0).
    void updateContentInsets();
    QMargins contentInsets() const;
    void reloadJumpMenu();
    /// Scrolls to the top the section of the jump menu item that sent it; a sender that is no item does nothing.
    void jumpToSection(QObject* sender);
    /// Space, Enter and Backspace go to the window's Quick Look, value editing and value clearing; Delete, Left and
    /// Right to the bar's forward delete and moves, copy, cut and paste to the bar's validated actions. False for
    /// other keys.
    bool keyDown(const QKeyEvent& event);
    /// Whether one of the bar's actions is enabled now.
    bool validateUserInterfaceItem(ValidatedItem& item) const;

protected:
    QWidget* loadBarView() override;

private:
    void setupActions();
    /// Sends the action to the editor window, which validates it.
    void sendToWindow(const Selector& selector, QObject* sender = nullptr) const;
    /// Performs one of the bar's own actions when it is enabled.
    void performOwnAction(const Selector& selector);
    void fullReload();
    void reloadValues(const platform::IndexSet& rows);
    void selectionDidChange();
    void reloadAfterSettingsChange(const platform::Notification& note);

    TagValueTableView* valueTableView_ = nullptr;
    TagValueTableModel* tableModel_ = nullptr;
    QWidget* tableFrame_ = nullptr;
    QWidget* placeholderView_ = nullptr;
    QToolButton* selectTagsButton_ = nullptr;
    QToolButton* selectDatesButton_ = nullptr;
    QToolButton* filterTagsButton_ = nullptr;
    QToolButton* manageTagsButton_ = nullptr;
    QToolButton* jumpPopUpButton_ = nullptr;
    QPointer<QMenu> jumpMenu_;
    QPointer<QMenu> tableMenu_;
    const QIcon selectDateTagsImage_;
    const QIcon activatedFilterImage_;
    const QIcon desactivatedFilterImage_;
    const std::shared_ptr<Responder> responder_;
    bool isReloadingTable_ = false;
    std::size_t sentRequestCount_ = 0;
    /// The table's last scroll position: saved at release, when the view may be gone.
    int scrollY_ = 0;
    /// A restored position the table could not take yet (its rows were not laid out).
    std::optional<int> pendingScrollY_;
    NoteSubscriber userSettingsDidSyncKeySubscriber_;
    NoteSubscriber tableDidReloadEntriesSubscriber_;
};
