#include "Lumora/Kestrel/Views/WindowController.hpp"

#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr const char* closeShortcutName = "CloseWindowShortcut";

/// The desktop's Close key (Ctrl+W) closes a window shown on its own, once given to it.
void addCloseShortcut(QWidget& window) {
    if (window.findChild<QShortcut*>(closeShortcutName, Qt::FindDirectChildrenOnly))
        return;
    auto* shortcut = new QShortcut(QKeySequence::Close, &window);
    shortcut->setObjectName(closeShortcutName);
    QObject::connect(shortcut, &QShortcut::activated, &window, &QWidget::close);
}

} // namespace

WindowController::~WindowController() {
    delete window_.data();
}

QWidget* WindowController::window() {
    if (!loaded_) {
        loaded_ = true;
        window_ = makeWindow();
        if (window_)
            windowDidLoad();
    }
    return window_.data();
}

QWidget* WindowController::windowIfLoaded() const {
    return window_.data();
}

// A window shown on its own closes with the desktop's Close key.
void WindowController::showWindow() {
    if (QWidget* shown = window()) {
        addCloseShortcut(*shown);
        shown->show();
        shown->raise();
        shown->activateWindow();
    }
}

void WindowController::toggleWindow() {
    if (QWidget* shown = window(); shown && shown->isVisible())
        shown->hide();
    else
        showWindow();
}

void WindowController::close() {
    if (QWidget* shown = windowIfLoaded())
        shown->close();
}

void WindowController::closeWithCode(int code) {
    ModalSession::end(windowIfLoaded(), code);
}

void WindowController::beginSheet(const std::shared_ptr<WindowController>& sheet, Completion completion) {
    ViewController::presentSheet(window(), sheet, std::move(completion));
}

void WindowController::beginSheet(const std::shared_ptr<ViewController>& sheet, Completion completion) {
    ViewController::presentSheet(window(), sheet, std::move(completion));
}

ViewController::~ViewController() {
    // A view inside a window belongs to that window.
    if (QWidget* own = view_.data(); own && !own->parentWidget())
        delete own;
}

QWidget* ViewController::view() {
    if (!loaded_) {
        loaded_ = true;
        view_ = makeView();
        if (view_)
            viewDidLoad();
    }
    return view_.data();
}

QWidget* ViewController::viewIfLoaded() const {
    return view_.data();
}

QWidget* ViewController::window() const {
    const QWidget* own = view_.data();
    return own && own->parentWidget() ? own->window() : nullptr;
}

void ViewController::closeWithCode(int code) {
    ModalSession::end(window(), code);
}

void ViewController::beginSheet(const std::shared_ptr<WindowController>& sheet, Completion completion) {
    presentSheet(window(), sheet, std::move(completion));
}

void ViewController::beginSheet(const std::shared_ptr<ViewController>& sheet, Completion completion) {
    presentSheet(window(), sheet, std::move(completion));
}

void ViewController::presentSheet(QWidget* host, const std::shared_ptr<WindowController>& sheet,
                                  Completion completion) {
    if (!sheet)
        return;
    QWidget* sheetWindow = sheet->window();
    if (!host || !sheetWindow)
        return;
    ModalSession::begin(host, sheetWindow, ModalKind::sheet, sheet, std::move(completion));
}

void ViewController::presentSheet(QWidget* host, const std::shared_ptr<ViewController>& sheet, Completion completion) {
    if (!sheet)
        return;
    QWidget* content = sheet->view();
    if (!host || !content)
        return;
    // A new window around the view, released once the sheet has ended.
    auto* sheetWindow = new QWidget(host, Qt::Dialog | Qt::Sheet);
    auto* layout = new QVBoxLayout(sheetWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    sheetWindow->setWindowTitle(content->windowTitle());
    ModalSession::begin(
        host, sheetWindow, ModalKind::sheet, sheet,
        [sheetWindow = QPointer<QWidget>(sheetWindow), keep = sheet, completion = std::move(completion)](int code) {
            if (sheetWindow) {
                // The view goes back to its controller for the next presentation.
                if (QWidget* own = keep->viewIfLoaded(); own && own->parentWidget() == sheetWindow)
                    own->setParent(nullptr);
                sheetWindow->deleteLater();
            }
            if (completion)
                completion(code);
        });
}
