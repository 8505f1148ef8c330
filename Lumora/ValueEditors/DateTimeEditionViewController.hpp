#pragma once

#include "Corvane/Kit/Sources/ValueModels/DateText.hpp"
#include "Lumora/ValueEditors/DatePickerElements.hpp"
#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

/// The editor of dates and times: a calendar and a text picker that mirror each other, the moment previewed in the
/// tool's form for the edited tags, a button for now and one that opens the shifting of date components. It keeps
/// every tag of the value set, which may mix date, time and zoned date-time tags. The value of one tag in a form of
/// its type is edited on its own clock and given back as read while its fields stay, else in its form (its offset
/// kept, its fraction where the tag holds one, a day alone stays a day; a day tag's day with a time beside it, which
/// the tool cannot write, is given back only unchanged); any other
/// value gives back the full moment with its zone ("2021:06:15 10:30:00+02:00"), fitting it to each tag being the
/// tag editors' work. The pickers show wall-clock fields, so a time the zone skips shows as it is.
class DateTimeEditionViewController : public GenericEditionViewController {
public:
    class Type : public EditionViewControllerType {
    public:
        Type();
        /// The value as a date in the user's styles; the empty text when it is no date.
        ContentValue contentFromTagValue(const TagValueTableRowValue& row) const override;
        /// No case or sort operation.
        std::vector<FlatPresetEdition> supportedFlatPresetEditions() const override;
        /// The preset operations, then the date distribution.
        std::vector<FlatActionEdition> supportedFlatActionEditions() const override;
        /// A custom value read as a date edition: a chosen moment in the user's styles, another edition in words.
        ContentValue contentFromPresetEntry(const PresetEditionTableRowValue& row) const override;
        std::shared_ptr<GenericEditionViewController> make() const override;
    };
    static const Type& type();
    const EditionViewControllerType& editorType() const override { return type(); }

    /// The format of the preview for the tag types: "yyyy:MM:dd HH:mm:ss" for none or dates with times,
    /// "yyyy:MM:dd" for dates, "HH:mm:ss" for partial times, "HH:mm:ssZZZZZ" for digit times, both for a mixture.
    static std::string resultFormat(const std::vector<TagItem>& tagItems);
    /// The pickers' elements for the tag types: the calendar's, then the text picker's.
    static std::pair<DatePickerElements, DatePickerElements> pickerElements(const std::vector<TagItem>& tagItems);

    QCalendarWidget* graphicalDatePicker() const { return graphicalDatePicker_; }
    QDateTimeEdit* textDatePicker() const { return textDatePicker_; }
    QLabel* resultTextField() const { return resultTextField_; }
    QLabel* refusalLabel() const { return refusalLabel_; }
    QPushButton* setTodayButton() const { return setTodayButton_; }
    QPushButton* shiftButton() const { return shiftButton_; }
    const std::vector<TagItem>& tagItems() const { return tagItems_; }
    DatePickerElements graphicalElements() const { return graphicalElements_; }
    DatePickerElements textElements() const { return textElements_; }

    /// Mirrors the two pickers.
    void setupComponents() override;
    /// Enables the two buttons when there are tags.
    void reloadComponents() override;
    void resetComponents() override;
    void focusComponents() override;
    /// The edited tag's text in its form, else the text picker's moment in "yyyy:MM:dd HH:mm:ssZZZZZ" (the system's
    /// zone); never none.
    std::optional<std::string> getEditedStringValue() const override;
    /// A day tag's value with a time beside its day, changed: the tool cannot write it in that form.
    std::optional<std::string> valueRefusal() const override;
    void setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) override;
    void setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) override;
    /// Hides the calendar and the shift button in a narrow host.
    void setShouldShrinkContent(bool shrink) override;

    /// Shows the moment in both pickers and the preview, and marks a change.
    void updateDateValue(const platform::Date& date);
    /// The moment of a tool date or time text, partial ones completed; none when it is no date.
    static std::optional<platform::Date> dateValueFromString(const std::string& text);
    /// The moment in "yyyy:MM:dd HH:mm:ssZZZZZ"; none for no date.
    static std::optional<std::string> stringFromDateValue(const std::optional<platform::Date>& date);
    void updateDatePickerElements();
    bool canSetTodayDate() const { return !tagItems_.empty(); }
    bool canShiftComponents() const { return !tagItems_.empty(); }
    void setTodayDate();
    /// Sends "shiftDateComponents:" along the responder chain of the view, with the view as sender.
    void shiftComponents();
    /// A picker changed.
    void changeDatePickerValue();

protected:
    QWidget* makeInterface() override;

private:
    void graphicalPickerDidChange(QDate date);
    void textPickerDidChange(QDateTime dateTime);
    /// Shows the pickers' elements, the calendar and the shift button only in a wide host.
    void applyElements();
    /// Shows the moment in both pickers without it counting as the user's change.
    void showInPickers(const QDateTime& dateTime);
    /// Shows the fields in the pickers and the preview, and marks a change.
    void showFields(const DateValues& fields);
    /// The edited tag's text with the pickers' fields; none without one.
    std::optional<DateText> editedOwnText() const;
    /// That text as read while the fields are those it opened with, else in the form the tag holds (whole seconds for
    /// an IPTC time); none without one.
    std::optional<std::string> editedOwnValue() const;

    QPointer<QCalendarWidget> graphicalDatePicker_;
    QPointer<QDateTimeEdit> textDatePicker_;
    QPointer<QLabel> resultTextField_;
    QPointer<QLabel> refusalLabel_;
    QPointer<QPushButton> setTodayButton_;
    QPointer<QPushButton> shiftButton_;
    std::vector<TagItem> tagItems_;
    /// The value of the one edited tag, when it is in a form of the tag's type (or a day tag's day with a time).
    std::optional<DateText> ownText_;
    DatePickerElements graphicalElements_ = DatePickerElements::none;
    DatePickerElements textElements_ = DatePickerElements::all;
    bool isShowing_ = false;
    bool isShrunk_ = false;
};
