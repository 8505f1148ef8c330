/*
 * Edits the description of a remote profile through a switch and a text view. Reloading fills both
 * from the profile, and applying stores the text or none, as the switch says. Text changes turn
 * the switch on unless filling_ marks them as made by the reload.
 */
#include "Lumora/Photos/RCEditImageDescriptionWindowController.hpp"

#include "Lumora/Photos/RCViewParts.hpp"

#include <QVBoxLayout>

RCEditImageDescriptionWindowController::RCEditImageDescriptionWindowController()
    : RCEditPropertyWindowController("RemoteProfileFileDescription") {
    addAction("changeDescriptionValue:", [this](QObject*) { changeDescriptionValue(); });
}

QWidget* RCEditImageDescriptionWindowController::makeContentView() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    SwitchButton* made = nullptr;
    layout->addWidget(makeSwitchRow("RemoteEditImageDescriptionSwitch", "useDescriptionSwitch", made));
    useDescriptionSwitch_ = made;
    descriptionTextView_ = makeDescriptionTextView("descriptionTextView");
    layout->addWidget(descriptionTextView_, 1);
    return content;
}

void RCEditImageDescriptionWindowController::setupComponents() {
    // The text view is set up before the signal is connected, so nothing done to it here can turn
    // the switch on.
    setupDescriptionTextView(*descriptionTextView_);
    QObject::connect(descriptionTextView_, &QTextEdit::textChanged, descriptionTextView_, [this] {
        if (!filling_)
            changeDescriptionValue();
    });
}

void RCEditImageDescriptionWindowController::changeDescriptionValue() {
    if (useDescriptionSwitch_)
        useDescriptionSwitch_->setChecked(true);
}

void RCEditImageDescriptionWindowController::reloadPropertyComponents() {
    if (!useDescriptionSwitch_)
        return;
    // Null means that no description is set. A description with empty text still gives a pointer,
    // so the switch shows on above an empty view.
    const auto* set =
        profile()
            ? std::get_if<PhotosRemoteProfile::DescriptionValue::Description>(&profile()->descriptionValue().value)
            : nullptr;
    // textChanged also comes from text set by code; unguarded, replacing an old text while loading
    // a profile without a description would turn the switch back on.
    filling_ = true;
    useDescriptionSwitch_->setChecked(set != nullptr);
    descriptionTextView_->setSourceText(set ? set->text : std::string());
    filling_ = false;
}

void RCEditImageDescriptionWindowController::applyPropertyEdition() {
    if (!profile() || !useDescriptionSwitch_)
        return;
    profile()->setDescriptionValue(
        useDescriptionSwitch_->isChecked()
            ? PhotosRemoteProfile::DescriptionValue::description(descriptionTextView_->sourceText())
            : PhotosRemoteProfile::DescriptionValue::none());
}
