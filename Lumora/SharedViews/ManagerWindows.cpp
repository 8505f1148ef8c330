/*
 * Builds the placeholder, help menu, alerts and file panels that manager windows have in common.
 * The functions work from their arguments and keep nothing between calls. Placeholder and alert
 * texts can be given as keys, which are resolved through TL before anything is shown. Both file
 * choosers set up a panel and pass it to runPanel, which reports the chosen path through a
 * callback, not as a return value.
 */
#include "Lumora/SharedViews/ManagerWindows.hpp"

#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/FilePanel.hpp"
#include "Lumora/Kestrel/Views/MenuHelpers.hpp"
#include "Lumora/Shared/MainMenu.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

// The view is returned without a parent, so the caller has to place it. Its labels become its
// children through the layout and go with it.
QWidget* ManagerWindows::makePlaceholderView(const char* objectName, const char* titleKey, const char* messageKey) {
    auto* view = new QWidget;
    view->setObjectName(objectName);
    // Qt withholds mouse events from the children of such a widget as well, so the two labels let
    // clicks through too.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(view);
    // This stretch and the equal one at the end share the spare height, which keeps the texts in
    // the vertical middle.
    layout->addStretch(1);
    auto* title = new QLabel(QString::fromStdString(TL(titleKey)));
    QFont large = title->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    title->setFont(large);
    title->setAlignment(Qt::AlignCenter);
    auto* message = new QLabel(QString::fromStdString(TL(messageKey)));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(message);
    layout->addStretch(1);
    return view;
}

QMenu* ManagerWindows::applicationHelpMenu() {
    const MainMenu* application = MainMenu::current();
    // The main menu is looked up at each call, so a call made before there is one gives null and a
    // later call can still succeed.
    QMenu* help = application ? application->toolbarItemHelpMenu : nullptr;
    return help ? menuCopy(*help) : nullptr;
}

void ManagerWindows::showFailure(QWidget* window, const char* messageKey, const char* informativeKey,
                                 const char* buttonKey, const std::string& description) {
    // The description goes into the informative text alone; the other overload gets finished texts
    // and opens the alert.
    showFailure(window, TL(messageKey), TL(informativeKey, description), TL(buttonKey));
}

void ManagerWindows::showFailure(QWidget* window, std::string messageText, std::string informativeText,
                                 const std::string& buttonTitle) {
    // A sheet needs a window to belong to; without one no alert is made.
    if (!window)
        return;
    auto alert = Alert::make();
    alert->messageText = std::move(messageText);
    alert->informativeText = std::move(informativeText);
    alert->addButton(buttonTitle);
    alert->safeBeginSheetModal(window);
}

namespace {

void runPanel(QWidget* window, const std::shared_ptr<FilePanel>& panel,
              std::function<void(const std::filesystem::path&)> chosen) {
    if (!window)
        return;
    // The callback holds the panel, as the chooser's own pointer is gone once it returns and the
    // answer is still to be read from the panel.
    panel->beginSheetModal(window, [panel, chosen = std::move(chosen)](int response) {
        // Any other response, or a panel without a url, ends without a call. `chosen` is called
        // unchecked, so it must hold a function.
        if (const auto url = panel->url(); response == 1 && url)
            chosen(*url);
    });
}

} // namespace

void ManagerWindows::chooseFileToOpen(QWidget* window, const std::string& fileType,
                                      std::function<void(const std::filesystem::path&)> chosen) {
    auto panel = FilePanel::openPanel();
    panel->canChooseFiles = true;
    panel->canChooseDirectories = false;
    // runPanel passes on a single url, so the panel must not offer a choice of several.
    panel->allowsMultipleSelection = false;
    panel->allowedFileTypes = {fileType};
    runPanel(window, panel, std::move(chosen));
}

// Just the path is chosen here; writing the file is left to `chosen`.
void ManagerWindows::chooseFileToSave(QWidget* window, const std::string& name, const std::string& fileType,
                                      std::function<void(const std::filesystem::path&)> chosen) {
    auto panel = FilePanel::savePanel();
    panel->nameFieldStringValue = name;
    panel->allowedFileTypes = {fileType};
    runPanel(window, panel, std::move(chosen));
}
