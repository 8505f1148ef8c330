#pragma once

#include "Lumora/FileBrowser/FilePreviewer.hpp"
#include "Lumora/FileBrowser/QuickLookWindowHost.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"

#include "Platform/OperationQueue.hpp"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class MetadataFile;
class MetadataFileList;
class QLabel;
class QAbstractButton;
class QStackedLayout;
class QuickLookPictureView;
class QuickLookPlayer;
class QuickLookVideoView;
class SpinningIndicator;
class TagEditor;

/// The floating Quick Look window: a preview of the first selected file of an editor window's list (its picture
/// turned by the file's EXIF orientation, its type's icon, or a looping player), made one at a time in the
/// background, following the list while shown; previous and next buttons, a pin that keeps it open when another
/// window becomes active, orientation edits of the selected files and showing the file in the file manager.
class QuickLookWindowController : public QuickLookWindowHost {
public:
    static constexpr double animationDuration = 0.25;

    explicit QuickLookWindowController(std::shared_ptr<MetadataFileList> fileList);
    ~QuickLookWindowController() override;

    /// Makes this controller the Quick Look window of every editor window.
    static void installAsQuickLookWindow();

    const std::shared_ptr<MetadataFileList>& fileList() const { return fileList_; }
    const std::shared_ptr<MetadataFile>& loadedFile() const { return loadedFile_; }
    int processingCount() const { return processingCount_; }
    const std::optional<FilePreviewer::Content>& thumbnailContent() const { return thumbnailContent_; }
    const std::optional<FilePreviewer::Content>& orientedContent() const { return orientedContent_; }
    const std::shared_ptr<QuickLookPlayer>& player() const { return player_; }
    /// Where the previews are made, one at a time.
    const platform::OperationQueue& loadingQueue() const { return *loadingQueue_; }

    bool isQuickLookEnabled() const override;
    void showQuickLook() override { enableQuickLook(); }
    void toggleQuicklook() override;
    void enableQuickLook();
    void disableQuickLook();

    bool canSelectPreviousFile() const;
    bool canSelectNextFile() const;
    bool canPinWindow() const;
    bool canUnpinWindow() const;
    bool canExifHorizontalFlip() const { return hasSelection(); }
    bool canExifVerticalFlip() const { return hasSelection(); }
    bool canExifRotateLeft() const { return hasSelection(); }
    bool canExifRotateRight() const { return hasSelection(); }
    bool canRevealFileInFinder() const { return hasSelection(); }

    void selectPreviousFile();
    void selectNextFile();
    void pinWindow();
    void unpinWindow();
    void exifHorizontalFlip();
    void exifVerticalFlip();
    void exifRotateLeft();
    void exifRotateRight();
    void revealFileInFinder();
    /// Whether the window's action of this name is enabled; none for an action it does not know.
    std::optional<bool> validateMetadataAction(const std::string& action) const;

    /// The window's parts, for its key handling and the tests.
    QLabel* filenameTextField() const { return filenameTextField_; }
    QLabel* noPreviewTextField() const { return noPreviewTextField_; }
    QAbstractButton* previousButton() const { return previousButton_; }
    QAbstractButton* nextButton() const { return nextButton_; }
    QAbstractButton* pinButton() const { return pinButton_; }
    QAbstractButton* unpinButton() const { return unpinButton_; }
    SpinningIndicator* progressIndicator() const { return progressIndicator_; }
    QuickLookPictureView* imageView() const { return imageView_; }
    /// The video view, made for the first player.
    QuickLookVideoView* playerView() const { return playerView_; }

    /// The window's handlers: a key it did not take, losing activation, closing.
    bool keyDown(int key);
    void windowDidResignKey();
    void windowWillClose();

protected:
    QWidget* makeWindow() override;
    void windowDidLoad() override;

private:
    bool hasSelection() const;
    bool isPinned() const;
    void reloadInterface();
    /// Shows the file name elided to the width of its field, which never widens the window.
    void fitFilename();
    void reloadPreview();
    void beginLoading(const std::shared_ptr<MetadataFile>& file);
    /// Shows the desktop's thumbnail of the file being loaded until its preview is ready.
    void showStandIn(const std::shared_ptr<MetadataFile>& file, FilePreviewer::Content cached,
                     std::optional<FilePreviewer::Content> oriented);
    /// The longer side, in pixels, of the window: the size previews are read at.
    int previewPixelSize() const;
    /// Puts the window over the middle of the one it is opened from, within that window's screen.
    void placeOver(const QWidget& opener);
    void finishLoading(const std::shared_ptr<MetadataFile>& file, std::optional<FilePreviewer::Content> thumbnail,
                       std::optional<FilePreviewer::Content> oriented);
    void playerDidPlayToEnd(const QuickLookPlayer* player);
    void editionManagerDidFlushHistory(const platform::Notification& note);
    void editOrientation(void (*operation)(TagEditor&));
    void setPlayer(std::shared_ptr<QuickLookPlayer> player);
    void makeButtons(QWidget& window);
    QuickLookVideoView* makePlayerView();

    std::shared_ptr<MetadataFileList> fileList_;
    std::shared_ptr<platform::OperationQueue> loadingQueue_;
    std::shared_ptr<MetadataFile> loadedFile_;
    int processingCount_ = 0;
    /// Counts the closings: a preview asked for before the last one is not shown.
    std::uint64_t openingCount_ = 0;
    /// Whether the window was put over the window it was opened from; it stays where it is moved after that.
    bool placed_ = false;
    std::optional<FilePreviewer::Content> thumbnailContent_;
    std::optional<FilePreviewer::Content> orientedContent_;
    std::shared_ptr<QuickLookPlayer> player_;

    NoteSubscriber userDefaultsDidSetKeySubscriber_;
    NoteSubscriber filesManagerDidUpdateSubscriber_;
    NoteSubscriber editionsManagerDidFlushHistorySubscriber_;
    QMetaObject::Connection applicationStateConnection_;

    QLabel* filenameTextField_ = nullptr;
    QString filename_;
    QLabel* noPreviewTextField_ = nullptr;
    QAbstractButton* closeButton_ = nullptr;
    QAbstractButton* previousButton_ = nullptr;
    QAbstractButton* nextButton_ = nullptr;
    QAbstractButton* pinButton_ = nullptr;
    QAbstractButton* unpinButton_ = nullptr;
    SpinningIndicator* progressIndicator_ = nullptr;
    QuickLookPictureView* imageView_ = nullptr;
    QuickLookVideoView* playerView_ = nullptr;
    QStackedLayout* previewArea_ = nullptr;
};
