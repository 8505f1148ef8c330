/*
 * Lays out five choice pop-ups, each tied to one stored setting, and the buttons that restore
 * them. The pop-ups do the reading and writing themselves, so the pane only fills them, shows them
 * and refreshes the one whose key has changed. The two map buttons differ: they write settings
 * that have no control in this pane.
 */
#include "Lumora/Shell/Preferences/GeneralPreferencesViewController.hpp"

#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// Each pop-up is bound to its key here for good, and holds it by reference, so the keys must
// outlive the pane.
GeneralPreferencesViewController::GeneralPreferencesViewController()
    : PreferencePane("GeneralPreferencesPanelID", TL("GeneralPreferencesTitle"), "GeneralPrefIcon",
                     TL("GeneralPreferencesToolTip"))
    , notificationPopUpButton(ChoicePopUp::make(UserDefaultsKeys::generalUserChoiceNotification()))
    , dateStylePopUpButton(ChoicePopUp::make(UserDefaultsKeys::generalUserChoiceDateStyle()))
    , timeStylePopUpButton(ChoicePopUp::make(UserDefaultsKeys::generalUserChoiceTimeStyle()))
    , gpsFormatPopUpButton(ChoicePopUp::make(UserDefaultsKeys::generalUserChoiceGPSFormat()))
    , presetGroupsPopUpButton(ChoicePopUp::make(UserDefaultsKeys::generalUserChoicePresetGroups())) {}

// prepareControls, showSettings and followedKeys all walk this list, so a new pop-up has to be
// added here as well as to makeContent. The pointers are to members and stay valid as long as the
// pane does.
std::vector<ChoicePopUp*> GeneralPreferencesViewController::choices() {
    return {&notificationPopUpButton, &dateStylePopUpButton, &timeStylePopUpButton, &gpsFormatPopUpButton,
            &presetGroupsPopUpButton};
}

QWidget* GeneralPreferencesViewController::makeContent() {
    auto* content = new QWidget;
    QFormLayout* form = makeForm(*content);
    form->addRow(text(TL("GeneralPreferencesNotificationLabel")),
                 makeRow({notificationPopUpButton.popUp(), makeRestoreButton([this] { restoreNotification(); })}));
    // This button restores the time style too, which is why the time row below has no button of
    // its own.
    form->addRow(text(TL("GeneralPreferencesDateStyleLabel")),
                 makeRow({dateStylePopUpButton.popUp(), makeRestoreButton([this] { restoreDateTimeStyle(); })}));
    form->addRow(text(TL("GeneralPreferencesTimeStyleLabel")), makeRow({timeStylePopUpButton.popUp()}));
    form->addRow(text(TL("GeneralPreferencesGPSFormatLabel")),
                 makeRow({gpsFormatPopUpButton.popUp(), makeRestoreButton([this] { restoreGPSFormat(); })}));
    form->addRow(text(TL("GeneralPreferencesPresetGroupsLabel")),
                 makeRow({presetGroupsPopUpButton.popUp(), makeRestoreButton([this] { restorePresetGroup(); })}));
    auto* filenames = new QPushButton(text(TL("GeneralPreferencesRestoreMapFilenameButton")));
    // Using receiver() as the context ends the connection with the pane, so a click cannot reach a
    // destroyed `this` if the view lives longer.
    QObject::connect(filenames, &QPushButton::clicked, receiver(), [this] { restoreMapDisplayFilename(); });
    auto* others = new QPushButton(text(TL("GeneralPreferencesRestoreMapOtherItemsButton")));
    QObject::connect(others, &QPushButton::clicked, receiver(), [this] { restoreMapDisplayOtherItems(); });
    form->addRow(text(TL("GeneralPreferencesMapLabel")), makeRow({filenames, others}));
    return content;
}

void GeneralPreferencesViewController::prepareControls() {
    for (ChoicePopUp* choice : choices())
        choice->fill();
}

void GeneralPreferencesViewController::showSettings() {
    // Needs the lists that prepareControls filled: without items there is no case to select.
    for (ChoicePopUp* choice : choices())
        choice->show();
}

std::vector<PreferencePane::FollowedKey> GeneralPreferencesViewController::followedKeys() {
    std::vector<FollowedKey> keys;
    // Captures the pointer by value, since the loop variable does not last until the key changes.
    for (ChoicePopUp* choice : choices())
        keys.emplace_back(choice->keyName(), [choice] { choice->show(); });
    return keys;
}

void GeneralPreferencesViewController::restoreNotification() {
    // Writes the key's default and leaves the pop-up alone; the pop-up follows through the key's
    // change, as it does in the other pop-up restores.
    notificationPopUpButton.restore();
}

void GeneralPreferencesViewController::restoreDateTimeStyle() {
    dateStylePopUpButton.restore();
    timeStylePopUpButton.restore();
}

void GeneralPreferencesViewController::restoreGPSFormat() {
    gpsFormatPopUpButton.restore();
}

void GeneralPreferencesViewController::restorePresetGroup() {
    presetGroupsPopUpButton.restore();
}

void GeneralPreferencesViewController::restoreMapDisplayFilename() {
    // Writes `hide` outright, where the pop-up restores write their key's defaultValue(), so a new
    // default for this key would not reach this button. No control here shows the result, and
    // followedKeys leaves the key out.
    UserDefaultsKeys::mapDisplayFilename().write(MapDisplayFilenameUserChoice::hide);
}

void GeneralPreferencesViewController::restoreMapDisplayOtherItems() {
    UserDefaultsKeys::mapDisplayOtherItems().write(MapDisplayOtherItemsUserChoice::hide);
}
