/*
 * Builds a form with two ways to spread dates over the selected files, turns either into a start
 * and a step in seconds, and queues one task that writes the dates. Both methods end in
 * distributeDates() and differ only in how applyChanges() computes the step. setup() takes the
 * value set from the cache and saving works on that stored one, so setup() has to run before
 * saving. The method number is the combo box's item data, read by both reloadComponents() and
 * applyChanges().
 */
#include "Lumora/EditingWizard/EditorEditStepDateDistributionViewController.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/ValueEditors/DatePickerElements.hpp"
#include "Lumora/ValueEditors/EditionStepParts.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <map>

namespace {

// Kept in the order of Unit: makeInterface() reads this array with the same index it casts to
// Unit, so a new unit needs its key at the matching place.
constexpr const char* unitKeys[] = {"DateDistributionYears", "DateDistributionMonths",  "DateDistributionDays",
                                    "DateDistributionHours", "DateDistributionMinutes", "DateDistributionSeconds"};

QDateTimeEdit* makePicker() {
    auto* picker = new QDateTimeEdit;
    picker->setDisplayFormat("yyyy-MM-dd HH:mm:ss");
    picker->setCalendarPopup(true);
    selectPartOnClick(*picker);
    return picker;
}

} // namespace

double EditorEditStepDateDistributionViewController::unitLength(Unit unit) {
    switch (unit) {
    case Unit::year:
        return 8760.0 * 60 * 60;
    case Unit::month:
        // Twelve months of 730 hours make exactly the 8760 hours of a year. Calendar months play
        // no part: one month after 31 January 00:00 in a common year is 2 March 10:00.
        return 730.0 * 60 * 60;
    case Unit::day:
        return 24.0 * 60 * 60;
    case Unit::hour:
        return 60.0 * 60;
    case Unit::minute:
        return 60.0;
    case Unit::second:
        return 1.0;
    }
    return 0;
}

QWidget* EditorEditStepDateDistributionViewController::makeInterface() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeStepInfoField("DateDistributionInfo"));
    methodPopUpButton_ = new QComboBox;
    methodPopUpButton_->addItem(localizedText("DateDistributionSplitMethod"), 0);
    methodPopUpButton_->addItem(localizedText("DateDistributionIncrementMethod"), 1);
    layout->addWidget(methodPopUpButton_, 0, Qt::AlignLeft);

    splitMethodContainer_ = new QWidget;
    auto* split = new QFormLayout(splitMethodContainer_);
    split->setContentsMargins(0, 0, 0, 0);
    distributeStartPicker_ = makePicker();
    distributeEndPicker_ = makePicker();
    split->addRow(localizedText("DateDistributionStartLabel"), distributeStartPicker_);
    split->addRow(localizedText("DateDistributionEndLabel"), distributeEndPicker_);
    layout->addWidget(splitMethodContainer_);

    incrementMethodContainer_ = new QWidget;
    auto* increment = new QGridLayout(incrementMethodContainer_);
    increment->setContentsMargins(0, 0, 0, 0);
    incrementStartPicker_ = makePicker();
    increment->addWidget(new QLabel(localizedText("DateDistributionStartLabel")), 0, 0);
    increment->addWidget(incrementStartPicker_, 0, 1);
    const auto self = std::static_pointer_cast<EditorEditStepDateDistributionViewController>(shared_from_this());
    // The slots hold the step weakly, so a signal connection never keeps it alive, and a signal
    // after its end does nothing. shared_from_this() needs the step to be owned by a shared_ptr
    // already.
    const auto weak = std::weak_ptr(self);
    for (std::size_t unit = 0; unit < unitCount; ++unit) {
        modifyDateButtons_[unit] = new QCheckBox(localizedText(unitKeys[unit]));
        auto* field = new QDoubleSpinBox;
        field->setRange(-1e9, 1e9);
        field->setDecimals(3);
        modifyDateFields_[unit] = field;
        increment->addWidget(modifyDateButtons_[unit], static_cast<int>(unit) + 1, 0);
        increment->addWidget(field, static_cast<int>(unit) + 1, 1);
        QObject::connect(field, &QDoubleSpinBox::valueChanged, field, [weak, unit] {
            if (const auto step = weak.lock())
                step->editModifyDate(static_cast<Unit>(unit));
        });
    }
    layout->addWidget(incrementMethodContainer_);
    layout->addStretch(1);
    // Connected only now because adding the first item to an empty combo box already emits
    // currentIndexChanged, and reloadComponents() uses both containers without a null check.
    QObject::connect(methodPopUpButton_, &QComboBox::currentIndexChanged, methodPopUpButton_, [weak] {
        if (const auto step = weak.lock())
            step->changeMethod();
    });
    return view;
}

void EditorEditStepDateDistributionViewController::setupComponents() {
    const auto now = QDateTime::currentDateTime();
    const auto dayBefore = now.addDays(-1);
    distributeStartPicker_->setDateTime(dayBefore.isValid() ? dayBefore : now);
    distributeEndPicker_->setDateTime(now);
    incrementStartPicker_->setDateTime(now);
    for (std::size_t unit = 0; unit < unitCount; ++unit) {
        // Without the blocker, resetting a non-zero number would emit valueChanged and run
        // editModifyDate(), which ticks the box as if the user had edited the field.
        const QSignalBlocker blocker(modifyDateFields_[unit]);
        modifyDateFields_[unit]->setValue(0);
        modifyDateButtons_[unit]->setChecked(false);
    }
}

void EditorEditStepDateDistributionViewController::reloadComponents() {
    if (!methodPopUpButton_)
        return;
    const int method = methodPopUpButton_->currentData().toInt();
    splitMethodContainer_->setVisible(method == 0);
    incrementMethodContainer_->setVisible(method == 1);
}

void EditorEditStepDateDistributionViewController::setup(
    const std::shared_ptr<EditorEditValuesInterfaceController>& host) {
    EditionEditStepViewController::setup(host);
    valueSet_ = host ? host->cache().currentValueSet() : std::nullopt;
    reloadComponents();
}

void EditorEditStepDateDistributionViewController::changeMethod() {
    reloadComponents();
}

// The box decides whether the number counts: unticking it later leaves the number in the field but
// takes it out of the step.
void EditorEditStepDateDistributionViewController::editModifyDate(Unit unit) {
    if (const auto& box = modifyDateButtons_[static_cast<std::size_t>(unit)])
        box->setChecked(true);
    reloadComponents();
}

void EditorEditStepDateDistributionViewController::saveEditorChangesToCache(bool) {
    if (valueSet_)
        applyChanges(*valueSet_);
}

void EditorEditStepDateDistributionViewController::applyChanges(const TagValueTableValueSet& valueSet) {
    if (!viewIfLoaded() || valueSet.editors.empty())
        return;
    const std::size_t count = valueSet.editors.size();
    switch (methodPopUpButton_->currentData().toInt()) {
    case 0: {
        // The last file lands on the end itself: five files from 1 May 00:00 to 2 May 00:00 give
        // 86400 / 4 = 21600 seconds, so the dates are six hours apart. An end before the start
        // gives a negative step and falling dates. The count check also avoids dividing by zero.
        const double start = dateOf(distributeStartPicker_->dateTime()).timeIntervalSinceReferenceDate;
        const double end = dateOf(distributeEndPicker_->dateTime()).timeIntervalSinceReferenceDate;
        // A single file gets the start.
        distributeDates(valueSet, start, count > 1 ? (end - start) / static_cast<double>(count - 1) : 0);
        break;
    }
    case 1: {
        double step = 0;
        // Ticked units add up and may be negative: 1 day and -2 hours give 86400 - 7200 = 79200
        // seconds, so the third file gets the start plus 44 hours. With no box ticked, all files
        // get the start.
        for (std::size_t unit = 0; unit < unitCount; ++unit)
            if (modifyDateButtons_[unit]->isChecked())
                step += modifyDateFields_[unit]->value() * unitLength(static_cast<Unit>(unit));
        distributeDates(valueSet, dateOf(incrementStartPicker_->dateTime()).timeIntervalSinceReferenceDate, step);
        break;
    }
    default:
        break;
    }
}

void EditorEditStepDateDistributionViewController::distributeDates(const TagValueTableValueSet& valueSet, double start,
                                                                   double step) {
    std::vector<TagName> names;
    for (const auto& item : valueSet.tagItems)
        names.push_back(item.name);
    // File i gets the date of its first place in the list.
    std::map<const TagEditor*, double> dates;
    // emplace() leaves an existing key alone, while the index still counts the repeat. With A, B,
    // A, C and a step of one hour, A gets the start, B one hour later and C three hours later.
    for (std::size_t index = 0; index < valueSet.editors.size(); ++index)
        dates.emplace(valueSet.editors[index].get(), start + static_cast<double>(index) * step);
    // The edition owns its dates and names, so it does not depend on valueSet after this function
    // returns. The editor pointers serve only as keys; at() throws for an unknown one, so the task
    // has to be given the same editors the map was filled from.
    auto edition = [dates = std::move(dates), names](const std::shared_ptr<TagEditor>& editor) {
        const platform::Date date(dates.at(editor.get()));
        editDate(*editor, DateEdition::select(DateValues::fromDate(date)), names);
    };
    TaskManager::shared().addTask(std::make_shared<EditionTask>(valueSet.editors.list(), std::move(edition)));
}
