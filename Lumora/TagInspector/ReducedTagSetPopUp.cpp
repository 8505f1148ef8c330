/*
 * Ties a combo box to one stored setting. The user's pick only runs the callback; nothing is
 * written until `storeReducedTagSetChoice` is called, and a new box does not show the stored
 * choice until `showReducedTagSetChoice` is. Filling, selecting and reading use the same case
 * list, which keeps them in step.
 */
#include "Lumora/TagInspector/ReducedTagSetPopUp.hpp"

#include "Lumora/Kestrel/Views/CaseMenus.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"

QComboBox* makeReducedTagSetPopUp(std::function<void()> changed) {
    auto* popUp = new QComboBox;
    popUp->setObjectName("reducedTagSetPopUpButton");
    setCaseList<ReducedTagSetUserChoice>(*popUp, enumAllCases<ReducedTagSetUserChoice>(),
                                         [](ReducedTagSetUserChoice choice) { return localizedDescription(choice); });
    // From the user's choice only, never from showing the stored one.
    QObject::connect(popUp, &QComboBox::activated, popUp, [changed = std::move(changed)] { changed(); });
    return popUp;
}

void showReducedTagSetChoice(QComboBox& popUp) {
    selectCase(popUp, enumAllCases<ReducedTagSetUserChoice>(), storedReducedTagSetChoice());
}

void storeReducedTagSetChoice(const QComboBox& popUp) {
    const auto& key = UserDefaultsKeys::reducedTagSetUserChoice();
    // With no selection the default is written, replacing whatever was stored before.
    key.write(selectedCase(popUp, enumAllCases<ReducedTagSetUserChoice>()).value_or(key.defaultValue()));
}

ReducedTagSetUserChoice storedReducedTagSetChoice() {
    return UserDefaultsKeys::reducedTagSetUserChoice().read();
}
