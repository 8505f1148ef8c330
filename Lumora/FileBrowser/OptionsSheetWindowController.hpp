#pragma once

#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"

class QGridLayout;
class QPushButton;
class QWidget;

/// The frame the option sheets of the editor window share: a dialog with a title, a message, the sheet's own
/// controls in a grid and a row of buttons (a reset button on the left when the sheet has one, Cancel, then the
/// confirming button), the sheet's actions for the action registry, and a touch bar of a Cancel and a confirming
/// button. Escape cancels. A sheet ends with 1 after its controls are read, or 0 with its controls unread, and only
/// while it is shown as a sheet of a window. Held by std::shared_ptr.
class OptionsSheetWindowController : public WindowController, public Responder {
public:
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* confirmButton() const { return confirmButton_; }
    /// Null for a sheet without one.
    QPushButton* resetButton() const { return resetButton_; }
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }

    /// Whether the window is shown now as a sheet of a window.
    bool isAttachedAsSheet() const;
    /// "cancelSheet:": ends the sheet with 0.
    void cancelSheet();

protected:
    struct Frame {
        const char* titleKey;
        const char* messageKey;
        const char* confirmButtonKey;
        const char* confirmTouchButtonKey;
        Selector confirmAction;
        /// With its action "resetFilter:"; null: no reset button.
        const char* resetButtonKey = nullptr;
        /// Whether Return presses the confirming button.
        bool confirmsOnReturn = true;
    };

    explicit OptionsSheetWindowController(Frame frame);

    /// Adds the sheet's controls, labels in column 0.
    virtual void addControls(QGridLayout& grid) = 0;
    /// Fills the controls' fixed content; after `addControls`.
    virtual void setupComponents() {}
    /// Shows the sheet's model in the controls; the touch bar is reloaded just before.
    virtual void reloadComponents() = 0;
    /// Takes the controls into the sheet's model.
    virtual void readComponents() = 0;
    /// "resetFilter:".
    virtual void resetFilter() {}

    /// A row of the grid: the label of the key, then the control, then the second control when there is one (else
    /// the control spans both columns).
    static void addRow(QGridLayout& grid, const char* labelKey, QWidget* control, QWidget* second = nullptr);

    /// A setter of the sheet's model: nothing for an equal value; otherwise stored and, once the window is loaded,
    /// shown.
    template <class T> void setShownValue(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        if (isWindowLoaded())
            reloadSheet();
    }

    /// The confirming action: when shown as a sheet, ends the editing in the window, reads the controls and ends
    /// the sheet with 1.
    void confirmSheet();

    /// The dialog; then `addControls`, `setupComponents()`, the touch bar and `reloadComponents()`.
    QWidget* makeWindow() final;

private:
    std::shared_ptr<Responder> responder();
    void setupTouchBar();
    /// The touch bar, then `reloadComponents()`.
    void reloadSheet();

    const Frame frame_;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* confirmButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    DynamicTouchBar dynamicTouchBar_;
};
