#pragma once

#include "Lumora/Kestrel/Views/SwitchButton.hpp"
#include "Lumora/Photos/RCEditPropertyWindowController.hpp"
#include "Lumora/SharedViews/PlaceholderTextView.hpp"

#include <QPointer>

/// The sheet of the description a remote profile gives the Photos items: a switch (off: no description is set) and
/// a text view of several lines with its own undo history. Typing turns the switch on; the text is stored exactly
/// as typed, the empty text included.
class RCEditImageDescriptionWindowController : public RCEditPropertyWindowController {
public:
    RCEditImageDescriptionWindowController();

    const char* defaultNibName() const override { return "RCEditImageDescriptionWindow"; }
    SwitchButton* useDescriptionSwitch() const { return useDescriptionSwitch_; }
    PlaceholderTextView* descriptionTextView() const { return descriptionTextView_; }

    void reloadPropertyComponents() override;
    void applyPropertyEdition() override;

    /// "changeDescriptionValue:", and the text view's changes by the user: the switch goes on.
    void changeDescriptionValue();

protected:
    QWidget* makeContentView() override;
    void setupComponents() override;

private:
    QPointer<SwitchButton> useDescriptionSwitch_;
    QPointer<PlaceholderTextView> descriptionTextView_;
    bool filling_ = false;
};
