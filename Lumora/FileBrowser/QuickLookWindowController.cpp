/*
 * Builds the Quick Look window and keeps it in step with the file list's selection. A change goes
 * through reloadPreview(), which queues a background operation; its results return to the main
 * queue as beginLoading(), possibly showStandIn(), then finishLoading(), and these store the
 * content that reloadInterface() shows. loadedFile_, processingCount_ and openingCount_ decide
 * which late results still count. Orientation edits and the pin are only handed on or written; the
 * window changes when the matching notification comes back. Closing clears the preview state,
 * while hiding keeps it.
 */
#include "Lumora/FileBrowser/QuickLookWindowController.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionManager.hpp"
#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/FileBrowser/FileTypeIcon.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Lumora/FileBrowser/MetadataFileList.hpp"
#include "Lumora/FileBrowser/QuickLookPictureView.hpp"
#include "Lumora/FileBrowser/QuickLookPlayer.hpp"
#include "Lumora/FileBrowser/QuickLookVideoView.hpp"
#include "Lumora/FileBrowser/QuickLookWindow.hpp"
#include "Lumora/Kestrel/Views/EventWatcher.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Kestrel/Views/Workspace.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/MainQueue.hpp"
#include "Platform/UserDefaults.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

QuickLookWindowController::QuickLookWindowController(std::shared_ptr<MetadataFileList> fileList)
    : fileList_(fileList ? std::move(fileList) : std::make_shared<MetadataFileList>())
    , loadingQueue_(std::make_shared<platform::OperationQueue>(1, "QuickLook")) {
    editionsManagerDidFlushHistorySubscriber_.subscribe(
        EditionManager::didFlushHistoryNotification, nullptr, NoteDelivery::mainQueue,
        [this](const platform::Notification& note) { editionManagerDidFlushHistory(note); });
}

QuickLookWindowController::~QuickLookWindowController() {
    // The connection's context is the window, not this controller, so it is ended here before the
    // captured this becomes invalid.
    QObject::disconnect(applicationStateConnection_);
    // An operation already running holds only a weak pointer to the controller, so its remaining
    // steps find nothing to act on.
    loadingQueue_->cancelAllOperations();
    if (player_)
        player_->pause();
}

void QuickLookWindowController::installAsQuickLookWindow() {
    setFactory([](const std::shared_ptr<MetadataFileList>& fileList) {
        return std::make_shared<QuickLookWindowController>(fileList);
    });
}

QWidget* QuickLookWindowController::makeWindow() {
    auto* window = new QuickLookWindow({[this](int key) { return keyDown(key); }, [this] { windowDidResignKey(); },
                                        [this] { windowWillClose(); }});
    window->resize(520, 440);
    window->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    auto* top = new QHBoxLayout;
    filenameTextField_ = new QLabel(window);
    filenameTextField_->setAlignment(Qt::AlignCenter);
    filenameTextField_->setTextInteractionFlags(Qt::NoTextInteraction);
    // The Ignored policy leaves the text's width out of the layout, so a long name cannot push the
    // window wider.
    filenameTextField_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The elided text depends on the label's width and has to be worked out again after each
    // resize.
    new EventWatcher(filenameTextField_, QEvent::Resize, [this] { fitFilename(); });
    progressIndicator_ = new SpinningIndicator(window);
    progressIndicator_->setFixedSize(16, 16);
    progressIndicator_->hide();
    // The buttons must exist before the rows below add them to their layouts.
    makeButtons(*window);
    top->addWidget(closeButton_);
    top->addWidget(progressIndicator_);
    top->addWidget(filenameTextField_, 1);
    top->addWidget(pinButton_);
    top->addWidget(unpinButton_);
    layout->addLayout(top);

    auto* area = new QWidget(window);
    auto* stack = new QStackedLayout(area);
    // StackAll keeps the layers visible together instead of one at a time, so reloadInterface()
    // hides and shows them itself.
    stack->setStackingMode(QStackedLayout::StackAll);
    previewArea_ = stack;
    imageView_ = new QuickLookPictureView(area);
    noPreviewTextField_ = new QLabel(localizedText("QuickLookWindowNoPreviewTitle"), area);
    noPreviewTextField_->setAlignment(Qt::AlignCenter);
    // The label fills the preview area, so it lets mouse presses through to what lies under it.
    noPreviewTextField_->setAttribute(Qt::WA_TransparentForMouseEvents);
    stack->addWidget(noPreviewTextField_);
    stack->addWidget(imageView_);
    layout->addWidget(area, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(previousButton_);
    bottom->addStretch();
    const auto addAction = [&](const char* title, void (QuickLookWindowController::*action)()) {
        auto* button = new QToolButton(window);
        button->setText(localizedText(title));
        button->setAutoRaise(true);
        // Without focus a button cannot take Space for itself, and the key reaches the window's
        // key handler.
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QToolButton::clicked, [this, action] { (this->*action)(); });
        bottom->addWidget(button);
    };
    addAction("QuickLookWindowRotateLeftButton", &QuickLookWindowController::exifRotateLeft);
    addAction("QuickLookWindowRotateRightButton", &QuickLookWindowController::exifRotateRight);
    addAction("QuickLookWindowHorizontalFlipButton", &QuickLookWindowController::exifHorizontalFlip);
    addAction("QuickLookWindowVerticalFlipButton", &QuickLookWindowController::exifVerticalFlip);
    addAction("QuickLookWindowRevealButton", &QuickLookWindowController::revealFileInFinder);
    bottom->addStretch();
    bottom->addWidget(nextButton_);
    layout->addLayout(bottom);
    return window;
}

// Makes the buttons that sit around the preview; makeWindow() places them. A null symbol gives a
// button showing its title as text, otherwise the title serves as the tooltip of an icon.
void QuickLookWindowController::makeButtons(QWidget& window) {
    const auto button = [&](const char* symbol, const char* title, void (QuickLookWindowController::*action)()) {
        auto* made = new QToolButton(&window);
        made->setAutoRaise(true);
        made->setFocusPolicy(Qt::NoFocus);
        if (symbol)
            made->setIcon(systemOrNamed(symbol));
        made->setText(localizedText(title));
        made->setToolTip(localizedText(title));
        made->setToolButtonStyle(symbol ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
        QObject::connect(made, &QToolButton::clicked, [this, action] { (this->*action)(); });
        return made;
    };
    closeButton_ = button("xmark.circle", "QuickLookWindowCloseButton", &QuickLookWindowController::disableQuickLook);
    previousButton_ =
        button("arrow.left", "QuickLookWindowPreviousButton", &QuickLookWindowController::selectPreviousFile);
    nextButton_ = button("arrow.right", "QuickLookWindowNextButton", &QuickLookWindowController::selectNextFile);
    pinButton_ = button(nullptr, "QuickLookWindowPinButton", &QuickLookWindowController::pinWindow);
    unpinButton_ = button(nullptr, "QuickLookWindowUnpinButton", &QuickLookWindowController::unpinWindow);
}

QuickLookVideoView* QuickLookWindowController::makePlayerView() {
    // Made for the first sound or video only.
    if (!playerView_ && previewArea_) {
        // Stays hidden until reloadInterface() finds content of the player kind. Before
        // makeWindow() has run there is no preview area, and the method returns null.
        playerView_ = new QuickLookVideoView(previewArea_->parentWidget());
        playerView_->hide();
        previewArea_->insertWidget(1, playerView_);
    }
    return playerView_;
}

void QuickLookWindowController::windowDidLoad() {
    const auto defaults = platform::UserDefaults::standard();
    // pinWindow() and unpinWindow() only write the default; this subscription is what swaps the
    // two buttons, also when the value is changed from elsewhere.
    userDefaultsDidSetKeySubscriber_.subscribe(
        platform::UserDefaults::didSetKeyNotification(), defaults.get(), NoteDelivery::mainThread,
        [this](const platform::Notification& note) {
            if (platform::UserDefaults::editedKeyName(note) == UserDefaultsKeys::quickLookIsPinned().name())
                reloadInterface();
        });
    filesManagerDidUpdateSubscriber_.subscribe(MetadataFileList::didChangeFilesNotification(), fileList_.get(),
                                               NoteDelivery::mainThread, [this](const platform::Notification&) {
                                                   reloadInterface();
                                                   reloadPreview();
                                               });
    // Hidden, not closed, while another application is active.
    applicationStateConnection_ = QObject::connect(
        qGuiApp, &QGuiApplication::applicationStateChanged, windowIfLoaded(), [this](Qt::ApplicationState state) {
            if (QWidget* window = windowIfLoaded(); window && state != Qt::ApplicationActive && window->isVisible())
                window->hide();
        });
    // The window may load with files already selected, before any change notification arrives.
    reloadInterface();
    reloadPreview();
}

bool QuickLookWindowController::isQuickLookEnabled() const {
    // A hidden window may still count as the active one until the platform tells otherwise.
    const QWidget* window = windowIfLoaded();
    return window && window->isVisible();
}

void QuickLookWindowController::toggleQuicklook() {
    if (isQuickLookEnabled())
        disableQuickLook();
    else
        enableQuickLook();
}

void QuickLookWindowController::enableQuickLook() {
    if (isQuickLookEnabled())
        return;
    // Read before the window is made and shown, since showing it can make it the active one.
    const QWidget* opener = QApplication::activeWindow();
    if (!window())
        return;
    if (!placed_ && opener && opener != window())
        placeOver(*opener);
    // Showing comes first because reloadPreview() does nothing for a window that is not visible.
    showWindow();
    reloadPreview();
    // After a mere hide the file is still loaded, so reloadPreview() returns early and the kept
    // player is started from here.
    if (player_)
        player_->play();
}

void QuickLookWindowController::placeOver(const QWidget& opener) {
    QWidget* shown = window();
    const QRect over = opener.frameGeometry();
    // The larger of the frame and the widget size is used, so the frame is never taken to be
    // smaller than its content.
    QRect frame(QPoint(0, 0), shown->frameGeometry().size().expandedTo(shown->size()));
    frame.moveCenter(over.center());
    if (const QScreen* screen = opener.screen()) {
        const QRect room = screen->availableGeometry();
        // right() is the last pixel inside: on a screen spanning 0 to 1919, a 520 wide window
        // keeps its left edge between 0 and 1399. The inner max keeps the upper bound from falling
        // below the lower one, which std::clamp requires; a window larger than the screen then
        // starts at its left or top edge.
        frame.moveLeft(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - frame.width())));
        frame.moveTop(std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - frame.height())));
    }
    shown->move(frame.topLeft());
    placed_ = true;
}

void QuickLookWindowController::disableQuickLook() {
    if (isQuickLookEnabled())
        close();
}

bool QuickLookWindowController::hasSelection() const {
    return !fileList_->selection().empty();
}

bool QuickLookWindowController::isPinned() const {
    return UserDefaultsKeys::quickLookIsPinned().read();
}

// Goes by the first entry of the selection: if that is 0 there is no previous file, even when
// later files are selected too.
bool QuickLookWindowController::canSelectPreviousFile() const {
    const auto& selection = fileList_->selection();
    return !selection.empty() && *selection.begin() > 0;
}

bool QuickLookWindowController::canSelectNextFile() const {
    const auto& selection = fileList_->selection();
    // With five files and the last entry at 4, 4 + 1 is not below 5, so there is no next file.
    // Adding to the index, rather than subtracting from size(), avoids wrapping below zero when
    // the list is empty.
    return !selection.empty() && *selection.rbegin() + 1 < fileList_->files().size();
}

bool QuickLookWindowController::canPinWindow() const {
    return !isPinned();
}

bool QuickLookWindowController::canUnpinWindow() const {
    return isPinned();
}

void QuickLookWindowController::selectPreviousFile() {
    fileList_->selectPreviousFile(1);
}

void QuickLookWindowController::selectNextFile() {
    fileList_->selectNextFile(1);
}

void QuickLookWindowController::pinWindow() {
    UserDefaultsKeys::quickLookIsPinned().write(true);
}

void QuickLookWindowController::unpinWindow() {
    UserDefaultsKeys::quickLookIsPinned().write(false);
}

void QuickLookWindowController::exifHorizontalFlip() {
    editOrientation(horizontalFlipExifOrientation);
}

void QuickLookWindowController::exifVerticalFlip() {
    editOrientation(verticalFlipExifOrientation);
}

void QuickLookWindowController::exifRotateLeft() {
    editOrientation(rotateLeftExifOrientation);
}

void QuickLookWindowController::exifRotateRight() {
    editOrientation(rotateRightExifOrientation);
}

// Applies the operation to the editors of all selected files, although the preview shows just the
// first. Nothing is redrawn here: the picture turns once editionManagerDidFlushHistory() hears of
// the change.
void QuickLookWindowController::editOrientation(void (*operation)(TagEditor&)) {
    auto editors = fileList_->selectedEditors();
    if (editors.empty())
        return;
    TaskManager::shared().addTask(std::make_shared<EditionTask>(
        std::move(editors), [operation](const std::shared_ptr<TagEditor>& editor) { operation(*editor); }));
}

// Reveals the file whose preview was last begun, not the current selection; with none loaded it
// does nothing.
void QuickLookWindowController::revealFileInFinder() {
    if (loadedFile_)
        Workspace::shared().activateFileViewerSelecting({loadedFile_->editor()->source().url()});
}

// Action names end in a colon and must match exactly. An empty result means the name is unknown
// here, which differs from false, a known action that is currently disabled.
std::optional<bool> QuickLookWindowController::validateMetadataAction(const std::string& action) const {
    if (action == "selectPreviousFile:")
        return canSelectPreviousFile();
    if (action == "selectNextFile:")
        return canSelectNextFile();
    if (action == "pinWindow:")
        return canPinWindow();
    if (action == "unpinWindow:")
        return canUnpinWindow();
    if (action == "exifHorizontalFlip:" || action == "exifVerticalFlip:" || action == "exifRotateLeft:" ||
        action == "exifRotateRight:" || action == "revealFileInFinder:")
        return hasSelection();
    return std::nullopt;
}

void QuickLookWindowController::fitFilename() {
    const QString shown =
        filenameTextField_->fontMetrics().elidedText(filename_, Qt::ElideMiddle, filenameTextField_->width());
    filenameTextField_->setText(shown);
    // The tooltip carries the full name only when the label had to shorten it.
    filenameTextField_->setToolTip(shown == filename_ ? QString() : filename_);
}

// Brings the widgets in line with the current state, so callers change the fields first and call
// this last. Before the window is made the widget pointers are null, hence the early return.
void QuickLookWindowController::reloadInterface() {
    if (!windowIfLoaded())
        return;
    const bool pinned = isPinned();
    previousButton_->setEnabled(canSelectPreviousFile());
    nextButton_->setEnabled(canSelectNextFile());
    pinButton_->setHidden(pinned);
    unpinButton_->setHidden(!pinned);

    // The name comes from the selection, not from loadedFile_, so it changes at once while the new
    // preview is still waiting its turn.
    const auto file = fileList_->firstSelectedFile();
    filename_ = file ? QString::fromStdString(file->editor()->source().url().filename().string())
                     : localizedText("QuickLookWindowNoFileTitle");
    fitFilename();

    // The count can exceed one: a preview may begin before the final step of another has run, and
    // the indicator turns until the last is done.
    if (processingCount_ != 0) {
        progressIndicator_->show();
        progressIndicator_->startAnimation();
    } else {
        progressIndicator_->stopAnimation();
        progressIndicator_->hide();
    }
    noPreviewTextField_->setHidden(orientedContent_.has_value());
    imageView_->setImage(orientedContent_ ? orientedContent_->extractImage() : QImage(), animationDuration);
    // The picture view and the video view take turns; the video view may not have been made yet.
    const bool playing = orientedContent_ && orientedContent_->kind == FileContent::Kind::player;
    if (playerView_)
        playerView_->setHidden(!playing);
    imageView_->setHidden(playing);
}

// Takes over the new player after silencing the old one and clearing its frame from the view,
// which both may share. Passing null just drops the current player.
void QuickLookWindowController::setPlayer(std::shared_ptr<QuickLookPlayer> player) {
    if (player_ == player)
        return;
    if (player_) {
        player_->pause();
        player_->removeFromView();
    }
    player_ = std::move(player);
    if (player_)
        player_->didPlayToEnd = [this, shown = player_.get()] { playerDidPlayToEnd(shown); };
}

void QuickLookWindowController::reloadPreview() {
    const QWidget* window = windowIfLoaded();
    if (!window || !window->isVisible())
        return;
    const std::shared_ptr<MetadataFile> target = fileList_->firstSelectedFile();
    // Also true when nothing is selected and nothing is loaded. loadedFile_ changes only once
    // beginLoading() runs, so until then a repeated call queues the request afresh.
    if (target == loadedFile_)
        return;
    // A preview being made finishes; the one waiting is replaced.
    loadingQueue_->cancelAllOperations();
    // The pointer is locked only inside the main queue steps, so the background operation never
    // keeps the controller alive.
    const std::weak_ptr<WindowController> weak = weak_from_this();
    // The pixel size and the opening count are captured here, before the work moves to the
    // background, where widgets must not be read.
    loadingQueue_->addOperation([weak, target, opening = openingCount_, pixelSize = previewPixelSize()] {
        // Both steps of a preview asked for before the window closed are dropped.
        const auto hop = [weak, opening](auto step) {
            platform::MainQueue::async([weak, opening, step = std::move(step)]() mutable {
                const auto self = std::static_pointer_cast<QuickLookWindowController>(weak.lock());
                if (self && self->openingCount_ == opening)
                    step(*self);
            });
        };
        // Runs for an empty target too, so each raise of processingCount_ is paired with the
        // lowering in finishLoading(). An operation cancelled while waiting never gets here and
        // leaves the count alone.
        hop([target](QuickLookWindowController& self) { self.beginLoading(target); });
        std::optional<FilePreviewer::Content> thumbnail, oriented;
        if (target) {
            const int orientation = exifOrientationValue(*target->editor());
            // The desktop's thumbnail stands in while the picture is read at the window's size.
            if (auto cached = FilePreviewer(target).cachedPreview()) {
                // The turned copy is made before the cached content is moved into the step.
                auto shown = cached->oriented(orientation);
                hop([target, cached = std::move(*cached), shown = std::move(shown)](
                        QuickLookWindowController& self) mutable {
                    self.showStandIn(target, std::move(cached), std::move(shown));
                });
            }
            thumbnail = FilePreviewer(target).generatePreview(pixelSize);
            if (thumbnail)
                oriented = thumbnail->oriented(orientation);
        }
        // Queued even when no preview could be made: the empty contents bring up the "no preview"
        // label and end the progress indicator.
        hop([target, thumbnail = std::move(thumbnail), oriented = std::move(oriented)](
                QuickLookWindowController& self) mutable {
            self.finishLoading(target, std::move(thumbnail), std::move(oriented));
        });
    });
}

void QuickLookWindowController::beginLoading(const std::shared_ptr<MetadataFile>& file) {
    // From here on reloadPreview() takes this file as loaded and does not ask for it again.
    loadedFile_ = file;
    ++processingCount_;
    reloadInterface();
}

int QuickLookWindowController::previewPixelSize() const {
    const QWidget* window = windowIfLoaded();
    if (!window)
        return FilePreviewer::maxPixelSize;
    // A 520x440 window on a display with a pixel ratio of 2 measures 1040x880, giving 1040, or
    // maxPixelSize if that is smaller. The lower bound of 1 covers a window without any size.
    const QSize size = window->size() * window->devicePixelRatioF();
    return std::clamp(std::max(size.width(), size.height()), 1, FilePreviewer::maxPixelSize);
}

void QuickLookWindowController::showStandIn(const std::shared_ptr<MetadataFile>& file, FilePreviewer::Content cached,
                                            std::optional<FilePreviewer::Content> oriented) {
    if (file != loadedFile_ || processingCount_ == 0)
        return;
    // If turning gave something other than an image, the cached content is shown unturned. It is
    // copied here because the next line moves it away.
    if (oriented && oriented->kind != FileContent::Kind::image)
        oriented = cached;
    thumbnailContent_ = std::move(cached);
    orientedContent_ = std::move(oriented);
    reloadInterface();
}

void QuickLookWindowController::finishLoading(const std::shared_ptr<MetadataFile>& file,
                                              std::optional<FilePreviewer::Content> thumbnail,
                                              std::optional<FilePreviewer::Content> oriented) {
    // Lowered before the file is compared, so an outdated result still counts as finished and the
    // indicator can stop.
    --processingCount_;
    if (file != loadedFile_)
        return reloadInterface();
    std::shared_ptr<QuickLookPlayer> player;
    // The background step only names the media; the player and its view are made here because they
    // belong to the main thread.
    if (thumbnail && thumbnail->kind == FileContent::Kind::player) {
        player = QuickLookPlayer::make(thumbnail->media, makePlayerView());
        // Without a usable player the file falls back to its type's icon, which the next branch
        // then draws.
        if (!player)
            thumbnail = FileContent::icon(FileTypeIcon::mimeTypeName(thumbnail->media));
    }
    if (thumbnail && thumbnail->kind == FileContent::Kind::icon) {
        thumbnail->drawIcon(FilePreviewer::iconPixelSize);
        // An icon stands for the file's type, so it is shown as it is, not turned by the file's
        // orientation.
        oriented = thumbnail;
    }
    // Content that is not an image, such as a player, has nothing to turn and is shown as loaded.
    if (oriented && oriented->kind != FileContent::Kind::image)
        oriented = thumbnail;
    thumbnailContent_ = std::move(thumbnail);
    orientedContent_ = std::move(oriented);
    // Also called with no player, which stops the sound or video of the file shown before.
    setPlayer(std::move(player));
    reloadInterface();
    if (player_)
        player_->play();
}

// Loops the media by going back to the start and playing again, unless the signal comes from a
// player no longer in use.
void QuickLookWindowController::playerDidPlayToEnd(const QuickLookPlayer* player) {
    if (!player_ || player_.get() != player)
        return;
    player_->rewind();
    player_->play();
}

void QuickLookWindowController::editionManagerDidFlushHistory(const platform::Notification& note) {
    if (!loadedFile_)
        return;
    const auto history = EditionManager::history(note);
    // Flushes that did not touch the orientation of the loaded file leave the preview as it is.
    if (!history || !history->tagNames({loadedFile_->editor()}).contains(TagItems::itemEXIFOrientation().name))
        return;
    // Always starts from the unturned thumbnail. Going from orientation 6 (a quarter turn) to 3 (a
    // half turn) on the picture already turned would add up to three quarters. The file need not
    // be read again.
    if (thumbnailContent_)
        orientedContent_ = thumbnailContent_->oriented(exifOrientationValue(*loadedFile_->editor()));
    reloadInterface();
}

// Returning true marks the key as handled; with false the window passes it on to QWidget.
bool QuickLookWindowController::keyDown(int key) {
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Escape:
        disableQuickLook();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
        selectPreviousFile();
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        selectNextFile();
        return true;
    default:
        return false;
    }
}

void QuickLookWindowController::windowDidResignKey() {
    // A window that is already hidden is not closed, so its loaded preview survives for the next
    // showing.
    if (!isPinned() && isQuickLookEnabled())
        close();
}

void QuickLookWindowController::windowWillClose() {
    // Steps still on their way carry the old count and are dropped: one asked for at count 0 no
    // longer runs once this makes it 1.
    ++openingCount_;
    // The dropped steps include the finishLoading() that would have lowered the count, so it is
    // reset by hand.
    processingCount_ = 0;
    setPlayer(nullptr);
    imageView_->setImage(QImage(), 0);
    // Forgetting the file makes the next opening load it again even if the selection has not
    // changed.
    loadedFile_ = nullptr;
    thumbnailContent_.reset();
    orientedContent_.reset();
    reloadInterface();
}
