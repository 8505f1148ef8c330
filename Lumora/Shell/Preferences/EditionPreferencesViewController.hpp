#pragma once

#include "Lumora/Shell/Preferences/ChoicePopUp.hpp"
#include "Lumora/Shell/Preferences/PreferencePane.hpp"

#include <QPointer>

class QLineEdit;

/// The Edition pane: how files are written (corrections, error alert and behaviour, IPTC character set and
/// digest), the three QuickTime levels of the tool and the XMP toolkit text. Its own actions push the levels into
/// Tagwright and the toolkit text into Corvane; settings written elsewhere are only shown.
class EditionPreferencesViewController : public PreferencePane {
public:
    EditionPreferencesViewController();

    ChoicePopUp correctionPopUpButton;
    ChoicePopUp errorAlertPopUpButton;
    ChoicePopUp errorSupportPopUpButton;
    ChoicePopUp iptcCharSetPopUpButton;
    ChoicePopUp iptcDigestPopUpButton;
    QPointer<QComboBox> quickTimeKeysPopUpButton;
    QPointer<QComboBox> quickTimeItemListPopUpButton;
    QPointer<QComboBox> quickTimeUserDataPopUpButton;
    QPointer<QLineEdit> xmpToolkitTextField;

    /// The levels a QuickTime pop-up offers, as its items' tags.
    static const std::vector<int>& quickTimeLevels();

    void changeQuickTimeKeysLevels();
    void changeQuickTimeItemListLevels();
    void changeQuickTimeUserDataLevels();
    /// Writes the three default levels, then pushes them.
    void restoreQuickTimeLocation();
    /// Pushes the three stored levels into the tool's settings.
    void syncQuickTimeSettings();
    void changeXMPToolkitValue();
    void restoreXMPToolkitValue();

protected:
    QWidget* makeContent() override;
    void prepareControls() override;
    void showSettings() override;
    std::vector<FollowedKey> followedKeys() override;

private:
    std::vector<ChoicePopUp*> choices();
    void showQuickTimeLevels();
    void showXMPToolkit();
};
