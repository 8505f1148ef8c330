/*
 * Edits an image held as Base64 text: a loaded value is decoded to a picture, which the user can
 * replace, delete, crop or resize, and which is encoded as JPEG when read back. Buttons and menu
 * entries send selectors through the action registry to the responder attached to the drop view.
 * Decoding is asynchronous: `decodingTicket_` rises with a new decode, an edit or a reset, and a
 * result with an outdated ticket is dropped. Edits pass through `changeImage`, which sets the
 * change flag; a load clears it again.
 */
#include "Lumora/ValueEditors/ImageB64EditionViewController.hpp"

#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"
#include "Lumora/Kestrel/Core/ImageReading.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/FilePanel.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/SharedViews/DropFilesView.hpp"
#include "Lumora/ValueEditors/CustomValueContent.hpp"
#include "Lumora/ValueEditors/EditorViews.hpp"
#include "Platform/Base64.hpp"

#include <QBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <system_error>

namespace {

constexpr int imageViewSize = 200;

/// An action sending `selector` along the responder chain of `from`, validated through it.
QAction* makeEditorAction(const QString& title, const char* selector, QWidget* from, QObject* parent) {
    auto* action = new QAction(title, parent);
    action->setProperty(ActionRegistry::selectorProperty, QString(selector));
    // The action is also the context object, so the connection ends with it. The QPointer turns
    // null when the widget is destroyed, so no dangling pointer is passed on.
    QObject::connect(action, &QAction::triggered, action, [selector, from = QPointer<QWidget>(from), action] {
        ActionRegistry::shared().perform(selector, from, action);
    });
    return action;
}

/// Enables the menu's actions for the chain of `from`.
void validateActions(QMenu& menu, QWidget* from) {
    for (QAction* action : menu.actions()) {
        // An entry that opens a submenu carries no selector, so after its own entries are handled
        // it is skipped below and its enabled state is left alone.
        if (QMenu* submenu = action->menu())
            validateActions(*submenu, from);
        const QString selector = action->property(ActionRegistry::selectorProperty).toString();
        if (selector.isEmpty())
            continue;
        ValidatedItem item{selector.toStdString(), 0, std::nullopt};
        action->setEnabled(ActionRegistry::shared().validate(item, from));
    }
}

} // namespace

ImageB64EditionViewController::Type::Type()
    : EditionViewControllerType("ImageB64EditionViewController", "ImageB64EditionView") {}

ContentValue ImageB64EditionViewController::Type::contentFromTagValue(const TagValueTableRowValue& row) const {
    auto content = EditionViewControllerType::contentFromTagValue(row);
    // Only a single value gets a format text; for several values or none the base's content stays
    // as it is.
    if (const auto* value = singleValue(row.string))
        content.item = ContentValue::Item::text(
            TL(value->starts_with(b64ImagePrefix) ? "B64ImageBase64ImageFormat" : "B64ImageUnknownImageFormat"));
    return content;
}

std::vector<FlatPresetEdition> ImageB64EditionViewController::Type::supportedFlatPresetEditions() const {
    return allFlatPresetEditionsExcept({FlatPresetEdition::editCurrentValue, FlatPresetEdition::searchAndReplace,
                                        FlatPresetEdition::lowercaseText, FlatPresetEdition::uppercaseText,
                                        FlatPresetEdition::capitalizeText, FlatPresetEdition::sortInAscendingOrder,
                                        FlatPresetEdition::sortInDescendingOrder});
}

ContentValue ImageB64EditionViewController::Type::contentFromPresetEntry(const PresetEditionTableRowValue& row) const {
    auto content = EditionViewControllerType::contentFromPresetEntry(row);
    if (const auto* custom = customValue(row.edition)) {
        const bool blank = UnicodeText::trimmingWhitespaceAndNewlines(custom->value).empty();
        applyCustomValueText(content, UnicodeText::capitalized(TL(blank ? "KeywordStateYes" : "KeywordStateNo")));
    }
    return content;
}

std::shared_ptr<GenericEditionViewController> ImageB64EditionViewController::Type::make() const {
    return std::make_shared<ImageB64EditionViewController>();
}

const ImageB64EditionViewController::Type& ImageB64EditionViewController::type() {
    static const auto& type = *new Type; // never destroyed: table reloads may use it while the program exits
    return type;
}

// This list feeds both the crop menu and the responder's actions, so an entry added here gets its
// menu item and its handler together. The selectors must be unique, as they are what ties the two.
const std::vector<ImageB64EditionViewController::Crop>& ImageB64EditionViewController::crops() {
    static const std::vector<Crop> crops{{"crop1_1:", 1, 1},   {"crop16_10:", 16, 10}, {"crop16_9:", 16, 9},
                                         {"crop8_10:", 8, 10}, {"crop5_7:", 5, 7},     {"crop4_3:", 4, 3},
                                         {"crop3_5:", 3, 5},   {"crop3_2:", 3, 2}};
    return crops;
}

// As with the crops, the menu and the responder are both built from this list; the number is the
// size handed to `resize`.
const std::vector<ImageB64EditionViewController::Resize>& ImageB64EditionViewController::resizes() {
    static const std::vector<Resize> resizes{{"resizeTo100px:", 100},  {"resizeTo200px:", 200}, {"resizeTo300px:", 300},
                                             {"resizeTo400px:", 400},  {"resizeTo500px:", 500}, {"resizeTo600px:", 600},
                                             {"resizeTo700px:", 700},  {"resizeTo800px:", 800}, {"resizeTo900px:", 900},
                                             {"resizeTo1000px:", 1000}};
    return resizes;
}

QWidget* ImageB64EditionViewController::makeInterface() {
    dropFilesView_ = new DropFilesView;
    auto* frame = new QVBoxLayout(dropFilesView_);
    frame->setContentsMargins(0, 0, 0, 0);
    QWidget* stack = makeStackView(layoutStackView_, false, 12);
    frame->addWidget(stack);

    imageView_ = new QLabel;
    imageView_->setFixedSize(imageViewSize, imageViewSize);
    imageView_->setAlignment(Qt::AlignCenter);
    imageView_->setFrameShape(QFrame::StyledPanel);
    // A QLabel takes no keyboard focus by default; `focusComponents` relies on this policy.
    imageView_->setFocusPolicy(Qt::StrongFocus);
    imageView_->setToolTip(localizedText("B64ImageDropToolTip"));
    layoutStackView_->addWidget(imageView_, 0, Qt::AlignTop);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    chooseButton_ = new QPushButton(localizedText("B64ImageChooseButton"));
    deleteButton_ = new QPushButton(localizedText("B64ImageDeleteButton"));
    editButton_ = new QToolButton;
    editButton_->setText(localizedText("B64ImageEditButton"));
    editButton_->setPopupMode(QToolButton::InstantPopup);
    editMenu_ = new QMenu(editButton_);
    editMenu_->addAction(
        makeEditorAction(localizedText("B64ImageDeleteButton"), "deleteImage:", imageView_, editMenu_));
    QMenu* cropMenu = editMenu_->addMenu(localizedText("B64ImageCropMenu"));
    for (const auto& crop : crops())
        cropMenu->addAction(
            makeEditorAction(QString("%1:%2").arg(crop.width).arg(crop.height), crop.selector, imageView_, cropMenu));
    QMenu* resizeMenu = editMenu_->addMenu(localizedText("B64ImageResizeMenu"));
    for (const auto& resize : resizes())
        resizeMenu->addAction(makeEditorAction(QString::fromStdString(TL("B64ImageResizeItem", resize.size)),
                                               resize.selector, imageView_, resizeMenu));
    editButton_->setMenu(editMenu_);
    // The entries are validated each time the menu opens, because whether there is an image to
    // edit can have changed since the last time.
    QObject::connect(editMenu_, &QMenu::aboutToShow, editMenu_,
                     [menu = editMenu_, from = imageView_] { validateActions(*menu, from); });
    progressIndicator_ = new QProgressBar;
    // An empty range makes the bar show a busy state, as a decode reports no progress.
    progressIndicator_->setRange(0, 0);
    progressIndicator_->hide();
    messageLabel_ = new QLabel;
    messageLabel_->setWordWrap(true);
    messageLabel_->setMaximumWidth(imageViewSize);
    messageLabel_->hide();
    buttons->addWidget(chooseButton_);
    buttons->addWidget(deleteButton_);
    buttons->addWidget(editButton_);
    buttons->addWidget(progressIndicator_);
    buttons->addWidget(messageLabel_);
    buttons->addStretch();
    layoutStackView_->addLayout(buttons);
    layoutStackView_->addStretch();

    // This has to come before the attaching, which needs the responder it creates. The actions
    // start at the image view and reach the responder through the drop view that contains it.
    makeResponder();
    ActionRegistry::shared().attach(dropFilesView_, responder_);
    QObject::connect(chooseButton_, &QPushButton::clicked, chooseButton_,
                     [from = imageView_] { ActionRegistry::shared().perform("chooseImage:", from); });
    QObject::connect(deleteButton_, &QPushButton::clicked, deleteButton_,
                     [from = imageView_] { ActionRegistry::shared().perform("deleteImage:", from); });
    return dropFilesView_;
}

// Builds the handlers that the selectors of the buttons and menus end in. It needs the editor to
// be held by a std::shared_ptr already, since `shared_from_this` throws otherwise.
void ImageB64EditionViewController::makeResponder() {
    responder_ = std::make_shared<Responder>();
    // The editor owns the responder and the responder owns these callbacks, so a strong pointer
    // here would form a cycle and the editor would never be released.
    const auto weak = std::weak_ptr(std::static_pointer_cast<ImageB64EditionViewController>(shared_from_this()));
    const auto withEditor = [weak](std::function<void(ImageB64EditionViewController&)> action) {
        return [weak, action = std::move(action)](QObject*) {
            if (const auto editor = weak.lock())
                action(*editor);
        };
    };
    // Deleting, cropping and resizing are offered only while the editor lives and has an image it
    // can edit; choosing an image has no such condition.
    const auto whenImage = [weak](ValidatedItem&) {
        const auto editor = weak.lock();
        return editor && editor->canEditImage();
    };
    responder_->addAction("chooseImage:", withEditor([](auto& editor) { editor.chooseImage(); }));
    responder_->addAction("deleteImage:", withEditor([](auto& editor) { editor.deleteImage(); }), whenImage);
    // The crop is captured by value, so each action keeps its own ratio after the loop has moved
    // on.
    for (const auto& crop : crops())
        responder_->addAction(crop.selector, withEditor([crop](auto& editor) { editor.crop(crop.width, crop.height); }),
                              whenImage);
    for (const auto& resize : resizes())
        responder_->addAction(resize.selector, withEditor([resize](auto& editor) { editor.resize(resize.size); }),
                              whenImage);
}

void ImageB64EditionViewController::reloadComponents() {
    // Values can be loaded before the interface is made; the state is then kept in the fields
    // without touching widgets.
    if (!imageView_)
        return;
    progressIndicator_->setVisible(isDecoding_);
    messageLabel_->setVisible(!messageLabel_->text().isEmpty());
    // Scales a copy for display and leaves `image_` at full size, so what is stored does not
    // depend on the view. In the view of 200 by 200, an image of 400 by 100 is shown as 200 by 50.
    imageView_->setPixmap(
        image_ ? QPixmap::fromImage(image_->scaled(imageView_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation))
               : QPixmap());
    deleteButton_->setEnabled(canDeleteImage());
}

void ImageB64EditionViewController::resetComponents() {
    GenericEditionViewController::resetComponents();
    // The edited value never carries an image that is not shown, nor one decoded for the value before.
    image_.reset();
    // Makes a decode still under way outdated: if it started with ticket 5, its completion now
    // finds 6 and returns without touching the editor.
    ++decodingTicket_;
    isDecoding_ = false;
    loadingValue_.reset();
    if (!imageView_)
        return;
    imageView_->setPixmap(QPixmap());
    deleteButton_->setEnabled(false);
    progressIndicator_->hide();
    messageLabel_->clear();
    messageLabel_->hide();
    // Only an empty drop is refused at this point; the size of the file is checked in
    // `importFiles`, once the drop is made.
    dropFilesView_->canImportHandler = [](const std::vector<std::filesystem::path>& files) { return !files.empty(); };
    dropFilesView_->importHandler = [weak = std::weak_ptr(std::static_pointer_cast<ImageB64EditionViewController>(
                                         shared_from_this()))](const std::vector<std::filesystem::path>& files) {
        const auto editor = weak.lock();
        return editor && editor->importFiles(files);
    };
}

void ImageB64EditionViewController::focusComponents() {
    if (imageView_ && window())
        imageView_->setFocus(Qt::OtherFocusReason);
}

std::optional<std::string> ImageB64EditionViewController::getEditedStringValue() const {
    // While a loaded value is being decoded `image_` is empty, so without this the editor would
    // report an empty text for a value nobody has changed. The original text is given back until
    // the decode ends.
    if (loadingValue_)
        return loadingValue_;
    if (!image_)
        return std::string();
    // The picture is encoded anew, so the text can differ from the loaded one even for an image
    // that was not edited. JPEG has no alpha channel, so transparency is not kept.
    const auto jpeg = KestrelImage::jpegData(*image_, 1.0);
    return jpeg ? b64ImagePrefix + platform::encodeBase64(*jpeg) : std::string();
}

void ImageB64EditionViewController::setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) {
    resetComponents();
    // `customValue` gives a pointer only when there is a row, so `row` can be dereferenced inside.
    // A row with another kind of edition leaves the editor empty.
    if (const auto* custom = customValue(row)) {
        tagItem_ = row->tagItem;
        load(custom->value);
    }
}

void ImageB64EditionViewController::setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) {
    resetComponents();
    // The check for an empty list is needed before `front()` below, which is undefined on an empty
    // vector.
    if (!valueSet || valueSet->tagItems.empty())
        return;
    tagItem_ = valueSet->tagItems.front();
    // With several differing values or none there is no single value, and the empty text loaded
    // instead shows neither a picture nor a message.
    const auto* value = singleValue(valueSet);
    load(value ? *value : std::string());
}

void ImageB64EditionViewController::setShouldShrinkContent(bool shrink) {
    if (layoutStackView_)
        setStackVertical(*layoutStackView_, shrink, 12);
}

void ImageB64EditionViewController::load(const std::string& value) {
    const std::string_view text = value;
    // Text without the prefix is tried as plain Base64. The 7 has to equal the length of
    // `b64ImagePrefix`, so the two must be changed together.
    const std::string_view encoded = text.starts_with(b64ImagePrefix) ? text.substr(7) : text;
    auto bytes = platform::decodeBase64(encoded);
    // This drops the previous picture and any decode under way, but also sets the change flag,
    // which is why the flag is cleared after it and not before.
    changeImage(std::nullopt);
    // A load is no change.
    clearValueChanges();
    if (!bytes || bytes->empty()) {
        // No value is no picture; a value that is no Base64 is none that decodes.
        if (!encoded.empty())
            showFailure({});
        return;
    }
    auto completion = beginDecoding([](ImageB64EditionViewController& editor, KestrelImage::Decoding decoded) {
        // Sets the field directly because `changeImage` would set the change flag, and showing the
        // loaded value is not an edit.
        editor.image_ = std::move(decoded.image);
        if (!editor.image_)
            editor.showFailure(decoded);
        editor.reloadComponents();
    });
    // Has to follow `changeImage`, which empties this field, and precede the decode, whose
    // completion empties it again. Set any later, it could outlast the decode and hide the image
    // from `getEditedStringValue`.
    loadingValue_ = value;
    ImageDecodingQueue::decode(std::move(*bytes), std::move(completion));
}

// The common path for replacing or removing the picture. Raising the ticket lets the newest edit
// win over a decode that is still running, and the old message goes because it spoke of an earlier
// attempt.
void ImageB64EditionViewController::changeImage(std::optional<QImage> image) {
    ++decodingTicket_;
    isDecoding_ = false;
    loadingValue_.reset();
    if (messageLabel_)
        messageLabel_->clear();
    image_ = std::move(image);
    // The image is already in place when the handler runs, so a handler that reads the edited
    // value gets the new one.
    propagateEdition();
    reloadComponents();
}

// Marks the editor as decoding and wraps `arrival` so that it runs only for the latest request. If
// two files are dropped in a row and get tickets 4 and 5, the first result finds 5 and is ignored,
// whichever of them finishes first.
ImageDecodingQueue::Completion ImageB64EditionViewController::beginDecoding(Arrival arrival) {
    const std::uint64_t ticket = ++decodingTicket_;
    isDecoding_ = true;
    if (messageLabel_)
        messageLabel_->clear();
    reloadComponents();
    const auto weak = std::weak_ptr(std::static_pointer_cast<ImageB64EditionViewController>(shared_from_this()));
    // The wrapper holds the editor weakly, so a pending decode does not keep a closed editor
    // alive. It changes widgets through `arrival`, so it has to be called on the main thread.
    return [weak, ticket, arrival = std::move(arrival)](KestrelImage::Decoding decoded) {
        const auto editor = weak.lock();
        if (!editor || editor->decodingTicket_ != ticket)
            return;
        // Cleared before `arrival` runs, so that a `reloadComponents` in there hides the progress
        // bar.
        editor->isDecoding_ = false;
        editor->loadingValue_.reset();
        arrival(*editor, std::move(decoded));
    };
}

void ImageB64EditionViewController::showFailure(const KestrelImage::Decoding& decoded) {
    if (!messageLabel_)
        return;
    const bool timedOut = decoded.failure == platform::DecoderPool::Failure::timedOut;
    messageLabel_->setText(localizedText(timedOut ? "B64ImageDecodingTimedOut" : "B64ImageUndecodable"));
    messageLabel_->show();
}

void ImageB64EditionViewController::chooseImage() {
    QWidget* host = window();
    if (!host)
        return;
    const auto panel = FilePanel::openPanel();
    panel->canChooseFiles = true;
    panel->canChooseDirectories = false;
    panel->allowsMultipleSelection = false;
    // Offers the formats that the installed Qt image plugins can read, so the list follows the
    // installation.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        panel->allowedFileTypes.push_back(format.toLower().toStdString());
    const auto weak = std::weak_ptr(std::static_pointer_cast<ImageB64EditionViewController>(shared_from_this()));
    // The handler runs after this method has returned, so it keeps the panel to read the chosen
    // file from it and checks that the editor still exists. Any code but 1, or no file, leaves
    // everything as it was.
    panel->beginSheetModal(host, [weak, panel](int code) {
        const auto editor = weak.lock();
        if (!editor || code != 1 || !panel->url())
            return;
        ImageDecodingQueue::decode(
            *panel->url(), maximumFileSize,
            editor->beginDecoding([](ImageB64EditionViewController& chosen, KestrelImage::Decoding decoded) {
                const bool none = !decoded.image;
                chosen.changeImage(std::move(decoded.image));
                // The message has to come after `changeImage`, which clears the label.
                if (none)
                    chosen.showFailure(decoded);
            }));
    });
}

void ImageB64EditionViewController::deleteImage() {
    // Without an image there is nothing to remove, and going on would set the change flag for no
    // change.
    if (image_)
        changeImage(std::nullopt);
}

// Cuts the largest centred rectangle of the given ratio out of the image, without scaling its
// pixels.
void ImageB64EditionViewController::crop(int width, int height) {
    if (!image_)
        return;
    // Scaling the ratio into the image's size finds that rectangle: for 16:9 and an image of 400
    // by 300, the full width gives 400 by 225.
    const QSize size = QSize(width, height).scaled(image_->size(), Qt::KeepAspectRatio);
    const QImage previous = *image_;
    changeImage(KestrelImage::rgbaDraw(size.width(), size.height(), [&](QImage& image) {
        QPainter painter(&image);
        // The offsets are zero or negative, which pushes the surplus evenly over the edges, where
        // it is clipped. For 1:1 and 400 by 300, the target is 300 by 300 and the image is drawn
        // at -50, 0.
        painter.drawImage(QPoint((size.width() - previous.width()) / 2, (size.height() - previous.height()) / 2),
                          previous);
        return true;
    }));
}

void ImageB64EditionViewController::resize(int size) {
    if (!image_)
        return;
    // The size comes from the current image, so repeated resizing works on the result of the last
    // one and not on the picture first loaded.
    const QSize fitted = fittedSize(image_->size(), size);
    const QImage previous = *image_;
    changeImage(KestrelImage::rgbaDraw(fitted.width(), fitted.height(), [&](QImage& image) {
        QPainter painter(&image);
        // Without this hint the painter picks nearest pixels when scaling, which gives jagged
        // edges.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(image.rect(), previous);
        return true;
    }));
}

// Takes the first file and ignores the rest. True means that a decode was started, not that the
// file holds a readable image; a failure shows up later in the message label.
bool ImageB64EditionViewController::importFiles(const std::vector<std::filesystem::path>& files) {
    if (files.empty())
        return false;
    std::error_code error;
    // The overload with an error code reports a missing or unreadable file here instead of
    // throwing. A file of exactly `maximumFileSize` bytes is still accepted.
    const auto size = std::filesystem::file_size(files.front(), error);
    if (error || size > maximumFileSize)
        return false;
    ImageDecodingQueue::decode(files.front(), maximumFileSize,
                               beginDecoding([](ImageB64EditionViewController& editor, KestrelImage::Decoding decoded) {
                                   if (decoded.image) {
                                       editor.changeImage(std::move(decoded.image));
                                   } else {
                                       // A dropped file that cannot be decoded leaves the picture
                                       // and the change flag alone. The reload then hides the
                                       // progress bar and keeps the message visible, since its
                                       // text is not empty.
                                       editor.showFailure(decoded);
                                       editor.reloadComponents();
                                   }
                               }));
    return true;
}
