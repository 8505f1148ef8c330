#pragma once

#include "Lumora/Shell/Preferences/ChoicePopUp.hpp"
#include "Lumora/Shell/Preferences/PreferencePane.hpp"

/// The General pane: notifications, date and time styles, the GPS format and preset groups, with restore actions
/// for them and for the map section's two display choices.
class GeneralPreferencesViewController : public PreferencePane {
public:
    GeneralPreferencesViewController();

    ChoicePopUp notificationPopUpButton;
    ChoicePopUp dateStylePopUpButton;
    ChoicePopUp timeStylePopUpButton;
    ChoicePopUp gpsFormatPopUpButton;
    ChoicePopUp presetGroupsPopUpButton;

    void restoreNotification();
    /// Both styles, even when one of them is at its default already.
    void restoreDateTimeStyle();
    void restoreGPSFormat();
    void restorePresetGroup();
    void restoreMapDisplayFilename();
    void restoreMapDisplayOtherItems();

protected:
    QWidget* makeContent() override;
    void prepareControls() override;
    void showSettings() override;
    std::vector<FollowedKey> followedKeys() override;

private:
    std::vector<ChoicePopUp*> choices();
};
