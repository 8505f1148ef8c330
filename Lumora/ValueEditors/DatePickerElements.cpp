#include "Lumora/ValueEditors/DatePickerElements.hpp"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>

#include <cmath>

namespace {

const char* displayFormat(DatePickerElements elements) {
    switch (elements) {
    case DatePickerElements::all:
        return "yyyy-MM-dd HH:mm:ss";
    case DatePickerElements::yearMonthDay:
        return "yyyy-MM-dd";
    case DatePickerElements::hourMinuteSecond:
        return "HH:mm:ss";
    case DatePickerElements::none:
        break;
    }
    return nullptr;
}

// Selects the part under the text cursor once a click (not a drag over the text) has placed it.
class PartSelection : public QObject {
public:
    explicit PartSelection(QDateTimeEdit& picker)
        : QObject(&picker)
        , picker_(picker) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* line = qobject_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::MouseButtonRelease && line && !line->hasSelectedText() &&
            picker_.currentSection() != QDateTimeEdit::NoSection)
            picker_.setSelectedSection(picker_.currentSection());
        return false;
    }

private:
    QDateTimeEdit& picker_;
};

} // namespace

void selectPartOnClick(QDateTimeEdit& picker) {
    if (auto* line = picker.findChild<QLineEdit*>())
        line->installEventFilter(new PartSelection(picker));
}

void setElements(QDateTimeEdit& picker, DatePickerElements elements) {
    // Setting a format, even the same one, moves the typing back to the first part. A format without a day pins the
    // picker's range to the day it shows (a time alone is read on that day), one without a time to midnight: a format
    // with a day takes every moment again.
    if (const char* format = displayFormat(elements); format && picker.displayFormat() != QLatin1String(format)) {
        picker.setDisplayFormat(format);
        if (elements != DatePickerElements::hourMinuteSecond) {
            picker.clearMinimumDateTime();
            picker.clearMaximumDateTime();
        }
    }
    picker.setVisible(elements != DatePickerElements::none);
}

void setElements(QCalendarWidget& calendar, DatePickerElements elements) {
    calendar.setVisible(elements == DatePickerElements::all || elements == DatePickerElements::yearMonthDay);
}

void showWallClock(QDateTimeEdit& picker) {
    picker.setTimeSpec(Qt::UTC);
}

DateValues wallClockFields(const QDateTime& dateTime) {
    DateValues values;
    const QDate day = dateTime.date();
    const QTime time = dateTime.time();
    values.year = day.year();
    values.month = day.month();
    values.day = day.day();
    values.hour = time.hour();
    values.minute = time.minute();
    values.second = time.second();
    return values;
}

QDateTime wallClockDateTime(const DateValues& values) {
    const auto field = [](const std::optional<int64_t>& value, int lowest) {
        return static_cast<int>(value.value_or(lowest));
    };
    return QDateTime(QDate(field(values.year, 1), field(values.month, 1), field(values.day, 1)),
                     QTime(field(values.hour, 0), field(values.minute, 0), field(values.second, 0)), Qt::UTC);
}

platform::Date dateOf(const QDateTime& dateTime) {
    return platform::Date::fromUnixTime(std::floor(static_cast<double>(dateTime.toSecsSinceEpoch())));
}

QDateTime dateTimeOf(const platform::Date& date) {
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(std::floor(date.unixTime())), Qt::LocalTime);
}
