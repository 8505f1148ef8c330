#pragma once

#include "Corvane/Kit/Sources/KeywordSupport/KeywordItem.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/DynamicToolbar.hpp"
#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Platform/OperationQueue.hpp"

#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class KeywordEditItemWindowController;
class KeywordManagerWindow;
class KeywordOutlineViewController;
class ProgressOverlay;
class QMenu;

/// The window in which the user keeps the shared keyword tree: the outline of the tree, a placeholder while it is
/// empty, its count in the subtitle; commands create (as the last child of the selected keyword, or at the top
/// level), edit (in the edit sheet, one at a time) and delete keywords, import thesaurus files (appended at the top
/// level) and export the selected keyword's branch as one. Files are read, parsed, formatted and written on the
/// window's own queue under a progress overlay. The window writes the tree to the defaults when it stops being
/// active, closes or the application quits, only after a change made through it. One per process (`shared()`);
/// closing hides it.
class KeywordManagerWindowController : public WindowController {
public:
    /// Writes keywords as a thesaurus file, replacing any file there; throws on failure.
    using ThesaurusWriting = std::function<void(const KeywordItem::Items& items, const std::filesystem::path& url)>;

    /// The one controller of the application, made on first use and never destroyed.
    static const std::shared_ptr<KeywordManagerWindowController>& shared();
    /// The controller whose window is `window` (a keyword manager's), if any.
    static std::shared_ptr<KeywordManagerWindowController> controllerOf(const QWidget* window);

    KeywordManagerWindowController();
    ~KeywordManagerWindowController() override;

    QMenu* toolbarItemFileMenu() const { return toolbarItemFileMenu_; }
    QWidget* placeholderView() const { return placeholderView_; }
    QWidget* mainContainerView() const { return mainContainerView_; }
    const std::shared_ptr<KeywordOutlineViewController>& outlineViewController();
    ProgressOverlay& progressOverlay();
    const std::shared_ptr<KeywordEditItemWindowController>& editItemWindowController() const {
        return editItemWindowController_;
    }
    DynamicToolbar& dynamicToolbar() { return dynamicToolbar_; }
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }
    bool itemsShouldBeSaved() const { return itemsShouldBeSaved_; }
    void setItemsShouldBeSaved(bool itemsShouldBeSaved) { itemsShouldBeSaved_ = itemsShouldBeSaved; }
    /// The title bar's second line: the number of keywords.
    const std::string& subtitle() const { return subtitle_; }
    /// Answers the window's actions; the registry, the toolbar and the touch bar hold it weakly.
    const std::shared_ptr<Responder>& responder() const { return responder_; }

    /// How exported thesaurus files are written: ThesaurusWriter's atomic write unless replaced.
    ThesaurusWriting thesaurusWriter;

    void setupComponents();
    void setupToolbar();
    /// The subtitle, the placeholder and the enabled states, from the tree as it is.
    void reloadComponents();
    /// Appends the roots of the thesaurus file after the top-level keywords; an alert tells why a file gave none.
    void importKeywords(const std::filesystem::path& url);
    /// Writes the selected keyword's branch as a thesaurus file; an alert tells why it failed.
    void exportKeywords(const std::filesystem::path& url);

    bool canPerformEditKeywordItem(const KeywordItem::Pointer& item) const;
    bool canPerformCreateKeywordItem(const KeywordItem::Pointer& parent) const;
    bool canPerformDeleteKeywordItem(const KeywordItem::Pointer& item) const;
    /// Opens the edit sheet on the keyword; nothing while a sheet is open.
    void performEditKeywordItem(KeywordItem::Pointer item);
    /// Opens the edit sheet on a new keyword that, once confirmed, goes last under `parent` (none: the top level).
    void performCreateKeywordItem(KeywordItem::Pointer parent);
    /// Removes every occurrence of the keyword, with its branch, and the selection when it was that keyword.
    void performDeleteKeywordItem(KeywordItem::Pointer item);

    void startObservations();
    void stopObservations();

    bool canCreateKeyword() const { return true; }
    bool canEditKeyword() const;
    bool canDeleteKeywords() const;
    bool canImportKeywords() const { return true; }
    bool canExportKeywords() const;
    void createKeyword();
    void editKeyword();
    void deleteKeywords();
    /// An open panel for one thesaurus file, then `importKeywords(url)`.
    void importKeywords();
    /// A save panel, then `exportKeywords(url)`; nothing without a selected keyword.
    void exportKeywords();
    bool validateUserInterfaceItem(ValidatedItem& item) const;

    /// Return edits, Delete and Backspace delete; false for any other key.
    bool keyDown(int key);
    /// Writes the tree to the defaults when a change was made through the window since the last time.
    void saveItemsIfNeeded();

protected:
    QWidget* makeWindow() override;
    void windowDidLoad() override;

private:
    std::shared_ptr<KeywordManagerWindowController> self();
    /// Opens the edit sheet on the keyword; `confirmed` runs after Save.
    void beginEditSheet(const KeywordItem::Pointer& item, std::function<void()> confirmed);
    void showFailure(const char* messageKey, const char* informativeKey, const char* buttonKey,
                     const std::string& description);
    /// Runs `work` on the window's queue under the overlay; its result step runs on the main queue, then the
    /// overlay hides.
    void runFileOperation(const char* titleKey, const char* subtitleKey,
                          std::function<std::function<void(KeywordManagerWindowController&)>()> work);

    QPointer<KeywordManagerWindow> window_;
    QPointer<QMenu> toolbarItemFileMenu_;
    QPointer<QWidget> placeholderView_;
    QPointer<QWidget> mainContainerView_;
    std::shared_ptr<KeywordOutlineViewController> outlineViewController_;
    std::unique_ptr<ProgressOverlay> progressOverlay_;
    std::shared_ptr<KeywordEditItemWindowController> editItemWindowController_;
    DynamicToolbar dynamicToolbar_;
    DynamicTouchBar dynamicTouchBar_;
    std::shared_ptr<DynamicToolbarItemSet> toolbarItemSet_;
    bool itemsShouldBeSaved_ = false;
    std::string subtitle_;
    std::shared_ptr<Responder> responder_;
    NoteSubscriber managerDidChangeItemsSubscriber_;
    NoteSubscriber itemDidChangeChildrenSubscriber_;
    NoteSubscriber applicationWillTerminateSubscriber_;
    /// Reads and writes thesaurus files, one at a time, off the main thread. Last: it waits for its work first.
    platform::OperationQueue fileQueue_{1, "KeywordManagerFiles"};
};
