#pragma once

#include <functional>
#include <string>

class QWidget;

/// Asks the user to choose between two buttons, in an alert shown as a sheet on `window` (modal to the application
/// without one); `answer` learns on a later turn whether the first one was chosen.
void askQuestion(const std::string& messageText, const std::string& informativeText, const std::string& firstButton,
                 const std::string& secondButton, std::function<void(bool firstChosen)> answer,
                 QWidget* window = nullptr);
