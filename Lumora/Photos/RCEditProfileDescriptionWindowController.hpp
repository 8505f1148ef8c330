#pragma once

#include "Lumora/Photos/RCEditPropertyWindowController.hpp"
#include "Lumora/SharedViews/PlaceholderTextView.hpp"

#include <QPointer>

/// The sheet of a remote profile's free comment: a text view of several lines with its own undo history; the text
/// is stored exactly as typed, the empty text included.
class RCEditProfileDescriptionWindowController : public RCEditPropertyWindowController {
public:
    RCEditProfileDescriptionWindowController();

    const char* defaultNibName() const override { return "RCEditProfileDescriptionWindow"; }
    PlaceholderTextView* valueTextView() const { return valueTextView_; }

    void reloadPropertyComponents() override;
    void applyPropertyEdition() override;

protected:
    QWidget* makeContentView() override;
    void setupComponents() override;

private:
    QPointer<PlaceholderTextView> valueTextView_;
};
