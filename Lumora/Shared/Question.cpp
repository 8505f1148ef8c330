/*
 * Builds a two-button alert and turns its response into a bool; any response but the first
 * button's counts as false. What `answer` captures must stay valid until the alert closes.
 */
#include "Lumora/Shared/Question.hpp"

#include "Lumora/Kestrel/Views/Alert.hpp"

void askQuestion(const std::string& messageText, const std::string& informativeText, const std::string& firstButton,
                 const std::string& secondButton, std::function<void(bool firstChosen)> answer, QWidget* window) {
    auto alert = Alert::make();
    alert->messageText = messageText;
    alert->informativeText = informativeText;
    alert->addButton(firstButton);
    alert->addButton(secondButton);
    alert->safeBeginSheetModal(
        window, [answer = std::move(answer)](int response) { answer(response == Alert::firstButtonResponse); });
}
