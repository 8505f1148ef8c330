#pragma once

#include "Lumora/Shared/UserChoices.hpp"

#include <functional>

class QComboBox;

// The pop-up of the reduced tag set, the one "ReducedTagSetUserChoice" setting shared by every sheet that offers it.

/// A pop-up of all, chosen and popular tags; the user's choice runs `changed`.
QComboBox* makeReducedTagSetPopUp(std::function<void()> changed);
/// Selects the stored choice.
void showReducedTagSetChoice(QComboBox& popUp);
/// Stores the selected choice (`choosen` when none is selected).
void storeReducedTagSetChoice(const QComboBox& popUp);
/// The stored choice; `choosen` when nothing, or no case's text, is stored.
ReducedTagSetUserChoice storedReducedTagSetChoice();
