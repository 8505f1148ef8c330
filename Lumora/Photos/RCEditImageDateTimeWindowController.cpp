/*
 * Edits the date and time value of a remote profile through a switch and a date picker.
 * reloadPropertyComponents copies the profile into the two controls, and applyPropertyEdition
 * writes them back; in between, the profile is not touched here. A change of the picker turns the
 * switch on, except while showDate is filling it.
 */
#include "Lumora/Photos/RCEditImageDateTimeWindowController.hpp"

#include "Lumora/Photos/RCViewParts.hpp"
#include "Lumora/ValueEditors/DatePickerElements.hpp"

#include <QVBoxLayout>

RCEditImageDateTimeWindowController::RCEditImageDateTimeWindowController()
    : RCEditPropertyWindowController("RemoteProfileFileDateTime") {
    // Flipping the switch needs no work of its own, as its state is read when the edition is
    // applied.
    addAction("changeDateSwitch:", [](QObject*) {});
    addAction("changeCustomDateValue:", [this](QObject*) { changeCustomDateValue(); });
}

QWidget* RCEditImageDateTimeWindowController::makeContentView() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    SwitchButton* made = nullptr;
    layout->addWidget(makeSwitchRow("RemoteEditImageDateTimeSwitch", "useCustomDataSwitch", made));
    useCustomDataSwitch_ = made;
    customDatePicker_ = new QDateTimeEdit;
    customDatePicker_->setObjectName("customDatePicker");
    customDatePicker_->setTimeSpec(Qt::LocalTime);
    customDatePicker_->setCalendarPopup(true);
    setElements(*customDatePicker_, DatePickerElements::all);
    layout->addWidget(customDatePicker_, 0, Qt::AlignLeft);
    layout->addStretch(1);
    return content;
}

void RCEditImageDateTimeWindowController::setupComponents() {
    showDate(QDateTime::currentDateTime());
    QObject::connect(customDatePicker_, &QDateTimeEdit::dateTimeChanged, customDatePicker_, [this] {
        if (!filling_)
            changeCustomDateValue();
    });
}

void RCEditImageDateTimeWindowController::showDate(const QDateTime& dateTime) {
    // setDateTime emits dateTimeChanged just as the user's changes do. Without this flag,
    // reloading a profile that sets no date would switch off, show the present moment, and so
    // switch on again.
    filling_ = true;
    customDatePicker_->setDateTime(dateTime);
    filling_ = false;
}

void RCEditImageDateTimeWindowController::changeCustomDateValue() {
    if (useCustomDataSwitch_)
        useCustomDataSwitch_->setChecked(true);
}

void RCEditImageDateTimeWindowController::reloadPropertyComponents() {
    // The controls are null until the content view is made, so a reload before that does nothing.
    if (!useCustomDataSwitch_)
        return;
    const auto* set = profile()
                          ? std::get_if<PhotosRemoteProfile::DateTimeValue::DateTime>(&profile()->dateTimeValue().value)
                          : nullptr;
    useCustomDataSwitch_->setChecked(set != nullptr);
    showDate(set ? dateTimeOf(set->date) : QDateTime::currentDateTime());
}

void RCEditImageDateTimeWindowController::applyPropertyEdition() {
    if (!profile() || !useCustomDataSwitch_)
        return;
    // The switch alone decides: when it is off, none is stored whatever date the picker shows.
    profile()->setDateTimeValue(useCustomDataSwitch_->isChecked() ? PhotosRemoteProfile::DateTimeValue::dateTime(
                                                                        dateOf(customDatePicker_->dateTime()))
                                                                  : PhotosRemoteProfile::DateTimeValue::none());
}
