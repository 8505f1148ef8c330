#pragma once

#include <functional>
#include <string>

/// Asks the user, in an alert modal to the application, to choose between two buttons; `answer` learns on a later
/// turn whether the first one was chosen.
void askQuestion(const std::string& messageText, const std::string& informativeText, const std::string& firstButton,
                 const std::string& secondButton, std::function<void(bool firstChosen)> answer);
