#pragma once

#include "Lumora/EditorWindow/EditorViewController.hpp"

class DropFilesView;
class QLabel;
class QPushButton;

/// The welcome section, shown while the window holds no file: the product's name and picture, a drop area for files
/// and folders and the two buttons that open files from the file system or the Photos library. It opens nothing
/// itself: drops and presses go to the window's open operations.
class EditorWelcomeViewController : public EditorViewController {
public:
    explicit EditorWelcomeViewController(const std::shared_ptr<EditorWindowController>& window);

    std::string windowTitle() const override;
    std::string windowSubtitle() const override;
    void setupView() override;
    void setupToolbar() override;
    void setupTouchBar() override;
    /// The base's refresh, and both open buttons enabled.
    void reloadInterfaceState() override;

    /// Send the same action to the window.
    void openFilesFromFinder(QObject* sender);
    void openFilesFromPhotos(QObject* sender);

    DropFilesView* dropFilesView() const { return dropFilesView_; }
    QLabel* titleTextField() const { return titleTextField_; }
    QLabel* subtitleTextField() const { return subtitleTextField_; }
    QLabel* placeholderImageView() const { return placeholderImageView_; }
    QPushButton* openFinderButton() const { return openFinderButton_; }
    QPushButton* openPhotosButton() const { return openPhotosButton_; }
    /// "LUPlaceholder" for the image flavour, "QNPlaceholder" otherwise.
    static std::string placeholderImageName();

protected:
    QWidget* loadSectionView() override;

private:
    DropFilesView* dropFilesView_ = nullptr;
    QLabel* titleTextField_ = nullptr;
    QLabel* subtitleTextField_ = nullptr;
    QLabel* placeholderImageView_ = nullptr;
    QLabel* openTextField_ = nullptr;
    QPushButton* openFinderButton_ = nullptr;
    QPushButton* openPhotosButton_ = nullptr;
};
