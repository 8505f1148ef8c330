#include "Lumora/ValueEditors/DatePickerElements.hpp"

#include <QCalendarWidget>
#include <QDateTimeEdit>

#include <cmath>

void setElements(QDateTimeEdit& picker, DatePickerElements elements) {
    switch (elements) {
    case DatePickerElements::all:
        picker.setDisplayFormat("yyyy-MM-dd HH:mm:ss");
        break;
    case DatePickerElements::yearMonthDay:
        picker.setDisplayFormat("yyyy-MM-dd");
        break;
    case DatePickerElements::hourMinuteSecond:
        picker.setDisplayFormat("HH:mm:ss");
        break;
    case DatePickerElements::none:
        break;
    }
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
