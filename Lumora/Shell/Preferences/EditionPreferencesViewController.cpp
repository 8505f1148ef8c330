/*
 * Builds a form whose controls edit stored settings in three ways: choice pop-ups that read and
 * write their own key, three level pop-ups handled here through their item data, and a text field.
 * A user's change to a level or to the text is written to its key first and then pushed on, the
 * levels through syncQuickTimeSettings and the text through KitSettings. A setting written
 * elsewhere comes back through followedKeys, which only refreshes the control and pushes nothing.
 * The choice pop-ups need no push: their write is the whole action.
 */
#include "Lumora/Shell/Preferences/EditionPreferencesViewController.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Lumora/Shared/SharedSettings.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each item carries its level as item data, which selectLevel and writeSelectedLevel go by, so
// labels and order can change without touching what is stored. The pop-up has no parent until
// makeRow's layout takes it.
QComboBox* makeLevelPopUp(const char* name) {
    auto* popUp = new QComboBox;
    popUp->setObjectName(name);
    for (const int level : EditionPreferencesViewController::quickTimeLevels())
        popUp->addItem(PreferencePane::text(TL("EditionPreferencesQuickTimeLevelItem", level)), level);
    return popUp;
}

// Looks the level up by item data, not by position. A level that is not offered, such as 7, makes
// findData return -1, which leaves the pop-up with no selection instead of a wrong one. Setting
// the index from code does not emit `activated`, so showing a level never writes it back.
void selectLevel(QComboBox* popUp, std::int64_t level) {
    if (popUp)
        popUp->setCurrentIndex(popUp->findData(static_cast<int>(level)));
}

// Writes nothing while no item is selected, so a stored level that the list does not offer stays
// as it is until the user picks another.
void writeSelectedLevel(const QComboBox* popUp, const UserDefaultsKeys::Key<IntUDC>& key) {
    if (popUp && popUp->currentIndex() >= 0)
        key.write(popUp->currentData().toInt());
}

} // namespace

// ChoicePopUp::make keeps a reference to the key it is given, not a copy, so these keys have to
// outlive the pane.
EditionPreferencesViewController::EditionPreferencesViewController()
    : PreferencePane("EditionPreferencesPanelID", TL("EditionPreferencesTitle"), "EditionPrefIcon",
                     TL("EditionPreferencesToolTip"))
    , correctionPopUpButton(ChoicePopUp::make(UserDefaultsKeys::editionUserChoiceCorrections()))
    , errorAlertPopUpButton(ChoicePopUp::make(UserDefaultsKeys::editionUserErrorAlert()))
    , errorSupportPopUpButton(ChoicePopUp::make(UserDefaultsKeys::editionUserChoiceErrorsBehavior()))
    , iptcCharSetPopUpButton(ChoicePopUp::make(UserDefaultsKeys::editionUserChoiceIPTCCharSet()))
    , iptcDigestPopUpButton(ChoicePopUp::make(UserDefaultsKeys::editionUserChoiceIPTCDigest())) {}

const std::vector<int>& EditionPreferencesViewController::quickTimeLevels() {
    static const std::vector<int> levels{0, 1, 2, 3};
    return levels;
}

// The one list behind filling, showing and following the choice pop-ups. One left out here would
// still get its row in makeContent, but with an empty list and no refresh.
std::vector<ChoicePopUp*> EditionPreferencesViewController::choices() {
    return {&correctionPopUpButton, &errorAlertPopUpButton, &errorSupportPopUpButton, &iptcCharSetPopUpButton,
            &iptcDigestPopUpButton};
}

QWidget* EditionPreferencesViewController::makeContent() {
    auto* content = new QWidget;
    QFormLayout* form = makeForm(*content);
    // The button's action keeps a reference to the ChoicePopUp, which is a member of the pane, so
    // it stays valid after makeContent returns.
    const auto choiceRow = [&](const std::string& title, ChoicePopUp& choice) {
        form->addRow(text(title), makeRow({choice.popUp(), makeRestoreButton([&choice] { choice.restore(); })}));
    };
    choiceRow(TL("EditionPreferencesCorrectionsLabel"), correctionPopUpButton);
    choiceRow(TL("EditionPreferencesErrorAlertLabel"), errorAlertPopUpButton);
    choiceRow(TL("EditionPreferencesErrorsBehaviorLabel"), errorSupportPopUpButton);
    choiceRow(TL("EditionPreferencesIPTCCharSetLabel"), iptcCharSetPopUpButton);
    choiceRow(TL("EditionPreferencesIPTCDigestLabel"), iptcDigestPopUpButton);

    quickTimeKeysPopUpButton = makeLevelPopUp("UserQuickTimeKeysLevel");
    quickTimeItemListPopUpButton = makeLevelPopUp("UserQuickTimeItemListLevel");
    quickTimeUserDataPopUpButton = makeLevelPopUp("UserQuickTimeUserDataLevel");
    // `activated` fires for the user's choice only, so showQuickTimeLevels can set these pop-ups
    // without starting a write and a push.
    QObject::connect(quickTimeKeysPopUpButton, &QComboBox::activated, receiver(),
                     [this] { changeQuickTimeKeysLevels(); });
    QObject::connect(quickTimeItemListPopUpButton, &QComboBox::activated, receiver(),
                     [this] { changeQuickTimeItemListLevels(); });
    QObject::connect(quickTimeUserDataPopUpButton, &QComboBox::activated, receiver(),
                     [this] { changeQuickTimeUserDataLevels(); });
    form->addRow(text(TL("EditionPreferencesQuickTimeKeysLabel")), makeRow({quickTimeKeysPopUpButton}));
    form->addRow(text(TL("EditionPreferencesQuickTimeItemListLabel")), makeRow({quickTimeItemListPopUpButton}));
    // The only restore button of the three level rows: it resets all three levels, not just the
    // one beside it.
    form->addRow(text(TL("EditionPreferencesQuickTimeUserDataLabel")),
                 makeRow({quickTimeUserDataPopUpButton, makeRestoreButton([this] { restoreQuickTimeLocation(); })}));
    auto* note = new QLabel(text(TL("EditionPreferencesQuickTimeNote")));
    note->setWordWrap(true);
    note->setMaximumWidth(420);
    note->setEnabled(false);
    form->addRow(QString(), note);

    xmpToolkitTextField = new QLineEdit;
    xmpToolkitTextField->setObjectName("EditionUserChoiceXMPToolkit");
    xmpToolkitTextField->setPlaceholderText(text(TL("EditionPreferencesXMPToolkitPlaceholder")));
    // Only an ended edit (Return, or leaving the field) sends the action.
    QObject::connect(xmpToolkitTextField, &QLineEdit::editingFinished, receiver(), [this] { changeXMPToolkitValue(); });
    form->addRow(text(TL("EditionPreferencesXMPToolkitLabel")),
                 makeRow({xmpToolkitTextField, makeRestoreButton([this] { restoreXMPToolkitValue(); })}));
    return content;
}

void EditionPreferencesViewController::prepareControls() {
    for (ChoicePopUp* choice : choices())
        choice->fill();
    // Clearing from code does not emit editingFinished, so the stored text is not overwritten
    // before showSettings puts it in the field.
    xmpToolkitTextField->clear();
}

void EditionPreferencesViewController::showSettings() {
    for (ChoicePopUp* choice : choices())
        choice->show();
    showQuickTimeLevels();
    showXMPToolkit();
}

std::vector<PreferencePane::FollowedKey> EditionPreferencesViewController::followedKeys() {
    std::vector<FollowedKey> keys;
    // The pointer is captured by value: the loop variable is gone by the time a key changes, while
    // the ChoicePopUp it points to lives as long as the pane.
    for (ChoicePopUp* choice : choices())
        keys.emplace_back(choice->keyName(), [choice] { choice->show(); });
    // A change to one level key shows all three again, which costs two extra reads and spares a
    // handler for each key.
    for (const auto* key :
         {&UserDefaultsKeys::userQuickTimeKeysLevel(), &UserDefaultsKeys::userQuickTimeItemListLevel(),
          &UserDefaultsKeys::userQuickTimeUserDataLevel()})
        keys.emplace_back(key->name(), [this] { showQuickTimeLevels(); });
    keys.emplace_back(UserDefaultsKeys::editionUserChoiceXMPToolkit().name(), [this] { showXMPToolkit(); });
    return keys;
}

void EditionPreferencesViewController::showQuickTimeLevels() {
    selectLevel(quickTimeKeysPopUpButton, UserDefaultsKeys::userQuickTimeKeysLevel().read());
    selectLevel(quickTimeItemListPopUpButton, UserDefaultsKeys::userQuickTimeItemListLevel().read());
    selectLevel(quickTimeUserDataPopUpButton, UserDefaultsKeys::userQuickTimeUserDataLevel().read());
}

void EditionPreferencesViewController::showXMPToolkit() {
    if (xmpToolkitTextField)
        xmpToolkitTextField->setText(QString::fromStdString(UserDefaultsKeys::editionUserChoiceXMPToolkit().read()));
}

void EditionPreferencesViewController::changeQuickTimeKeysLevels() {
    // The write has to come before the push, which takes the levels from the settings and not from
    // the pop-up.
    writeSelectedLevel(quickTimeKeysPopUpButton, UserDefaultsKeys::userQuickTimeKeysLevel());
    syncQuickTimeSettings();
}

void EditionPreferencesViewController::changeQuickTimeItemListLevels() {
    writeSelectedLevel(quickTimeItemListPopUpButton, UserDefaultsKeys::userQuickTimeItemListLevel());
    syncQuickTimeSettings();
}

void EditionPreferencesViewController::changeQuickTimeUserDataLevels() {
    writeSelectedLevel(quickTimeUserDataPopUpButton, UserDefaultsKeys::userQuickTimeUserDataLevel());
    syncQuickTimeSettings();
}

void EditionPreferencesViewController::restoreQuickTimeLocation() {
    for (const auto* key :
         {&UserDefaultsKeys::userQuickTimeUserDataLevel(), &UserDefaultsKeys::userQuickTimeKeysLevel(),
          &UserDefaultsKeys::userQuickTimeItemListLevel()})
        key->write(key->defaultValue());
    // One push after the three writes, so the tool gets the defaults together and not a mix of old
    // and new levels.
    syncQuickTimeSettings();
}

void EditionPreferencesViewController::syncQuickTimeSettings() {
    pushQuickTimeLevels();
}

void EditionPreferencesViewController::changeXMPToolkitValue() {
    // The same value goes to the stored setting and to KitSettings, which keeps the two in step;
    // writing only the key would leave Corvane with the earlier text.
    const std::string value = xmpToolkitTextField ? xmpToolkitTextField->text().toStdString() : std::string();
    UserDefaultsKeys::editionUserChoiceXMPToolkit().write(value);
    KitSettings::shared().setXmpToolkit(value);
}

void EditionPreferencesViewController::restoreXMPToolkitValue() {
    // The field is not touched here: the write is followed, and showXMPToolkit then shows the
    // stored text.
    UserDefaultsKeys::editionUserChoiceXMPToolkit().write(std::string());
    KitSettings::shared().setXmpToolkit(std::string());
}
