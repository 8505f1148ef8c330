/*
 * Copies a profile's description into a text view when the sheet loads or the profile changes, and
 * back into the profile on Save.
 */
#include "Lumora/Photos/RCEditProfileDescriptionWindowController.hpp"

#include "Lumora/Photos/RCViewParts.hpp"

RCEditProfileDescriptionWindowController::RCEditProfileDescriptionWindowController()
    : RCEditPropertyWindowController("RemoteProfileProfileDescription") {}

QWidget* RCEditProfileDescriptionWindowController::makeContentView() {
    valueTextView_ = makeDescriptionTextView("valueTextView");
    return valueTextView_;
}

// Dereferences the view unchecked, so makeContentView() must have run; the base class builds the
// window before calling this.
void RCEditProfileDescriptionWindowController::setupComponents() {
    setupDescriptionTextView(*valueTextView_);
}

void RCEditProfileDescriptionWindowController::reloadPropertyComponents() {
    if (valueTextView_)
        valueTextView_->setSourceText(profile() ? profile()->description() : std::string());
}

void RCEditProfileDescriptionWindowController::applyPropertyEdition() {
    if (profile() && valueTextView_)
        profile()->setDescription(valueTextView_->sourceText());
}
