#pragma once

#include "Lumora/Kestrel/Core/EvaluedUserDefaultsKey.hpp"
#include "Lumora/Kestrel/Core/UserDefaultsCoders.hpp"
#include "Lumora/Kestrel/Views/CaseMenus.hpp"
#include "Lumora/Shared/UserChoices.hpp"

#include <QComboBox>
#include <QPointer>

#include <functional>
#include <string>

/// A pop-up button that edits an enumerated setting: filled with the cases and their labels, it shows the stored
/// case (the key's default when nothing readable is stored), and the user's choice writes the chosen case (the
/// default when none is chosen).
class ChoicePopUp {
public:
    template <RawEnum E> static ChoicePopUp make(const EvaluedUserDefaultsKey<EnumStringUDC<E>>& key) {
        ChoicePopUp choice;
        choice.keyName_ = key.name();
        choice.fill_ = [&key](QComboBox& popUp) {
            setCaseList<E>(popUp, enumAllCases<E>(), [](E value) { return localizedDescription(value); });
        };
        choice.show_ = [&key](QComboBox& popUp) { selectCase(popUp, enumAllCases<E>(), key.read()); };
        choice.change_ = [&key](const QComboBox& popUp) {
            key.write(selectedCase(popUp, enumAllCases<E>()).value_or(key.defaultValue()));
        };
        choice.restore_ = [&key] { key.write(key.defaultValue()); };
        return choice;
    }

    /// The pop-up (made on first use; the caller's layout takes it). Choosing in it writes the setting.
    QComboBox* popUp();
    const std::string& keyName() const { return keyName_; }

    void fill();
    void show();
    void change();
    void restore();

private:
    ChoicePopUp() = default;

    std::string keyName_;
    std::function<void(QComboBox&)> fill_;
    std::function<void(QComboBox&)> show_;
    std::function<void(const QComboBox&)> change_;
    std::function<void()> restore_;
    QPointer<QComboBox> popUp_;
};
