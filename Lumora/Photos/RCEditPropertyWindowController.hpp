#pragma once

#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteProfile.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"

#include <QPointer>
#include <QPushButton>

#include <memory>

/// The base of the sheets that edit one property of a live Photos remote profile: a titled window with the sheet's
/// controls above Cancel and Save, a touch bar of the same two buttons, and the sheet's life. Once the window is
/// loaded the opener sets `profile`; the controls then show it and follow its notifications (refilled from the
/// profile, dropping what was typed), and nothing reaches the profile before Save. Cancel ends the sheet with 0;
/// Save ends the editing in the window, writes the controls into the profile and ends it with 1. Both act only
/// while the window is shown as a sheet. Held by std::shared_ptr.
class RCEditPropertyWindowController : public WindowController, public Responder {
public:
    ~RCEditPropertyWindowController() override;

    /// The name of the sheet's window (its object name).
    virtual const char* defaultNibName() const = 0;

    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* validateButton() const { return validateButton_; }
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }

    const std::shared_ptr<PhotosRemoteProfile>& profile() const { return profile_; }
    /// Set once the window is loaded; refills the controls.
    void setProfile(std::shared_ptr<PhotosRemoteProfile> profile);

    /// Enables the two buttons and reloads the touch bar, once the window is loaded.
    virtual void reloadEditionComponents();
    /// The controls from the profile, then the buttons.
    void reloadProfileComponents();
    /// Fills the controls from `profile` (none: the unset value).
    virtual void reloadPropertyComponents() {}
    /// Writes the controls into `profile`; nothing without one.
    virtual void applyPropertyEdition() {}

    /// Follows the notifications of the edited profile.
    virtual void startObservations();
    virtual void stopObservations();

    virtual bool canCancelEdition() const { return true; }
    /// Whether the controls hold what the profile can take; Save does nothing otherwise.
    virtual bool canValidateEdition() const { return true; }
    /// "cancelEdition:".
    void cancelEdition();
    /// "validateEdition:".
    void validateEdition();

    /// Whether the window is shown now as a sheet of a window.
    bool isAttachedAsSheet() const;

protected:
    /// `titleKey` titles the window; `confirmsOnReturn`: Return presses Save.
    explicit RCEditPropertyWindowController(const char* titleKey, bool confirmsOnReturn = true);

    /// The sheet's own controls, shown above the buttons; called once, when the window is made.
    virtual QWidget* makeContentView() = 0;
    /// Makes the sheet the delegate of its window; subclasses then set up their controls.
    virtual void setupComponents() {}
    /// Save found the controls refused by `canValidateEdition`: the sheet shows what is wrong.
    virtual void editionWasRefused() {}
    /// The window is being hidden (the sheet ended or the window was closed).
    virtual void windowWillClose() {}

    /// This controller as a responder, sharing its ownership.
    std::shared_ptr<Responder> responder();

    QWidget* makeWindow() final;
    void windowDidLoad() override;

private:
    void setupTouchBar();
    void profileDidChange(const platform::Notification& note);

    const char* titleKey_;
    bool confirmsOnReturn_;
    QPointer<QPushButton> cancelButton_;
    QPointer<QPushButton> validateButton_;
    DynamicTouchBar dynamicTouchBar_;
    std::shared_ptr<PhotosRemoteProfile> profile_;
    NoteSubscriber profileDidChangeInfoSubscriber_;
    NoteSubscriber profileDidChangeValuesSubscriber_;
};
