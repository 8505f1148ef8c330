/*
 * Shows a plain window that lists the paths handed to it. opened_ is the lasting record and list_
 * only its view: makeWindow() fills the list from the record, and openFiles() adds to both. Paths
 * chosen in the file panel take the same route through openFiles().
 */
#include "Lumora/Shell/PlainMainWindowController.hpp"

#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/FilePanel.hpp"
#include "Lumora/Shell/TL.hpp"
#include "Lumora/Shell/Tasks/TasksPopoverController.hpp"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QToolBar>
#include <QVBoxLayout>

QWidget* PlainMainWindowController::makeWindow() {
    auto* window = new QMainWindow;
    window->setWindowTitle(QString::fromStdString(TL("PlainMainWindowTitle")));
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* message = new QLabel(QString::fromStdString(TL("PlainMainWindowMessage")));
    message->setWordWrap(true);
    layout->addWidget(message);
    list_ = new QListWidget;
    // Files may be handed over before the window is built; they are waiting in opened_ and are
    // listed now.
    for (const auto& url : opened_)
        list_->addItem(QFile::decodeName(QByteArray(url.c_str())));
    layout->addWidget(list_);
    window->setCentralWidget(content);

    auto* toolbar = window->addToolBar(QString::fromStdString(TL("PlainMainWindowTitle")));
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* tasks = toolbar->addAction(QString::fromStdString(TL("PlainMainWindowTasksButton")));
    // The toolbar is the connection's context, so the connection ends with it. The popover is
    // anchored to the button that the toolbar made for this action.
    QObject::connect(tasks, &QAction::triggered, toolbar, [toolbar, tasks] {
        TasksPopoverController::shared().toggleAt(PopoverController::Side::bottom, toolbar->widgetForAction(tasks));
    });
    window->resize(640, 420);
    return window;
}

void PlainMainWindowController::openFiles(const std::vector<std::filesystem::path>& urls) {
    for (const auto& url : urls) {
        opened_.push_back(url);
        // list_ is a QPointer, null before the window is built and again once the list widget is
        // destroyed. The path is recorded either way, and a path handed over twice is listed
        // twice.
        if (list_)
            list_->addItem(QFile::decodeName(QByteArray(url.c_str())));
    }
}

void PlainMainWindowController::openFilesFromFinder(QObject*) {
    auto panel = FilePanel::openPanel();
    panel->allowsMultipleSelection = true;
    panel->beginSheetModal(window(),
                           [this, weak = std::weak_ptr<WindowController>(shared_from_this()), panel](int response) {
                               // The sheet may be answered after the controller is gone, so the
                               // weak pointer is tested before `this` is used. Capturing the panel
                               // keeps it alive until then.
                               if (response == 1 && weak.lock())
                                   openFiles(panel->urls());
                           });
}

void PlainMainWindowController::openFilesFromPhotos(QObject*) {
    auto alert = Alert::make();
    alert->alertStyle = Alert::Style::informational;
    alert->messageText = TL("PhotosLibraryUnavailableMessageText");
    alert->informativeText = TL("PhotosLibraryUnavailableInformativeText");
    alert->safeBeginSheetModal(window());
}
