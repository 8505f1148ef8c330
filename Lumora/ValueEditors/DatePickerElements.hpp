#pragma once

#include "Corvane/Kit/Sources/ValueModels/DateValues.hpp"
#include "Platform/Date.hpp"

#include <QDateTime>

#include <vector>

class QCalendarWidget;
class QDateTimeEdit;

/// Which parts of a moment a date picker shows: the year, month and day, the hour, minute and second, both or
/// neither (the flags of the pickers of the other platform).
enum class DatePickerElements { none = 0, hourMinuteSecond = 0x0E, yearMonthDay = 0xE0, all = 0xEE };

/// Shows the elements in a text picker (a hidden picker for none); the part being typed stays when they are
/// already shown.
void setElements(QDateTimeEdit& picker, DatePickerElements elements);
/// Makes a click inside a part of the picker select that part, as a double click does, so that what is typed
/// next replaces it.
void selectPartOnClick(QDateTimeEdit& picker);
/// Shows a calendar for elements with a date, hides it otherwise.
void setElements(QCalendarWidget& calendar, DatePickerElements elements);

/// Makes the picker show and take the fields of a wall clock of no zone, so that every time of a day can be typed,
/// also one that the current zone skips (the hour a summer time begins).
void showWallClock(QDateTimeEdit& picker);
/// The six fields of a wall-clock picker's date and time.
DateValues wallClockFields(const QDateTime& dateTime);
/// The date and time of the fields (absent ones lowest) for a wall-clock picker.
QDateTime wallClockDateTime(const DateValues& values);

/// The moment of a picker's date and time (local time, whole seconds).
platform::Date dateOf(const QDateTime& dateTime);
/// The local date and time of a moment.
QDateTime dateTimeOf(const platform::Date& date);
