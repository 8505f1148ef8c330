/*
 * Edits the date or time of one or more tags through a calendar and a text picker that show the
 * same wall-clock fields. Loading a value set or a preset row first resets everything, then sets
 * the tags and what each picker displays, then the value. A loaded value and a user's change both
 * end in showFields, which updates the pickers and the preview, propagates the edition and
 * refreshes the refusal; loading therefore finishes by clearing the change mark. The edited string
 * is not stored but computed from the text picker, through ownText_ when the single tag's text
 * fits its type.
 */
#include "Lumora/ValueEditors/DateTimeEditionViewController.hpp"

#include "Corvane/Kit/Sources/Converters/DateTimeValueConverter.hpp"
#include "Corvane/Kit/Sources/TagEditor/DateEditionError.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateEdition.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/TagInspector/TagItem+Display.hpp"
#include "Lumora/ValueEditors/EditorViews.hpp"
#include "Platform/DateFormatter.hpp"
#include "Platform/TimeZone.hpp"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// Reading and writing share this one converter, so dateValueFromString and stringFromDateValue
// agree on the form.
const DateTimeValueConverter& zonedConverter() {
    static const auto& converter =
        *new DateTimeValueConverter("yyyy:MM:dd HH:mm:ssZZZZZ"); // never destroyed, as the types
    return converter;
}

// The value of the one tag, when its form is one of the tag's type: a day, a day with a time of day or a time
// alone as the type holds; or a day with a time beside it in a day tag (a camera's GPS date stamp), which the tool
// cannot write in that form.
std::optional<DateText> ownText(const std::vector<TagItem>& tagItems, const std::string* value) {
    // Several tags, or several values, have no single text whose form could be kept; they are
    // edited as a full moment instead.
    const auto text = tagItems.size() == 1 && value ? DateText::parse(*value) : std::nullopt;
    if (!text)
        return std::nullopt;
    const TagType type = tagItems.front().type;
    // A text with a day fits any tag that has a date part, even when a time stands beside it. A
    // time alone fits only a tag without a date part, so "10:30:00" in a date-time tag is not
    // taken as its own text.
    const bool fits = hasDatePart(type) && hasTimePart(type) ? text->hasDay()
                      : hasDatePart(type)                    ? text->hasDay()
                      : hasTimePart(type)                    ? text->hasTime() && !text->hasDay()
                                                             : false;
    return fits ? text : std::nullopt;
}

// The fields of a text, with today's day for a time alone.
DateValues pickerFields(const DateText& text) {
    // The pickers hold a whole date and time. A text of "10:30:00" opened on 15 June 2021
    // therefore shows as 2021:06:15 10:30:00.
    auto fields = text.fields();
    if (!text.hasDay()) {
        const auto today = DateValues::fromDate(platform::Date::now());
        fields.year = today.year;
        fields.month = today.month;
        fields.day = today.day;
    }
    return fields;
}

} // namespace

DateTimeEditionViewController::Type::Type()
    : EditionViewControllerType("DateTimeEditionViewController", "DateTimeEditionView") {}

ContentValue DateTimeEditionViewController::Type::contentFromTagValue(const TagValueTableRowValue& row) const {
    // The base fills the whole content; only the item is replaced, and only for a single value, so
    // a row without one keeps the generic text.
    auto content = EditionViewControllerType::contentFromTagValue(row);
    if (const auto* value = singleValue(row.string))
        content.item = ContentValue::Item::text(dateDescription(row.tagItem, *value).value_or(""));
    return content;
}

std::vector<FlatPresetEdition> DateTimeEditionViewController::Type::supportedFlatPresetEditions() const {
    return allFlatPresetEditionsExcept({FlatPresetEdition::lowercaseText, FlatPresetEdition::uppercaseText,
                                        FlatPresetEdition::capitalizeText, FlatPresetEdition::sortInAscendingOrder,
                                        FlatPresetEdition::sortInDescendingOrder});
}

std::vector<FlatActionEdition> DateTimeEditionViewController::Type::supportedFlatActionEditions() const {
    // The base builds this list from the virtual supportedFlatPresetEditions(), so the operations
    // excluded above are absent here too.
    auto editions = EditionViewControllerType::supportedFlatActionEditions();
    editions.push_back(FlatActionEdition::dateDistribution());
    return editions;
}

ContentValue DateTimeEditionViewController::Type::contentFromPresetEntry(const PresetEditionTableRowValue& row) const {
    auto content = EditionViewControllerType::contentFromPresetEntry(row);
    // Every edition other than a custom value keeps the wording of the base.
    const auto* custom = customValue(row.edition);
    if (!custom)
        return content;
    // The raw text remains when it does not read as a date edition, or when the chosen moment
    // cannot be described.
    std::string text = custom->value;
    if (const auto edition = DateEdition::fromDescription(custom->value)) {
        if (const auto* select = std::get_if<DateEdition::Select>(&edition->value()))
            text = dateDescription(row.tagItem, select->values.date()).value_or(custom->value);
        else
            text = edition->localizedDescription();
    }
    content.item = ContentValue::Item::text(std::move(text));
    content.mode = ContentValue::Mode::placeholder();
    return content;
}

std::shared_ptr<GenericEditionViewController> DateTimeEditionViewController::Type::make() const {
    return std::make_shared<DateTimeEditionViewController>();
}

const DateTimeEditionViewController::Type& DateTimeEditionViewController::type() {
    static const auto& type = *new Type; // never destroyed: table reloads may use it while the program exits
    return type;
}

std::string DateTimeEditionViewController::resultFormat(const std::vector<TagItem>& tagItems) {
    // std::all_of holds for an empty list, so without tags the first test below succeeds; putting
    // another test ahead of it would change the preview for no tags. A single tag of another group
    // fails a test: a partialdate beside a partialtime passes none and gets the combined format at
    // the end.
    const auto all = [&](std::initializer_list<TagType> types) {
        return std::all_of(tagItems.begin(), tagItems.end(), [&](const TagItem& item) {
            return std::find(types.begin(), types.end(), item.type) != types.end();
        });
    };
    if (all({TagType::date, TagType::datetime, TagType::datetimez}))
        return "yyyy:MM:dd HH:mm:ss";
    if (all({TagType::partialdate, TagType::digitsdate}))
        return "yyyy:MM:dd";
    if (all({TagType::partialtime}))
        return "HH:mm:ss";
    if (all({TagType::digitstime}))
        return "HH:mm:ssZZZZZ";
    // The time appears twice, without and with its zone, as in "2021:06:15 10:30:00
    // 10:30:00+02:00".
    return "yyyy:MM:dd HH:mm:ss HH:mm:ssZZZZZ";
}

std::pair<DatePickerElements, DatePickerElements>
DateTimeEditionViewController::pickerElements(const std::vector<TagItem>& tagItems) {
    // The two parts may come from different tags: a day tag and a time tag edited together count
    // as date and time, just as one date-time tag does.
    const bool date =
        std::any_of(tagItems.begin(), tagItems.end(), [](const TagItem& item) { return hasDatePart(item.type); });
    const bool time =
        std::any_of(tagItems.begin(), tagItems.end(), [](const TagItem& item) { return hasTimePart(item.type); });
    // The calendar can only choose a day, so the time is left to the text picker, which shows the
    // day as well.
    if (date && time)
        return {DatePickerElements::yearMonthDay, DatePickerElements::all};
    if (date)
        return {DatePickerElements::yearMonthDay, DatePickerElements::yearMonthDay};
    if (time)
        return {DatePickerElements::hourMinuteSecond, DatePickerElements::hourMinuteSecond};
    // Reached for an empty list and for tags with neither part.
    return {DatePickerElements::none, DatePickerElements::none};
}

// The layouts make the returned view the parent of these widgets. The members are QPointers, null
// before this runs and again once the view is destroyed, which is why the other methods test them.
QWidget* DateTimeEditionViewController::makeInterface() {
    auto* view = new QWidget;
    auto* layout = new QGridLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(12);
    graphicalDatePicker_ = new QCalendarWidget;
    graphicalDatePicker_->setGridVisible(false);
    graphicalDatePicker_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    textDatePicker_ = new QDateTimeEdit;
    textDatePicker_->setCalendarPopup(false);
    showWallClock(*textDatePicker_);
    selectPartOnClick(*textDatePicker_);
    resultTextField_ = new QLabel;
    resultTextField_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    resultTextField_->setForegroundRole(QPalette::PlaceholderText);
    refusalLabel_ = makeRefusalLabel("DateTimeEditionRefusal");
    setTodayButton_ = new QPushButton(localizedText("DateTimeEditionViewTodayButton"));
    shiftButton_ = new QPushButton(localizedText("DateTimeEditionViewShiftButton"));
    auto* controls = new QVBoxLayout;
    controls->setSpacing(6);
    controls->addWidget(textDatePicker_);
    controls->addWidget(resultTextField_);
    controls->addWidget(refusalLabel_);
    controls->addWidget(setTodayButton_);
    controls->addWidget(shiftButton_);
    controls->addStretch();
    layout->addWidget(graphicalDatePicker_, 0, 0);
    layout->addLayout(controls, 0, 1);
    // The empty third column takes the spare width, which keeps the calendar and the controls
    // together at the leading side.
    layout->setColumnStretch(2, 1);
    QObject::connect(setTodayButton_, &QPushButton::clicked, setTodayButton_,
                     send(&DateTimeEditionViewController::setTodayDate));
    QObject::connect(shiftButton_, &QPushButton::clicked, shiftButton_,
                     send(&DateTimeEditionViewController::shiftComponents));
    return view;
}

// QCalendarWidget::clicked comes from the user's click, but dateTimeChanged is also emitted when
// code sets the picker. The isShowing_ flag tells the two cases apart.
void DateTimeEditionViewController::setupComponents() {
    QObject::connect(graphicalDatePicker_, &QCalendarWidget::clicked, graphicalDatePicker_,
                     send(&DateTimeEditionViewController::graphicalPickerDidChange));
    QObject::connect(textDatePicker_, &QDateTimeEdit::dateTimeChanged, textDatePicker_,
                     send(&DateTimeEditionViewController::textPickerDidChange));
}

void DateTimeEditionViewController::graphicalPickerDidChange(QDate date) {
    if (isShowing_)
        return;
    // The calendar knows no time, so it is carried over from the text picker: with 2021:06:15
    // 10:30:00 shown, a click on the 20th gives 2021:06:20 10:30:00.
    QDateTime dateTime = textDatePicker_->dateTime();
    dateTime.setDate(date);
    // This must come before changeDatePickerValue(), which reads the new value back from the text
    // picker.
    showInPickers(dateTime);
    changeDatePickerValue();
}

void DateTimeEditionViewController::textPickerDidChange(QDateTime dateTime) {
    if (isShowing_)
        return;
    showInPickers(dateTime);
    changeDatePickerValue();
}

void DateTimeEditionViewController::showInPickers(const QDateTime& dateTime) {
    // setDateTime emits dateTimeChanged before it returns. Without the flag, textPickerDidChange
    // would call back into this method and propagate an edition while the calendar still showed
    // the old day.
    isShowing_ = true;
    textDatePicker_->setDateTime(dateTime);
    graphicalDatePicker_->setSelectedDate(dateTime.date());
    isShowing_ = false;
}

void DateTimeEditionViewController::reloadComponents() {
    // The buttons are created together, so one test covers both; before the view exists there is
    // nothing to enable.
    if (!setTodayButton_)
        return;
    setTodayButton_->setEnabled(!tagItems_.empty());
    shiftButton_->setEnabled(!tagItems_.empty());
}

void DateTimeEditionViewController::resetComponents() {
    GenericEditionViewController::resetComponents();
    // The tags and the own text are dropped ahead of the view check, so a controller without a
    // view forgets them as well.
    tagItems_.clear();
    ownText_.reset();
    if (!textDatePicker_)
        return;
    graphicalElements_ = DatePickerElements::none;
    textElements_ = DatePickerElements::all;
    applyElements();
    textDatePicker_->setEnabled(true);
    graphicalDatePicker_->setEnabled(true);
    // The current time goes straight to the pickers rather than through showFields, so a reset
    // propagates no edition and leaves the preview alone.
    showInPickers(wallClockDateTime(DateValues::fromDate(platform::Date::now())));
}

void DateTimeEditionViewController::focusComponents() {
    if (textDatePicker_ && window())
        textDatePicker_->setFocus(Qt::OtherFocusReason);
}

std::optional<std::string> DateTimeEditionViewController::getEditedStringValue() const {
    if (!textDatePicker_)
        return std::string();
    if (const auto own = editedOwnValue())
        return own;
    // Fields that give no moment yield the empty text, as does a controller without a view above.
    return stringFromDateValue(wallClockFields(textDatePicker_->dateTime()).date()).value_or("");
}

std::optional<std::string> DateTimeEditionViewController::valueRefusal() const {
    // A day with a time beside it is given back only as it was read.
    const auto own = editedOwnText();
    // Take a day tag read as "2021:06:15 10:30:00". Left alone, its text equals the one read and
    // nothing is refused; moved to the 16th, it differs and still has a time, so it is refused. A
    // plain day has no time and passes. front() exists here because ownText_ is set only for
    // exactly one tag.
    if (!own || !own->hasTime() || hasTimePart(tagItems_.front().type) || own->text() == ownText_->text())
        return std::nullopt;
    return DateEditionError::timeBesideDay(tagItems_.front());
}

std::optional<std::string> DateTimeEditionViewController::editedOwnValue() const {
    const auto own = editedOwnText();
    // Unchanged text bypasses the converter, which could otherwise rewrite the value as it was
    // read.
    if (!own || own->text() == ownText_->text())
        return own ? std::optional(own->text()) : std::nullopt;
    // When the converter gives no value, the edited text is returned as it is.
    return converter(tagItems_.front())->keptStringValueFromStringValue(own->text()).value_or(own->text());
}

std::optional<DateText> DateTimeEditionViewController::editedOwnText() const {
    // Each call starts from ownText_, which edits do not overwrite. Moving the picker away and
    // back to the opening fields therefore counts as unchanged again.
    return ownText_ && textDatePicker_
               ? ownText_->edited(DateEdition::update(wallClockFields(textDatePicker_->dateTime())))
               : std::nullopt;
}

void DateTimeEditionViewController::setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) {
    // ownText_ stays empty after this reset, so a preset's value is edited as a full moment
    // whatever the tag's type. A row without a custom value leaves the editor reset, with no tags.
    resetComponents();
    const auto* custom = customValue(row);
    if (!custom)
        return;
    tagItems_ = {row->tagItem};
    updateDatePickerElements();
    // A custom value that is no date opens at the current time.
    updateDateValue(dateValueFromString(custom->value).value_or(platform::Date::now()));
    // Must stay last: showing the value has propagated an edition, which would otherwise count as
    // the user's.
    clearValueChanges();
}

void DateTimeEditionViewController::setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) {
    resetComponents();
    if (!valueSet)
        return;
    tagItems_ = valueSet->tagItems;
    if (textDatePicker_) {
        textDatePicker_->setEnabled(valueSet->canBeEdited);
        graphicalDatePicker_->setEnabled(valueSet->canBeEdited);
    }
    // Reads tagItems_, so it follows their assignment.
    updateDatePickerElements();
    const auto* value = singleValue(valueSet);
    // Set before showFields, whose preview and refusal depend on it.
    ownText_ = ownText(tagItems_, value);
    // An own text is shown by its fields, without passing through a moment: "10:30:00+09:00" shows
    // 10:30 in whatever zone the system is. Other values are turned into a moment and shown on the
    // current zone's clock; mixed or unreadable ones open at the current time.
    if (ownText_)
        showFields(pickerFields(*ownText_));
    else
        updateDateValue((value ? dateValueFromString(*value) : std::nullopt).value_or(platform::Date::now()));
    clearValueChanges();
}

void DateTimeEditionViewController::setShouldShrinkContent(bool shrink) {
    // graphicalElements_ is left as it is, so the calendar returns when the host grows wide again.
    isShrunk_ = shrink;
    applyElements();
}

void DateTimeEditionViewController::updateDateValue(const platform::Date& date) {
    // On the edited text's own clock, else on the current zone's.
    const auto own = ownText_ ? ownText_->holding(date, platform::TimeZone::currentOffset(date)) : std::nullopt;
    showFields(own ? pickerFields(*own) : DateValues::fromDate(date));
}

void DateTimeEditionViewController::showFields(const DateValues& fields) {
    if (textDatePicker_) {
        // The pickers come first, because editedOwnValue() and the edited string are computed from
        // what the text picker holds.
        showInPickers(wallClockDateTime(fields));
        const auto own = editedOwnValue();
        // An own text is previewed exactly as it would be given back. Otherwise the fields are
        // formatted as a moment, with the current time standing in when they form none.
        resultTextField_->setText(
            QString::fromStdString(own ? *own
                                       : platform::DateFormatter::string(fields.date().value_or(platform::Date::now()),
                                                                         resultFormat(tagItems_))
                                             .value_or("")));
    }
    // Runs without a view too, so a value loaded before the interface is made still propagates.
    propagateEdition();
    if (refusalLabel_)
        showRefusal(*refusalLabel_);
}

std::optional<platform::Date> DateTimeEditionViewController::dateValueFromString(const std::string& text) {
    return zonedConverter().typedValueFromStringValue(text);
}

std::optional<std::string>
DateTimeEditionViewController::stringFromDateValue(const std::optional<platform::Date>& date) {
    return zonedConverter().stringValueFromTypedValue(date);
}

void DateTimeEditionViewController::updateDatePickerElements() {
    // The pair's order matters: the calendar's elements first, then the text picker's.
    std::tie(graphicalElements_, textElements_) = pickerElements(tagItems_);
    applyElements();
}

void DateTimeEditionViewController::applyElements() {
    if (!textDatePicker_)
        return;
    // Only the calendar gives way in a narrow host; the text picker keeps its elements, so the
    // value can still be edited there.
    setElements(*graphicalDatePicker_, isShrunk_ ? DatePickerElements::none : graphicalElements_);
    setElements(*textDatePicker_, textElements_);
    shiftButton_->setVisible(!isShrunk_);
}

void DateTimeEditionViewController::setTodayDate() {
    // Going through updateDateValue puts the current time on the own text's clock, if there is
    // one, and leaves the change mark set.
    if (!tagItems_.empty())
        updateDateValue(platform::Date::now());
}

void DateTimeEditionViewController::shiftComponents() {
    if (!tagItems_.empty())
        ActionRegistry::shared().perform("shiftDateComponents:", viewIfLoaded(), viewIfLoaded());
}

void DateTimeEditionViewController::changeDatePickerValue() {
    // showFields writes the same fields back into the pickers; isShowing_ keeps that from starting
    // another round.
    if (textDatePicker_)
        showFields(wallClockFields(textDatePicker_->dateTime()));
}
