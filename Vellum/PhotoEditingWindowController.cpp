/*
 * Shows one file in the viewer and ends the editing when the window closes. open() shows the
 * window and then starts the editing; the window's close event leads through windowWillClose to
 * the controller's finishContentEditing, whose completion calls didFinish.
 */
#include "Vellum/PhotoEditingWindowController.hpp"

#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/EventWatcher.hpp"
#include "Vellum/PhotoEditingViewController.hpp"

#include <QVBoxLayout>

PhotoEditingWindowController::PhotoEditingWindowController(std::filesystem::path file)
    : file_(std::move(file))
    , contentController_(std::make_shared<PhotoEditingViewController>()) {}

PhotoEditingWindowController::~PhotoEditingWindowController() = default;

platform::PhotoContentEditingInput
PhotoEditingWindowController::contentEditingInput(const std::filesystem::path& file) {
    platform::PhotoContentEditingInput input;
    const auto type = MediaType::typeOfItemAt(file);
    // A file whose type cannot be told goes in as an image.
    if (type && type->kind() == MediaKind::movie)
        input.audiovisualAssetURL = file;
    else
        input.fullSizeImageURL = file;
    return input;
}

QWidget* PhotoEditingWindowController::makeWindow() {
    auto* window = new QWidget;
    window->setObjectName("PhotoEditingWindow");
    window->setWindowTitle(QString::fromStdString(file_.filename().string()));
    window->resize(1180, 760);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(contentController_->view());
    // The viewer answers the actions of the whole window.
    ActionRegistry::shared().attach(window, contentController_->responder());
    new EventWatcher(window, QEvent::Close, [this] { windowWillClose(); });
    return window;
}

void PhotoEditingWindowController::open() {
    showWindow();
    contentController_->startContentEditing(contentEditingInput(file_), QImage());
}

void PhotoEditingWindowController::windowWillClose() {
    // A window can receive more than one close event; the flag lets the editing finish once.
    if (finished_)
        return;
    finished_ = true;
    contentController_->finishContentEditing([this](const auto&) {
        // didFinish is looked up when the editing has finished, not when the window closes, so it
        // may be set until then or left empty.
        if (didFinish)
            didFinish();
    });
}
