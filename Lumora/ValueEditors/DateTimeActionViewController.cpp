/*
 * Builds and runs an editor that produces a date edition: select a moment, update components, or
 * shift them. The segmented control picks one of three stored editions, and these, not the
 * controls, hold the value given back. A user's edit goes through saveComponentsToEdition, then
 * reloadComponents, then propagateEdition; a loaded text goes the other way, through
 * makeDateEdition and loadDateEdition to the controls. The tags must be stored before a text is
 * parsed or the controls are reloaded, as they decide whether date and time parts apply.
 * isReloading_ and signal blockers keep programmatic changes from counting as edits.
 */
#include "Lumora/ValueEditors/DateTimeActionViewController.hpp"

#include "Corvane/Kit/Sources/TagEditor/DateEditionError.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagType+CV.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateText.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/TagItem+Display.hpp"
#include "Lumora/ValueEditors/DatePickerElements.hpp"
#include "Lumora/ValueEditors/DateTimeEditionViewController.hpp"
#include "Lumora/ValueEditors/EditorViews.hpp"
#include "Platform/Calendar.hpp"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace {

using Component = DateTimeActionViewController::Component;

constexpr std::array<Component, DateTimeActionViewController::componentCount> components{
    Component::day, Component::month, Component::year, Component::hour, Component::minute, Component::second};

// Indexed by position(), so the order must stay that of the Component enum; a key out of place
// would label the wrong field.
constexpr std::array<const char*, DateTimeActionViewController::componentCount> componentKeys{
    "DateTimeActionDayTitle",  "DateTimeActionMonthTitle",  "DateTimeActionYearTitle",
    "DateTimeActionHourTitle", "DateTimeActionMinuteTitle", "DateTimeActionSecondTitle"};

// Bounds shift amounts and years in both directions, and fits an int, which is what the spin boxes
// take.
constexpr int amountLimit = 1000000;

bool isTimeComponent(Component component) {
    return component == Component::hour || component == Component::minute || component == Component::second;
}

// Gives a reference into `values`, so one loop over the components can both read and write them.
// It needs a mutable DateValues, which is why callers with a const one copy it first.
std::optional<int64_t>& field(DateValues& values, Component component) {
    switch (component) {
    case Component::day:
        return values.day;
    case Component::month:
        return values.month;
    case Component::year:
        return values.year;
    case Component::hour:
        return values.hour;
    case Component::minute:
        return values.minute;
    case Component::second:
        break;
    }
    return values.second;
}

/// The calendar's range of a component.
std::pair<int, int> calendarRange(Component component) {
    switch (component) {
    case Component::day:
        return {1, 31};
    case Component::month:
        return {1, 12};
    case Component::hour:
        return {0, 23};
    // Minute and second share this range. The year ends up here too although it has no calendar
    // range, so callers must treat it apart, as limits() and refusal() do.
    default:
        return {0, 59};
    }
}

/// The whole numbers a component's field takes: amounts when shifting, two digits when updating (a number out of
/// the calendar's range is refused with a message rather than cut while it is typed).
std::pair<int, int> limits(Component component, bool shifting) {
    if (shifting || component == Component::year)
        return {-amountLimit, amountLimit};
    // An hour field takes 0 to 99 and a day field 1 to 99, so an hour of 25 can be typed and stays
    // visible while refusal() explains it.
    return {calendarRange(component).first, 99};
}

// The enum's value is the index into componentKeys, modifyDateButtons_ and modifyDateFields_;
// reordering the enum means reordering the keys as well.
std::size_t position(Component component) {
    return static_cast<std::size_t>(component);
}

} // namespace

DateTimeActionViewController::Type::Type()
    : EditionViewControllerType("DateTimeActionViewController", "DateTimeActionView") {}

// Passed on to the date-time editor's type, as are the two methods below, so that a change of its
// rows reaches this editor too.
ContentValue DateTimeActionViewController::Type::contentFromTagValue(const TagValueTableRowValue& row) const {
    return DateTimeEditionViewController::type().contentFromTagValue(row);
}

std::vector<FlatPresetEdition> DateTimeActionViewController::Type::supportedFlatPresetEditions() const {
    return DateTimeEditionViewController::type().supportedFlatPresetEditions();
}

ContentValue DateTimeActionViewController::Type::contentFromPresetEntry(const PresetEditionTableRowValue& row) const {
    return DateTimeEditionViewController::type().contentFromPresetEntry(row);
}

std::shared_ptr<GenericEditionViewController> DateTimeActionViewController::Type::make() const {
    return std::make_shared<DateTimeActionViewController>();
}

const DateTimeActionViewController::Type& DateTimeActionViewController::type() {
    static const auto& type = *new Type; // never destroyed: table reloads may use it while the program exits
    return type;
}

QCheckBox* DateTimeActionViewController::modifyDateButton(Component component) const {
    return modifyDateButtons_[position(component)];
}

QSpinBox* DateTimeActionViewController::modifyDateField(Component component) const {
    return modifyDateFields_[position(component)];
}

// One matching tag is enough: a date-only tag together with a time-only tag makes both this and
// hasTimeComponents() true, and the picker then shows all elements.
bool DateTimeActionViewController::hasDateComponents() const {
    return tagItems_.empty() ||
           std::any_of(tagItems_.begin(), tagItems_.end(), [](const TagItem& item) { return hasDatePart(item.type); });
}

bool DateTimeActionViewController::hasTimeComponents() const {
    return tagItems_.empty() ||
           std::any_of(tagItems_.begin(), tagItems_.end(), [](const TagItem& item) { return hasTimePart(item.type); });
}

QWidget* DateTimeActionViewController::makeInterface() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    editionSegControl_ = new SegmentedControl(
        {TL("DateTimeActionSelectSegment"), TL("DateTimeActionUpdateSegment"), TL("DateTimeActionShiftSegment")});
    // Chosen before onSelect is set, so this first choice cannot run changeToEditionType while the
    // other controls do not exist yet.
    editionSegControl_->setSelectedSegment(0);
    editionSegControl_->onSelect = [change = send(&DateTimeActionViewController::changeToEditionType)](int) {
        change();
    };
    layout->addWidget(editionSegControl_);

    QWidget* components = makeStackView(componentsStackView_, false, 2);
    selectDateContainerView_ = new QWidget;
    auto* select = new QHBoxLayout(selectDateContainerView_);
    select->setContentsMargins(0, 0, 0, 0);
    selectDatePicker_ = new QDateTimeEdit;
    // wallClockFields() reads the picker's fields as they stand. With a zone of its own the picker
    // could not hold a time that the zone skips, and refusal() could not name it.
    showWallClock(*selectDatePicker_);
    selectPartOnClick(*selectDatePicker_);
    auto* now = new QPushButton(localizedText("DateTimeActionNowButton"));
    select->addWidget(selectDatePicker_);
    select->addWidget(now);
    select->addStretch();
    modifyDateContainerView_ = new QWidget;
    auto* modify = new QGridLayout(modifyDateContainerView_);
    modify->setContentsMargins(0, 0, 0, 0);
    modify->setHorizontalSpacing(8);
    for (const Component component : ::components) {
        const auto at = position(component);
        auto* box = new QCheckBox(localizedText(componentKeys[at]));
        auto* number = new QSpinBox;
        number->setMinimumWidth(100);
        modifyDateButtons_[at] = box;
        modifyDateFields_[at] = number;
        // Dates fill the left pair of columns and times the right: minute is at position 4, so it
        // goes to row 1, with its box in column 2 and its number in column 3.
        const int row = static_cast<int>(at % 3);
        const int column = isTimeComponent(component) ? 2 : 0;
        modify->addWidget(box, row, column);
        modify->addWidget(number, row, column + 1);
        // `clicked` comes only from the user, unlike `toggled`, so the setChecked() calls in this
        // class do not run editModifyDate.
        QObject::connect(box, &QCheckBox::clicked, box, send(&DateTimeActionViewController::editModifyDate));
        QObject::connect(
            number, &QSpinBox::valueChanged, number,
            [edit = send(&DateTimeActionViewController::editModifyComponentDate), component](int) { edit(component); });
    }
    componentsStackView_->addWidget(selectDateContainerView_);
    componentsStackView_->addWidget(modifyDateContainerView_);
    componentsStackView_->addStretch();
    layout->addWidget(components);
    layout->addStretch();
    // Connected after the picker is set up. This signal also comes from setDateTime(), so each
    // programmatic change needs isReloading_ or a blocker.
    QObject::connect(
        selectDatePicker_, &QDateTimeEdit::dateTimeChanged, selectDatePicker_,
        [change = send(&DateTimeActionViewController::changeDatePickerValue)](const QDateTime&) { change(); });
    QObject::connect(now, &QPushButton::clicked, now, send(&DateTimeActionViewController::setSelectedDateNow));
    return view;
}

void DateTimeActionViewController::setupComponents() {
    reloadModifyComponentsFromEdition();
    reloadComponents();
}

void DateTimeActionViewController::reloadComponents() {
    if (!selectDatePicker_)
        return;
    // Changing the format or the moment below emits dateTimeChanged; the flag makes
    // changeDatePickerValue ignore it, which would otherwise save and reload again from inside
    // this reload.
    isReloading_ = true;
    const bool date = hasDateComponents();
    const bool time = hasTimeComponents();
    setElements(*selectDatePicker_, date && time ? DatePickerElements::all
                                    : date       ? DatePickerElements::yearMonthDay
                                    : time       ? DatePickerElements::hourMinuteSecond
                                                 : DatePickerElements::none);
    // A select edition without values shows the present moment, but the stored edition stays empty
    // until the user edits. The picker is written only when its moment differs, so a reload during
    // typing leaves it alone.
    const auto* values = defaultSelectEdition_.values();
    if (const QDateTime shown =
            wallClockDateTime(values && !values->isEmpty() ? *values : DateValues::fromDate(platform::Date::now()));
        selectDatePicker_->dateTime() != shown)
        selectDatePicker_->setDateTime(shown);
    for (const Component component : components) {
        const bool enabled = isTimeComponent(component) ? time : date;
        modifyDateButton(component)->setEnabled(enabled);
        modifyDateField(component)->setEnabled(enabled);
    }
    // With any other segment, such as none selected, both containers are hidden.
    const int segment = editionSegControl_->selectedSegment();
    selectDateContainerView_->setVisible(segment == 0);
    modifyDateContainerView_->setVisible(segment == 1 || segment == 2);
    isReloading_ = false;
}

void DateTimeActionViewController::focusComponents() {
    if (selectDatePicker_ && window())
        selectDatePicker_->setFocus(Qt::OtherFocusReason);
}

std::optional<std::string> DateTimeActionViewController::getEditedStringValue() const {
    const auto edition = getSelectedDateEdition();
    return edition ? std::optional<std::string>(edition->description()) : std::nullopt;
}

void DateTimeActionViewController::setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) {
    clearValueChanges();
    const auto* custom = customValue(row);
    if (!custom)
        return;
    // The tags come first because makeDateEdition asks hasDateComponents() and hasTimeComponents()
    // how to read the text.
    tagItems_ = {row->tagItem};
    loadDateEdition(makeDateEdition(custom->value));
    reloadComponents();
}

void DateTimeActionViewController::setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) {
    // The pending changes are cleared even when no set is given; the tags, editions and controls
    // then stay as they were.
    clearValueChanges();
    if (!valueSet)
        return;
    tagItems_ = valueSet->tagItems;
    if (const auto* value = singleValue(valueSet)) {
        loadDateEdition(makeDateEdition(*value));
    } else {
        // Without a single value to load, the editor starts from selecting now. The stored update
        // and shift editions are kept and shown again when the user switches to them.
        defaultSelectEdition_ = DateEdition::select(DateValues::fromDate(platform::Date::now()));
        if (editionSegControl_)
            editionSegControl_->setSelectedSegment(0);
    }
    reloadComponents();
}

void DateTimeActionViewController::setShouldShrinkContent(bool shrink) {
    if (componentsStackView_)
        setStackVertical(*componentsStackView_, shrink, shrink ? 8 : 2);
}

const DateEdition* DateTimeActionViewController::storedEdition(int segment) const {
    switch (segment) {
    case 0:
        return &defaultSelectEdition_;
    case 1:
        return &defaultUpdateEdition_;
    case 2:
        return &defaultShiftEdition_;
    default:
        return nullptr;
    }
}

std::optional<DateEdition> DateTimeActionViewController::getSelectedDateEdition() const {
    if (!editionSegControl_)
        return std::nullopt;
    const auto* stored = storedEdition(editionSegControl_->selectedSegment());
    return stored ? std::optional<DateEdition>(*stored) : std::nullopt;
}

void DateTimeActionViewController::forceShiftDateEdition() {
    // Emptied before the check, so the old amounts are gone even when there is no view yet.
    defaultShiftEdition_ = DateEdition::shift({});
    if (!editionSegControl_)
        return;
    // The segment must change before the fields are reloaded, as reloadModifyComponents takes
    // their ranges from it: an hour field left at the updating range of 0 to 99 could not take a
    // negative amount.
    editionSegControl_->setSelectedSegment(2);
    reloadModifyComponents({});
    reloadComponents();
}

void DateTimeActionViewController::changeToEditionType() {
    if (isReloading_)
        return;
    // Nothing needs saving first: each edit was stored when it was made. The fields are refilled
    // from the new kind's own edition, which also gives them its ranges.
    reloadModifyComponentsFromEdition();
    reloadComponents();
    if (editionTypeChangeHandler)
        editionTypeChangeHandler();
}

void DateTimeActionViewController::changeDatePickerValue() {
    if (isReloading_)
        return;
    // Saving must come before the reload, which shows the stored moment and would otherwise put
    // the old one back over what was just picked.
    saveComponentsToEdition();
    reloadComponents();
    propagateEdition();
}

void DateTimeActionViewController::editModifyDate() {
    // The same steps serve the boxes, because saveComponentsToEdition goes by the selected segment
    // and not by the control that was used.
    changeDatePickerValue();
}

void DateTimeActionViewController::setSelectedDateNow() {
    if (isReloading_ || !selectDatePicker_)
        return;
    {
        // The signal would run the save and propagation a second time. Relying on it alone would
        // not do either, since it does not come when the picker already shows this second.
        const QSignalBlocker blocker(selectDatePicker_);
        selectDatePicker_->setDateTime(wallClockDateTime(DateValues::fromDate(platform::Date::now())));
    }
    saveComponentsToEdition();
    reloadComponents();
    propagateEdition();
}

void DateTimeActionViewController::editModifyComponentDate(Component component) {
    if (isReloading_)
        return;
    // The box goes on before the save, as modifiedDateValues() skips components whose box is off
    // and the number just typed would be lost.
    modifyDateButton(component)->setChecked(true);
    saveComponentsToEdition();
    reloadComponents();
    propagateEdition();
}

DateEdition DateTimeActionViewController::makeDateEdition(const std::string& text) const {
    // The edition form is tried first, so that a text such as "SHIFT(hh: 2)" is loaded as a shift
    // and not read as a date.
    if (auto edition = DateEdition::fromDescription(text))
        return *edition;
    // A day and time of no zone is the wall-clock time it reads, also one the current zone skips.
    if (const auto own = DateText::parse(text); own && own->hasDay() && own->hasTime() && !own->hasZone())
        return DateEdition::select(own->fields());
    // Only date tags read the text as a partial date and only time tags as a partial time; both or
    // neither read it as a full date and time.
    const bool date = hasDateComponents();
    const bool time = hasTimeComponents();
    const TagType kind = date && !time   ? TagType::partialdate
                         : time && !date ? TagType::partialtime
                                         : TagType::datetime;
    const auto read = converter(kind)->nativeValueFromStringValue(text);
    const auto* moment = read ? read->get<platform::Date>() : nullptr;
    // A text that cannot be read, or that gives something other than a date, becomes a select of
    // now, so callers always get an edition.
    return DateEdition::select(DateValues::fromDate(moment ? *moment : platform::Date::now()));
}

DateValues DateTimeActionViewController::modifiedDateValues() const {
    // Components whose box is off stay absent, which differs from zero: with only the hour on at
    // 2, the hour is 2 and the other five have no value.
    DateValues values;
    for (const Component component : components)
        if (modifyDateButton(component)->isChecked())
            field(values, component) = modifyDateField(component)->value();
    return values;
}

void DateTimeActionViewController::reloadModifyComponents(const DateValues& values) {
    if (!editionSegControl_)
        return;
    const bool shifting = editionSegControl_->selectedSegment() == 2;
    const bool date = hasDateComponents();
    const bool time = hasTimeComponents();
    // A copy, because field() needs a mutable object.
    auto shown = values;
    for (const Component component : components) {
        QSpinBox* number = modifyDateField(component);
        // setRange() can move the number into the new range and setValue() changes it again;
        // unblocked, each would count as an edit and switch the box on.
        const QSignalBlocker blocker(number);
        const auto [lowest, highest] = limits(component, shifting);
        // The range must be set before the value, or the value would be cut to the range of the
        // previous kind: a shift of -3 would become 0 in an hour field still set for updating.
        number->setRange(lowest, highest);
        const auto& value = field(shown, component);
        // Clamped while still 64 bits wide, since the cast to int could turn a huge amount into an
        // unrelated number. An absent value gives 0, which a day or month field raises to its
        // lowest, 1, when updating.
        number->setValue(static_cast<int>(std::clamp<int64_t>(value.value_or(0), -amountLimit, amountLimit)));
        // A stored value does not switch on a component that the tags lack: with time-only tags a
        // day of 3 fills its field, but the box stays off.
        modifyDateButton(component)->setChecked((isTimeComponent(component) ? time : date) && value.has_value());
    }
}

void DateTimeActionViewController::reloadModifyComponentsFromEdition() {
    // Without a control or a selected kind the fields are emptied and the boxes go off.
    const auto* stored = editionSegControl_ ? storedEdition(editionSegControl_->selectedSegment()) : nullptr;
    const auto* values = stored ? stored->values() : nullptr;
    reloadModifyComponents(values ? *values : DateValues());
}

void DateTimeActionViewController::saveComponentsToEdition() {
    if (!editionSegControl_)
        return;
    // Only the selected kind is written, so the other two editions survive edits made here.
    switch (editionSegControl_->selectedSegment()) {
    case 0:
        defaultSelectEdition_ = DateEdition::select(wallClockFields(selectDatePicker_->dateTime()));
        break;
    case 1:
        defaultUpdateEdition_ = DateEdition::update(modifiedDateValues());
        break;
    case 2:
        defaultShiftEdition_ = DateEdition::shift(modifiedDateValues());
        break;
    default:
        break;
    }
}

void DateTimeActionViewController::loadDateEdition(const DateEdition& edition) {
    const auto& value = edition.value();
    // An edition of any other kind gives -1 and is dropped, leaving the stored editions and the
    // selected segment alone.
    const int segment = std::holds_alternative<DateEdition::Shift>(value)    ? 2
                        : std::holds_alternative<DateEdition::Update>(value) ? 1
                        : std::holds_alternative<DateEdition::Select>(value) ? 0
                                                                             : -1;
    if (segment < 0)
        return;
    *storedEdition(segment) = edition;
    if (!editionSegControl_)
        return;
    editionSegControl_->setSelectedSegment(segment);
    // Only updates and shifts use the number fields. A select reaches the picker through
    // reloadComponents, which the callers run afterwards.
    if (segment > 0)
        reloadModifyComponents(*edition.values());
}

std::optional<std::string> DateTimeActionViewController::refusal() const {
    const auto edition = getSelectedDateEdition();
    if (!edition)
        return std::nullopt;
    // Copied because field() below needs a mutable object.
    DateValues values = *edition->values();
    // A select is judged by its moment alone, and one without values passes.
    if (std::holds_alternative<DateEdition::Select>(edition->value()))
        return values.isEmpty() || values.existingDate() ? std::nullopt
                                                         : std::optional(DateEditionError::skippedTime(values));
    // Shifts pass unchecked, since an amount has no calendar range: 48 hours is a valid shift.
    if (!std::holds_alternative<DateEdition::Update>(edition->value()))
        return std::nullopt;
    for (const Component component : components) {
        const auto& value = field(values, component);
        const auto [lowest, highest] = calendarRange(component);
        // The year is exempt, as calendarRange() has no range of its own for it. An hour of 25 is
        // above 23 and returns the message with both bounds.
        if (component != Component::year && value && (*value < lowest || *value > highest))
            return TL("DateTimeActionOutOfRange", TL(componentKeys[position(component)]), std::to_string(*value),
                      std::to_string(lowest), std::to_string(highest));
    }
    // A day that the month given lacks in every year (30 February), or in the year given.
    const auto utc = platform::Calendar::withOffset(0);
    // Without a year, the leap year 2024 stands in, so 29 February passes; with 2023 given it is
    // refused. Offset 0 keeps a zone's skipped hours out of the check. A day without a month, or a
    // month without a day, is not checked here.
    const auto day = values.day && values.month
                         ? utc.date({values.year.value_or(2024), values.month, values.day, {}, {}, {}})
                         : std::nullopt;
    // The date is turned back into components: a day the month has returns unchanged, while 30
    // February comes back as a different day and is refused.
    if (day && utc.components(*day).day != values.day)
        return TL("DateTimeActionNoSuchDay", std::to_string(*values.month), std::to_string(*values.day));
    return std::nullopt;
}
