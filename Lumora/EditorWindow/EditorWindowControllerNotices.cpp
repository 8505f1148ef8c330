#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Kestrel/Views/UserNotificationCenter.hpp"
#include "Lumora/Scrim/MessageOverlay.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"

#include <QMainWindow>
#include <QUuid>

#include <unicode/brkiter.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

// How the window tells the user what happened: the message overlay, the alert of a task's errors, the desktop
// notice of a finished task, and the hand-off to the Wrenlow renamer.

namespace {

// The text's first `count` characters (user-perceived characters, never a part of one).
std::string prefix(const std::string& text, int32_t count) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        return text;
    characters->setText(unicode);
    const int32_t end = characters->next(count);
    if (end != icu::BreakIterator::DONE)
        unicode.truncate(end);
    std::string cut;
    return unicode.toUTF8String(cut);
}

// The text with its diacritic marks taken away ("é" becomes "e").
std::string diacriticFolded(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> fold(
        icu::Transliterator::createInstance("NFD; [:Nonspacing Mark:] Remove; NFC", UTRANS_FORWARD, status));
    if (U_FAILURE(status))
        return text;
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    fold->transliterate(unicode);
    std::string folded;
    return unicode.toUTF8String(folded);
}

} // namespace

void EditorWindowController::showMessageOverlay(const std::string& symbol, const std::string& messageKey) {
    if (!mainWindow_)
        return;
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

void EditorWindowController::showTaskErrors(const std::vector<std::exception_ptr>& errors) {
    if (!mainWindow_ || errors.empty())
        return;
    if (UserDefaultsKeys::editionUserErrorAlert().read() == ErrorAlertEditionUserChoice::ignore)
        return;
    std::string descriptions;
    for (const auto& error : errors)
        descriptions += (descriptions.empty() ? "" : ", ") + AbstractTask::localizedDescription(error);
    showWindowAlert(Alert::Style::critical, TL("TaskErrorAlertMessageText"),
                    TL("TaskErrorAlertInformativeText", diacriticFolded(prefix(descriptions, 1000))),
                    TL("TaskErrorAlertOKButton"));
}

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

void EditorWindowController::postCompletedTaskNote() {
    if (UserDefaultsKeys::generalUserChoiceNotification().read() != NotificationGeneralUserChoice::allNotifications)
        return;
    UserNotificationRequest request;
    request.identifier = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    request.content.title = TL("CompletedTaskUserNoteTitle");
    request.content.subtitle = TL("CompletedTaskUserNoteInformativeText");
    UserNotificationCenter::current().add(request);
}

const std::vector<std::string>& EditorWindowController::wrenlowIdentifiers() {
    static const std::vector<std::string> identifiers{"com.orvelle.Wrenlow", "com.orvelle.WrenlowPro",
                                                      "com.orvelle.WrenlowSetapp", "com.orvelle.WrenlowLite"};
    return identifiers;
}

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
