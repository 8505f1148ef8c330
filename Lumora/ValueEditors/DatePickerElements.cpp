#include "Lumora/ValueEditors/DatePickerElements.hpp"

#include <QCalendarWidget>
#include <QDateTimeEdit>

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

} // namespace

void setElements(QDateTimeEdit& picker, DatePickerElements elements) {
    // Setting a format, even the same one, moves the typing back to the first part.
    if (const char* format = displayFormat(elements); format && picker.displayFormat() != QLatin1String(format))
        picker.setDisplayFormat(format);
    picker.setVisible(elements != DatePickerElements::none);
}

void setElements(QCalendarWidget& calendar, DatePickerElements elements) {
    calendar.setVisible(elements == DatePickerElements::all || elements == DatePickerElements::yearMonthDay);
}

platform::Date dateOf(const QDateTime& dateTime) {
    return platform::Date::fromUnixTime(std::floor(static_cast<double>(dateTime.toSecsSinceEpoch())));
}

QDateTime dateTimeOf(const platform::Date& date) {
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(std::floor(date.unixTime())), Qt::LocalTime);
}
