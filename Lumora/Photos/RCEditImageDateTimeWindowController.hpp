#pragma once

#include "Lumora/Kestrel/Views/SwitchButton.hpp"
#include "Lumora/Photos/RCEditPropertyWindowController.hpp"

#include <QDateTimeEdit>
#include <QPointer>

/// The sheet of the date and time a remote profile gives the Photos items: a switch (off: no date is set) and a
/// picker of the date and time in local time, to the second. Changing the date turns the switch on; without a date
/// the picker shows the present moment.
class RCEditImageDateTimeWindowController : public RCEditPropertyWindowController {
public:
    RCEditImageDateTimeWindowController();

    const char* defaultNibName() const override { return "RCEditImageDateTimeWindow"; }
    SwitchButton* useCustomDataSwitch() const { return useCustomDataSwitch_; }
    QDateTimeEdit* customDatePicker() const { return customDatePicker_; }

    void reloadPropertyComponents() override;
    void applyPropertyEdition() override;

    /// "changeCustomDateValue:", the user's changes of the picker: the switch goes on.
    void changeCustomDateValue();

protected:
    QWidget* makeContentView() override;
    void setupComponents() override;

private:
    void showDate(const QDateTime& dateTime);

    QPointer<SwitchButton> useCustomDataSwitch_;
    QPointer<QDateTimeEdit> customDatePicker_;
    bool filling_ = false;
};
