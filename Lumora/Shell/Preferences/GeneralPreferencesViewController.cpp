#include "Lumora/Shell/Preferences/GeneralPreferencesViewController.hpp"

#include "Lumora/Shell/TL.hpp"
#include "Lumora/Shell/UserDefaultsKeys.hpp"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QString label(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

GeneralPreferencesViewController::GeneralPreferencesViewController()
    : PreferencePane("GeneralPreferencesPanelID", TL("GeneralPreferencesTitle"), "GeneralPrefIcon",
                     TL("GeneralPreferencesToolTip"))
    , notificationPopUpButton(ChoicePopUp::make(UserDefaultsKeys::generalUserChoiceNotification()))
    , dateStylePopUpButton(ChoicePopUp::make(UserDefaultsKeys::generalUserChoiceDateStyle()))
    , timeStylePopUpButton(ChoicePopUp::make(UserDefaultsKeys::generalUserChoiceTimeStyle()))
    , gpsFormatPopUpButton(ChoicePopUp::make(UserDefaultsKeys::generalUserChoiceGPSFormat()))
    , presetGroupsPopUpButton(ChoicePopUp::make(UserDefaultsKeys::generalUserChoicePresetGroups())) {}

std::vector<ChoicePopUp*> GeneralPreferencesViewController::choices() {
    return {&notificationPopUpButton, &dateStylePopUpButton, &timeStylePopUpButton, &gpsFormatPopUpButton,
            &presetGroupsPopUpButton};
}

QWidget* GeneralPreferencesViewController::makeContent() {
    auto* content = new QWidget;
    QFormLayout* form = makeForm(*content);
    form->addRow(label(TL("GeneralPreferencesNotificationLabel")),
                 makeRow({notificationPopUpButton.popUp(), makeRestoreButton([this] { restoreNotification(); })}));
    form->addRow(label(TL("GeneralPreferencesDateStyleLabel")),
                 makeRow({dateStylePopUpButton.popUp(), makeRestoreButton([this] { restoreDateTimeStyle(); })}));
    form->addRow(label(TL("GeneralPreferencesTimeStyleLabel")), makeRow({timeStylePopUpButton.popUp()}));
    form->addRow(label(TL("GeneralPreferencesGPSFormatLabel")),
                 makeRow({gpsFormatPopUpButton.popUp(), makeRestoreButton([this] { restoreGPSFormat(); })}));
    form->addRow(label(TL("GeneralPreferencesPresetGroupsLabel")),
                 makeRow({presetGroupsPopUpButton.popUp(), makeRestoreButton([this] { restorePresetGroup(); })}));
    auto* filenames = new QPushButton(label(TL("GeneralPreferencesRestoreMapFilenameButton")));
    QObject::connect(filenames, &QPushButton::clicked, receiver(), [this] { restoreMapDisplayFilename(); });
    auto* others = new QPushButton(label(TL("GeneralPreferencesRestoreMapOtherItemsButton")));
    QObject::connect(others, &QPushButton::clicked, receiver(), [this] { restoreMapDisplayOtherItems(); });
    form->addRow(label(TL("GeneralPreferencesMapLabel")), makeRow({filenames, others}));
    return content;
}

void GeneralPreferencesViewController::prepareControls() {
    for (ChoicePopUp* choice : choices())
        choice->fill();
}

void GeneralPreferencesViewController::showSettings() {
    for (ChoicePopUp* choice : choices())
        choice->show();
}

std::vector<PreferencePane::FollowedKey> GeneralPreferencesViewController::followedKeys() {
    std::vector<FollowedKey> keys;
    for (ChoicePopUp* choice : choices())
        keys.emplace_back(choice->keyName(), [choice] { choice->show(); });
    return keys;
}

void GeneralPreferencesViewController::restoreNotification() {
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
    UserDefaultsKeys::mapDisplayFilename().write(MapDisplayFilenameUserChoice::hide);
}

void GeneralPreferencesViewController::restoreMapDisplayOtherItems() {
    UserDefaultsKeys::mapDisplayOtherItems().write(MapDisplayOtherItemsUserChoice::hide);
}
