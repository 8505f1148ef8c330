/*
 * Builds the folder import sheet and ties its controls to the user settings. A pick is written to
 * the settings at once, and a note about a changed setting loads the controls again, so the
 * settings hold the state and the widgets only show it. The view is built before anything is
 * loaded into it. Continue first ends any text editing and then closes with 1; Cancel closes with
 * 0.
 */
#include "Lumora/FileBrowser/FileImportOptionsViewController.hpp"

#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Kestrel/Views/TokenField.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/UserDefaults.hpp"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// The label has no parent yet; the layout it is added to gives it one, which then owns it.
QLabel* wrappedLabel(const char* key) {
    auto* label = new QLabel(localizedText(key));
    label->setWordWrap(true);
    return label;
}

// A pair of exclusive choices, indented by `indent`; `action` runs when the user picks either.
QButtonGroup* addChoicePair(QVBoxLayout& layout, QWidget& owner, QRadioButton* off, QRadioButton* on, int indent,
                            std::function<void()> action) {
    // Radio buttons with the same parent exclude each other by default, so without a group for
    // each pair the four buttons would act as one set. The owner deletes the group.
    auto* group = new QButtonGroup(&owner);
    for (QRadioButton* button : {off, on}) {
        group->addButton(button);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(indent, 0, 0, 0);
        row->addWidget(button);
        layout.addLayout(row);
    }
    // `buttonClicked` comes from user clicks and not from setChecked, so loading the controls does
    // not write the settings back.
    QObject::connect(group, &QButtonGroup::buttonClicked, &owner, [action = std::move(action)] { action(); });
    return group;
}

} // namespace

// The controller must already be held by a shared_ptr, since shared_from_this throws otherwise.
QWidget* FileImportOptionsViewController::makeView() {
    auto* view = new QWidget;
    view->setObjectName("FileImportOptionsView");
    view->setWindowTitle(localizedText("FileImportOptionsTitle"));
    view->setMinimumWidth(460);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(8);

    auto* title = new QLabel(localizedText("FileImportOptionsTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addWidget(wrappedLabel("FileImportOptionsMessage"));
    layout->addSpacing(4);

    // Every action reaches the controller only while it lives.
    const auto weak = std::weak_ptr(std::static_pointer_cast<FileImportOptionsViewController>(shared_from_this()));
    // Wraps a member function without parameters as a callback. It holds the controller weakly,
    // because a strong pointer would let the view's connections keep the controller alive.
    const auto send = [weak](void (FileImportOptionsViewController::*action)()) {
        return [weak, action] {
            if (const auto controller = weak.lock())
                ((*controller).*action)();
        };
    };

    keepFoldersRadioButton_ = new QRadioButton(localizedText("FileImportOptionsKeepFoldersRadio"));
    unfoldFoldersRadioButton_ = new QRadioButton(localizedText("FileImportOptionsUnfoldFoldersRadio"));
    addChoicePair(*layout, *view, keepFoldersRadioButton_, unfoldFoldersRadioButton_, 0,
                  send(&FileImportOptionsViewController::changeUnfoldFolders));
    topLevelRadioButton_ = new QRadioButton(localizedText("FileImportOptionsTopLevelRadio"));
    useRecursiveRadioButton_ = new QRadioButton(localizedText("FileImportOptionsRecursiveRadio"));
    // The indent of 24 sets this pair under the unfold choice, which it depends on.
    addChoicePair(*layout, *view, topLevelRadioButton_, useRecursiveRadioButton_, 24,
                  send(&FileImportOptionsViewController::changeRecursiveUnfold));

    // One container for the label, the field and the hint, so that reloadComponents can enable or
    // disable them together.
    allowedTypesLabels_ = new QWidget;
    auto* typesLayout = new QVBoxLayout(allowedTypesLabels_);
    typesLayout->setContentsMargins(24, 6, 0, 0);
    typesLayout->setSpacing(4);
    typesLayout->addWidget(wrappedLabel("FileImportOptionsAllowedTypesLabel"));
    unfoldAllowedTypesField_ = new TokenField;
    typesLayout->addWidget(unfoldAllowedTypesField_);
    auto* hint = wrappedLabel("FileImportOptionsAllowedTypesHint");
    hint->setForegroundRole(QPalette::PlaceholderText);
    typesLayout->addWidget(hint);
    layout->addWidget(allowedTypesLabels_);
    // Also when the field's editing ends, which turns the typed text into a token.
    unfoldAllowedTypesField_->onChange = send(&FileImportOptionsViewController::controlTextDidChange);

    layout->addSpacing(8);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(localizedText("FileImportOptionsCancelButton"));
    // In a dialog a focused auto-default button takes the Return key, which should stay with the
    // Continue button.
    cancel->setAutoDefault(false);
    cancel->setShortcut(Qt::Key_Escape);
    // Written out because closeWithCode takes an argument, and `send` handles only actions without
    // one.
    QObject::connect(cancel, &QPushButton::clicked, view, [weak] {
        if (const auto controller = weak.lock())
            controller->closeWithCode(0);
    });
    auto* proceed = new QPushButton(localizedText("FileImportOptionsContinueButton"));
    proceed->setDefault(true);
    QObject::connect(proceed, &QPushButton::clicked, view, send(&FileImportOptionsViewController::continueSheetView));
    buttons->addWidget(cancel);
    buttons->addWidget(proceed);
    layout->addLayout(buttons);

    // Delivered on the main thread because the handler changes widgets, and limited to notes from
    // the standard settings, the ones reloadComponents reads.
    userSettingsDidSyncKeySubscriber_.subscribe<FileImportOptionsViewController>(
        platform::UserDefaults::didSetKeyNotification(), platform::UserDefaults::standard().get(),
        NoteDelivery::mainThread, weak.lock(),
        [](FileImportOptionsViewController& controller, const platform::Notification& note) {
            controller.userSettingsDidSyncKey(note);
        });
    // Comes last, as loading touches all the controls made above.
    reloadComponents();
    return view;
}

void FileImportOptionsViewController::reloadComponents() {
    // The button is null until makeView has run, and then there is nothing to show yet.
    if (!unfoldFoldersRadioButton_)
        return;
    const auto& defaults = *platform::UserDefaults::standard();
    const bool unfolds = UserDefaultsKeys::useUnfoldFoldersImport().read(defaults);
    const bool recursive = UserDefaultsKeys::useRecursiveUnfoldImport().read(defaults);
    auto types = UserDefaultsKeys::unfoldImportAllowedTypes().read(defaults);
    (unfolds ? unfoldFoldersRadioButton_ : keepFoldersRadioButton_)->setChecked(true);
    (recursive ? useRecursiveRadioButton_ : topLevelRadioButton_)->setChecked(true);
    // While folders are kept whole, the dependent controls still show their stored values but
    // cannot be changed.
    topLevelRadioButton_->setEnabled(unfolds);
    useRecursiveRadioButton_->setEnabled(unfolds);
    allowedTypesLabels_->setEnabled(unfolds);
    // Taken before the next line moves the list away; controlTextDidChange compares against it.
    lastAllowedTypesCount_ = types.size();
    unfoldAllowedTypesField_->setTokens(std::move(types));
}

void FileImportOptionsViewController::userSettingsDidSyncKey(const platform::Notification& note) {
    const auto key = platform::UserDefaults::editedKeyName(note);
    // A note that carries no key name is ignored, as is one for a setting this sheet does not
    // show.
    if (!key)
        return;
    for (const auto* watched :
         {&UserDefaultsKeys::useUnfoldFoldersImport().name(), &UserDefaultsKeys::useRecursiveUnfoldImport().name(),
          &UserDefaultsKeys::unfoldImportAllowedTypes().name()})
        if (*key == *watched) {
            reloadComponents();
            return;
        }
}

void FileImportOptionsViewController::changeUnfoldFolders() {
    // Both buttons of the pair lead here, and as they exclude each other, reading one is enough:
    // picking "keep" writes false. The dependent controls are not touched here; reloadComponents
    // enables or disables them.
    UserDefaultsKeys::useUnfoldFoldersImport().write(unfoldFoldersRadioButton_->isChecked());
}

void FileImportOptionsViewController::changeRecursiveUnfold() {
    UserDefaultsKeys::useRecursiveUnfoldImport().write(useRecursiveRadioButton_->isChecked());
}

void FileImportOptionsViewController::changeUnfoldAllowedTypes() {
    UserDefaultsKeys::unfoldImportAllowedTypes().write(unfoldAllowedTypesField_->tokens());
}

void FileImportOptionsViewController::controlTextDidChange() {
    // Compares the number of tokens with the number last loaded. With two loaded, a change that
    // leaves two writes nothing, while adding a third writes the whole list of three.
    if (unfoldAllowedTypesField_->tokens().size() == lastAllowedTypesCount_)
        return;
    changeUnfoldAllowedTypes();
}

void FileImportOptionsViewController::continueSheetView() {
    QWidget* sheet = window();
    // Ending the editing turns text still being typed into a token, so it is taken in before the
    // sheet closes. If the editing cannot end, the sheet stays open.
    if (!sheet || !endEditing(sheet))
        return;
    // The choices were written to the settings as they were made, so only the result code is left
    // to pass on.
    closeWithCode(1);
}
