/*
 * Shows the welcome page of the editor window, with a picture, two lines of text and a framed area
 * with two open buttons, and accepts dropped files over its whole surface. `loadSectionView()`
 * creates the widgets, and `setupView()` then fills in texts, picture and drop handlers, so it
 * needs the view to exist. Buttons, responder actions and drops all end in a call on the window,
 * which does the opening. When the window is gone, these calls do nothing.
 */
#include "Lumora/EditorWindow/EditorWelcomeViewController.hpp"

#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserChoices.hpp"
#include "Lumora/SharedViews/DropFilesView.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The texts of the build's flavour: the image one when the build supports images.
struct Flavour {
    // The first three fields hold text keys, translated only where they are used; `image` is the
    // name of a picture, not a key.
    const char* windowTitle;
    const char* viewTitle;
    const char* viewSubtitle;
    const char* image;
};

// Worked out anew on each call. The pointers refer to string literals, so copies of the result
// stay valid for the whole run.
Flavour flavour() {
    if (supportsImages())
        return {"EditorWelcomeLumoraWindowTitle", "EditorWelcomeLumoraViewTitle", "EditorWelcomeLumoraViewSubtitle",
                "LUPlaceholder"};
    return {"EditorWelcomeQuillonWindowTitle", "EditorWelcomeQuillonViewTitle", "EditorWelcomeQuillonViewSubtitle",
            "QNPlaceholder"};
}

} // namespace

EditorWelcomeViewController::EditorWelcomeViewController(const std::shared_ptr<EditorWindowController>& window)
    : EditorViewController(window, EditorContentSection::welcome) {
    // The validators accept without looking at the window; the handlers are the ones that check
    // whether it still exists.
    responder()->addAction(
        "openFilesFromFinder:", [this](QObject* sender) { openFilesFromFinder(sender); },
        [](ValidatedItem&) { return true; });
    responder()->addAction(
        "openFilesFromPhotos:", [this](QObject* sender) { openFilesFromPhotos(sender); },
        [](ValidatedItem&) { return true; });
}

std::string EditorWelcomeViewController::placeholderImageName() {
    return flavour().image;
}

std::string EditorWelcomeViewController::windowTitle() const {
    return TL(flavour().windowTitle);
}

std::string EditorWelcomeViewController::windowSubtitle() const {
    return TL("EditorWelcomeWindowSubtitle");
}

// Only creates and arranges the widgets. Adding them to the layouts gives them Qt parents, so the
// view owns them and the member pointers are valid only as long as it lives.
QWidget* EditorWelcomeViewController::loadSectionView() {
    // The whole section takes drops; the framed area shows where.
    dropFilesView_ = new DropFilesView;
    auto* layout = new QVBoxLayout(dropFilesView_);
    layout->setContentsMargins(40, 30, 40, 40);
    // One part of the spare height goes above the content and two parts go below it: of 300 spare
    // pixels, 100 are above and 200 below, which places the content a little higher than the
    // middle.
    layout->addStretch(1);

    placeholderImageView_ = new QLabel;
    placeholderImageView_->setAlignment(Qt::AlignCenter);
    layout->addWidget(placeholderImageView_);

    titleTextField_ = new QLabel;
    titleTextField_->setAlignment(Qt::AlignCenter);
    QFont titleFont = titleTextField_->font();
    // Relative to the label's default size, so 13 points become 26 and the title keeps its
    // proportion under other system fonts.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.0);
    titleFont.setBold(true);
    titleTextField_->setFont(titleFont);
    layout->addWidget(titleTextField_);

    subtitleTextField_ = new QLabel;
    subtitleTextField_->setAlignment(Qt::AlignCenter);
    subtitleTextField_->setWordWrap(true);
    subtitleTextField_->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(subtitleTextField_);
    layout->addSpacing(24);

    auto* area = new QFrame;
    area->setObjectName("EditorWelcomeDropArea");
    // The selector names this one frame. A rule for all QFrame objects would also draw the dashed
    // border around the label inside, since QLabel derives from QFrame.
    area->setStyleSheet("#EditorWelcomeDropArea { border: 2px dashed palette(mid); border-radius: 12px; }");
    area->setMinimumWidth(420);
    auto* openStack = new QVBoxLayout(area);
    openStack->setContentsMargins(24, 20, 24, 20);
    openStack->setSpacing(12);
    openTextField_ = new QLabel(localizedText("EditorWelcomeOpenText"));
    openTextField_->setAlignment(Qt::AlignCenter);
    openTextField_->setWordWrap(true);
    openStack->addWidget(openTextField_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    openFinderButton_ = new QPushButton(localizedText("EditorWelcomeOpenFromFinderButton"));
    openPhotosButton_ = new QPushButton(localizedText("EditorWelcomeOpenFromPhotosButton"));
    for (QPushButton* button : {openFinderButton_, openPhotosButton_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    openStack->addLayout(buttons);
    // Each button passes itself as sender and is the context of its own connection, which
    // therefore ends with the button.
    QObject::connect(openFinderButton_, &QPushButton::clicked, openFinderButton_,
                     [this] { openFilesFromFinder(openFinderButton_); });
    QObject::connect(openPhotosButton_, &QPushButton::clicked, openPhotosButton_,
                     [this] { openFilesFromPhotos(openPhotosButton_); });

    // The stretches on both sides take up the extra width, so the frame stays centred instead of
    // growing with the window.
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(area);
    centred->addStretch(1);
    layout->addLayout(centred);
    layout->addStretch(2);
    return dropFilesView_;
}

void EditorWelcomeViewController::setupView() {
    const Flavour shown = flavour();
    titleTextField_->setText(localizedText(shown.viewTitle));
    subtitleTextField_->setText(localizedText(shown.viewSubtitle));
    placeholderImageView_->setPixmap(systemOrNamed(shown.image).pixmap(128, 128));
    // The handlers are stored in the view, so they hold the controller weakly; a strong pointer
    // would let the section's own view keep it alive.
    const std::weak_ptr<ViewController> weak = weak_from_this();
    dropFilesView_->canImportHandler = [weak](const std::vector<std::filesystem::path>& urls) {
        const auto self = std::static_pointer_cast<EditorWelcomeViewController>(weak.lock());
        const auto window = self ? self->editorWindowController() : nullptr;
        // Refuses the files when the controller or the window is gone; otherwise the window
        // decides by their paths.
        return window && window->canOpenFiles(urls);
    };
    dropFilesView_->importHandler = [weak](const std::vector<std::filesystem::path>& urls) {
        const auto self = std::static_pointer_cast<EditorWelcomeViewController>(weak.lock());
        if (const auto window = self ? self->editorWindowController() : nullptr)
            window->openFiles(urls);
        return true;
    };
}

// Has no section control, unlike the tags row. The flexible space pushes everything after the
// open-files button to the far end.
void EditorWelcomeViewController::setupToolbar() {
    addOpenFilesToolbarItem();
    addFlexibleSpace();
    addTasksItem();
    addPhotosRemoteToolbarItem();
    addManagePresetsToolbarItem();
    addHelpToolbarItem();
}

void EditorWelcomeViewController::setupTouchBar() {
    // The set has to exist before the items below can join it. The flexible spaces at both ends
    // keep the two buttons in the middle.
    dynamicTouchBar().addItemSet([] { return true; });
    addFlexibleSpaceTouchBarItem();
    addOpenFromFinderTouchBarItem();
    addOpenFromPhotosTouchBarItem();
    addFlexibleSpaceTouchBarItem();
}

void EditorWelcomeViewController::reloadInterfaceState() {
    // The base comes first, for the window's title, toolbar and touch bar. The buttons below exist
    // only after `loadSectionView()`, so this must not be called earlier.
    EditorViewController::reloadInterfaceState();
    openFinderButton_->setEnabled(true);
    openPhotosButton_->setEnabled(true);
}

void EditorWelcomeViewController::openFilesFromFinder(QObject* sender) {
    // The locked pointer keeps the window alive for the length of the call.
    if (const auto window = editorWindowController())
        window->openFilesFromFinder(sender);
}

void EditorWelcomeViewController::openFilesFromPhotos(QObject* sender) {
    if (const auto window = editorWindowController())
        window->openFilesFromPhotos(sender);
}
