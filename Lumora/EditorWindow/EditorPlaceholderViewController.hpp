#pragma once

#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"

class QLabel;
class QListView;
class FileNamesModel;

/// The stand-in of a content section whose own controller is not registered (the program registers them all): the
/// toolbar and touch bar of the tags or raw section, or else of the file sections, over a plain list of the open
/// files whose selection is the file list's. The menus of the section's own toolbar menus say that they are not
/// available.
class EditorPlaceholderViewController : public EditorViewController {
public:
    EditorPlaceholderViewController(const std::shared_ptr<EditorWindowController>& window,
                                    EditorContentSection section);
    ~EditorPlaceholderViewController() override;

    /// The section's name.
    std::string windowTitle() const override;
    /// How many files are open and selected.
    std::string windowSubtitle() const override;
    void setupToolbar() override;
    void setupTouchBar() override;
    void startObservations() override;
    void stopObservations() override;
    void focusFiles() override;
    void scrollToSelectedFiles() override;

    QListView* fileListView() const { return fileListView_; }

protected:
    QWidget* loadSectionView() override;

private:
    /// A menu button of the section's own, with a menu that is not available yet.
    void addSectionMenu(const std::string& titleKey, const std::string& symbol);
    void addGoBackItem();
    void addSearchItem();
    /// The list view shows the file list's files and selection.
    void reloadFiles();
    void selectionDidChange();

    QLabel* messageLabel_ = nullptr;
    QListView* fileListView_ = nullptr;
    FileNamesModel* model_ = nullptr;
    NoteSubscriber fileListDidChangeFilesSubscriber_;
    bool applyingSelection_ = false;
};
