/*
 * Gives the user feedback through overlays, window-modal alerts and desktop notifications, and
 * passes files to an outside application. The short overlay methods differ only in symbol and text
 * key and all go through showMessageOverlay. The two list alerts take a continuation that runs
 * even when no alert can be shown, so a caller can put its next step there without testing first.
 * Texts are looked up by key with TL, apart from summaries and messages that callers supply
 * ready-made.
 */
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskErrorCounts.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskErrorLines.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskNotice.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Kestrel/Views/UserNotificationCenter.hpp"
#include "Lumora/Scrim/MessageOverlay.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"

#include <QMainWindow>
#include <QPlainTextEdit>
#include <QUuid>

#include <memory>

// How the window tells the user what happened: the message overlay, the alert of a task's errors or notices, the
// desktop notice of a finished task, and the hand-off to the Wrenlow renamer.

void EditorWindowController::showMessageOverlay(const std::string& symbol, const std::string& messageKey) {
    if (!mainWindow_)
        return;
    // The overlay comes by reference and is filled anew on each call, so image and message have to
    // be set before show.
    MessageOverlay& overlay = messageOverlay();
    overlay.image = systemOrNamed(symbol);
    overlay.message = TL(messageKey);
    overlay.show(mainWindow_);
}

void EditorWindowController::showTasksAddedOverlay() {
    showMessageOverlay("plus", "MessageOverlayTasksAdded");
}

void EditorWindowController::showTasksDoneOverlay() {
    showMessageOverlay("checkmark", "MessageOverlayTasksDone");
}

void EditorWindowController::showTasksFailedOverlay() {
    showMessageOverlay("exclamationmark.triangle", "MessageOverlayTasksFailed");
}

void EditorWindowController::showTagAddedOverlay() {
    showMessageOverlay("tag", "MessageOverlayTagAdded");
}

// Returns true only when an alert was begun. `then` may be empty; otherwise it runs on both paths:
// at once, before false is returned, or from the alert's completion. A caller must therefore not
// run its follow-up again on a false result.
bool EditorWindowController::showTaskErrors(const std::vector<std::exception_ptr>& errors, const std::string& summary,
                                            std::function<void()> then) {
    // The user's choice to ignore errors silences notices as well, because this test comes before
    // the two are told apart.
    if (!mainWindow_ || errors.empty() ||
        UserDefaultsKeys::editionUserErrorAlert().read() == ErrorAlertEditionUserChoice::ignore) {
        if (then)
            then();
        return false;
    }
    // Every error on a line of its own, each naming its file as it is: the user looks for these files. The heading
    // counts the lines listed, errors, warnings and notes apart.
    const auto listed = taskErrorLines(errors);
    QStringList lines;
    for (const auto& line : listed)
        lines << QString::fromStdString(line);
    // A plain-text widget shows characters such as < or & in a file name literally instead of
    // reading them as markup.
    auto* detail = new QPlainTextEdit(lines.join('\n'));
    detail->setObjectName("TaskErrorAlertDetail");
    detail->setReadOnly(true);
    // With the height fixed, a long list scrolls inside the alert instead of stretching it.
    detail->setFixedHeight(160);
    // Notices alone (what a task left alone by right) are information: the task ended as asked.
    const bool isNotice = TaskNotice::areAllNotices(errors);
    auto alert = Alert::make();
    alert->alertStyle = isNotice ? Alert::Style::informational : Alert::Style::critical;
    // A caller's summary replaces the heading only; the style set above still depends on whether
    // all entries are notices.
    if (summary.empty())
        alert->messageText = TL(isNotice ? "TaskNoticeAlertMessageText" : "TaskErrorAlertMessageText");
    else
        alert->messageText = summary;
    alert->informativeText = TL("TaskErrorAlertListedText", TaskErrorCounts::of(errors).description());
    alert->addButton(TL("TaskErrorAlertOKButton"));
    alert->setAccessoryView(detail);
    alert->safeBeginSheetModal(mainWindow_, [then = std::move(then)](int) {
        if (then)
            then();
    });
    return true;
}

// Unlike in showTaskErrors, `then` must hold a function here, since both paths call it without a
// test.
void EditorWindowController::showUnopenedFiles(const std::vector<std::filesystem::path>& urls,
                                               std::function<void()> then) {
    if (!mainWindow_ || urls.empty()) {
        then();
        return;
    }
    constexpr std::size_t namedFiles = 5;
    std::string names;
    // With seven paths the loop joins the first five names by commas, and the text below is then
    // given those names and the remaining 2. With five or fewer the joined names are used alone.
    for (std::size_t index = 0; index < urls.size() && index < namedFiles; ++index)
        names += (index == 0 ? "" : ", ") + urls[index].filename().string();
    if (urls.size() > namedFiles)
        names = TL("UnopenedFilesAlertMoreNames", names, urls.size() - namedFiles);
    auto alert = Alert::make();
    alert->alertStyle = Alert::Style::informational;
    // A single file has a message of its own, so the counted text only ever receives two or more.
    alert->messageText =
        urls.size() == 1 ? TL("UnopenedFilesAlertOneMessageText") : TL("UnopenedFilesAlertMessageText", urls.size());
    alert->informativeText = TL("UnopenedFilesAlertInformativeText", names);
    alert->addButton(TL("UnopenedFilesAlertOKButton"));
    alert->safeBeginSheetModal(mainWindow_, [then = std::move(then)](int) { then(); });
}

// An empty `button` adds no button to the alert. Nothing is reported back to the caller, so this
// suits messages that need no follow-up.
void EditorWindowController::showWindowAlert(Alert::Style style, std::string message, std::string informative,
                                             std::string button) {
    auto alert = Alert::make();
    alert->alertStyle = style;
    alert->messageText = std::move(message);
    alert->informativeText = std::move(informative);
    if (!button.empty())
        alert->addButton(button);
    alert->safeBeginSheetModal(mainWindow_);
}

// Posts only under the allNotifications choice; any other setting leaves the method without
// effect.
void EditorWindowController::postCompletedTaskNote() {
    if (UserDefaultsKeys::generalUserChoiceNotification().read() != NotificationGeneralUserChoice::allNotifications)
        return;
    UserNotificationRequest request;
    // A new UUID for each request keeps the notes of successive tasks from sharing an identifier.
    request.identifier = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    request.content.title = TL("CompletedTaskUserNoteTitle");
    request.content.subtitle = TL("CompletedTaskUserNoteInformativeText");
    UserNotificationCenter::current().add(request);
}

// The order matters: wrenlowApplicationURL tries the identifiers from first to last. The list is
// built once and lives until the program ends, so the returned reference stays valid.
const std::vector<std::string>& EditorWindowController::wrenlowIdentifiers() {
    static const std::vector<std::string> identifiers{"com.orvelle.Wrenlow", "com.orvelle.WrenlowPro",
                                                      "com.orvelle.WrenlowSetapp", "com.orvelle.WrenlowLite"};
    return identifiers;
}

// The first identifier with an installed application wins, even if later ones are installed too;
// nullopt means that none was found.
std::optional<std::filesystem::path> EditorWindowController::wrenlowApplicationURL() const {
    for (const auto& identifier : wrenlowIdentifiers())
        if (auto url = Workspace::shared().urlForApplication(identifier))
            return url;
    return std::nullopt;
}

void EditorWindowController::showCannotFindWrenlowAlert() {
    if (!mainWindow_)
        return;
    showWindowAlert(Alert::Style::critical, TL("CannotFindWrenlowAlertMessageText"),
                    TL("CannotFindWrenlowAlertInformativeText"), TL("CannotFindWrenlowAlertOKButton"));
}

void EditorWindowController::openInWrenlow(const std::vector<std::filesystem::path>& urls,
                                           const std::filesystem::path& applicationURL,
                                           Workspace::OpenCompletion completion) {
    Workspace::shared().open(urls, applicationURL, std::move(completion));
}
