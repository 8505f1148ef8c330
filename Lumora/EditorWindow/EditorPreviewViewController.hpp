#pragma once

#include "Lumora/EditorWindow/EditorViewController.hpp"

#include <memory>

class EditorFileListBarController;
class FileItemTableCellView;

/// The preview section: the window's plain file view, one file list over the whole section with columns that sum up
/// each file (thumbnail, source, tag counts, camera and date, location, save button), and a toolbar whose right half
/// offers four menus for the common edits: tags, dates, location and sidecars.
class EditorPreviewViewController : public EditorViewController {
public:
    explicit EditorPreviewViewController(const std::shared_ptr<EditorWindowController>& window);
    ~EditorPreviewViewController() override;

    /// The cell types of the list's columns in this build, in order.
    static std::vector<std::unique_ptr<FileItemTableCellView>> makeTableCellTypes();

    /// The section's file list, made on first use.
    const std::shared_ptr<EditorFileListBarController>& fileBarController();
    QWidget* fileContainerView() const { return fileContainerView_; }
    QMenu* clockToolbarMenu() const { return clockToolbarMenu_; }
    QMenu* tagToolbarMenu() const { return tagToolbarMenu_; }
    QMenu* gpsToolbarMenu() const { return gpsToolbarMenu_; }
    QMenu* sidecarToolbarMenu() const { return sidecarToolbarMenu_; }

    void setupView() override;
    void setupToolbar() override;
    void setupTouchBar() override;
    void focusFiles() override;
    void scrollToSelectedFiles() override;
    TitleVisibility windowTitleVisibility() const override { return TitleVisibility::hidden; }
    std::string windowTitle() const override;
    /// The number of files in the window (all of them, whatever the selection).
    std::string windowSubtitle() const override;
    /// The list's drop index, taken once.
    std::optional<std::size_t> takeDropFilesIndex() override;

protected:
    QWidget* loadSectionView() override;

private:
    QWidget* fileContainerView_ = nullptr;
    QMenu* clockToolbarMenu_ = nullptr;
    QMenu* tagToolbarMenu_ = nullptr;
    QMenu* gpsToolbarMenu_ = nullptr;
    QMenu* sidecarToolbarMenu_ = nullptr;
    std::shared_ptr<EditorFileListBarController> fileBarController_;
};
