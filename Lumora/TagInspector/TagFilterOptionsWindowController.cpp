/*
 * Moves a tag table filter between `tagFilter_` and a sheet's controls. `addControls` creates the
 * widgets, `setupComponents` fills in their choices, `reloadComponents` shows the filter and
 * `readComponents` writes the controls back into it. They depend on each other in that order,
 * since the later ones dereference what `addControls` made. What the user types is therefore not
 * in `tagFilter()` until the controls are read.
 */
#include "Lumora/TagInspector/TagFilterOptionsWindowController.hpp"

#include "Lumora/Kestrel/Views/CaseMenus.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {

using Filter = TagValueTableFilter;

// The switch has no default, so a compiler that warns about unhandled cases can point here when a
// constraint is added; the empty text after it serves only values outside the enumeration.
std::string editionTitle(Filter::ValueEditionConstraint constraint) {
    switch (constraint) {
    case Filter::ValueEditionConstraint::ignore:
        return TL("EditionTagFilterIgnoreValueEditionTitle");
    case Filter::ValueEditionConstraint::edited:
        return TL("EditionTagFilterEditedValueEditionTitle");
    case Filter::ValueEditionConstraint::unedited:
        return TL("EditionTagFilterUneditedValueEditionTitle");
    }
    return {};
}

std::string stateTitle(Filter::ValueStateConstraint constraint) {
    switch (constraint) {
    case Filter::ValueStateConstraint::ignore:
        return TL("EditionTagFilterIgnoreValueStateTitle");
    case Filter::ValueStateConstraint::with:
        return TL("EditionTagFilterWithValueStateTitle");
    case Filter::ValueStateConstraint::without:
        return TL("EditionTagFilterWithoutValueStateTitle");
    }
    return {};
}

} // namespace

TagFilterOptionsWindowController::TagFilterOptionsWindowController()
    : OptionsSheetWindowController({"TagFilterOptionsTitle", "TagFilterOptionsMessage", "TagFilterOptionsFilterButton",
                                    "EditorPanelApplyTouchButton", "validateSheet:", "TagFilterOptionsResetButton"}) {}

// Goes through `setShownValue` rather than assigning, so that the controls follow the stored
// filter.
void TagFilterOptionsWindowController::setTagFilter(const TagValueTableFilter& filter) {
    setShownValue(tagFilter_, filter);
}

void TagFilterOptionsWindowController::resetFilter() {
    setTagFilter(TagValueTableFilter());
}

void TagFilterOptionsWindowController::addControls(QGridLayout& grid) {
    tagNameTextField_ = new QLineEdit;
    tagNameTextField_->setPlaceholderText(QString::fromStdString(TL("TagFilterOptionsTagNamePlaceholder")));
    tagNameMatchPopUp_ = new QComboBox;
    tagValueTextField_ = new QLineEdit;
    tagValueTextField_->setPlaceholderText(QString::fromStdString(TL("TagFilterOptionsTagValuePlaceholder")));
    tagValueMatchPopUp_ = new QComboBox;
    valueEditionSegmentControl_ = new SegmentedControl;
    valueStateSegmentControl_ = new SegmentedControl;
    addRow(grid, "TagFilterOptionsTagNameLabel", tagNameTextField_, tagNameMatchPopUp_);
    addRow(grid, "TagFilterOptionsTagValueLabel", tagValueTextField_, tagValueMatchPopUp_);
    addRow(grid, "TagFilterOptionsValueEditionLabel", valueEditionSegmentControl_);
    addRow(grid, "TagFilterOptionsValueStateLabel", valueStateSegmentControl_);
    // Each pair of text field and pop-up is handled as one string constraint. The helpers are
    // given references to the widgets, so they can only be made once the widgets exist.
    tagName_ = std::make_unique<StringConstraintControls>(*tagNameTextField_, *tagNameMatchPopUp_);
    tagValue_ = std::make_unique<StringConstraintControls>(*tagValueTextField_, *tagValueMatchPopUp_);
}

void TagFilterOptionsWindowController::setupComponents() {
    tagName_->setup();
    tagValue_->setup();
    // Setup, showing and reading all pass this same case list; a change to the list used in one of
    // them has to be made in the others too, or a segment may stand for a different constraint.
    setCaseList<Filter::ValueEditionConstraint>(*valueEditionSegmentControl_, Filter::allValueEditionConstraints(),
                                                editionTitle);
    setCaseList<Filter::ValueStateConstraint>(*valueStateSegmentControl_, Filter::allValueStateConstraints(),
                                              stateTitle);
}

// Shows the stored filter and so replaces whatever was typed but not yet read.
void TagFilterOptionsWindowController::reloadComponents() {
    tagName_->show(tagFilter_.nameConstraint);
    tagValue_->show(tagFilter_.valueConstraint);
    selectCase(*valueEditionSegmentControl_, Filter::allValueEditionConstraints(), tagFilter_.valueEditionConstraint);
    selectCase(*valueStateSegmentControl_, Filter::allValueStateConstraints(), tagFilter_.valueStateConstraint);
}

// Overwrites all four constraints shown in the sheet, the reverse of `reloadComponents`; a
// constraint added to one method needs its counterpart in the other.
void TagFilterOptionsWindowController::readComponents() {
    tagFilter_.nameConstraint = tagName_->read();
    tagFilter_.valueConstraint = tagValue_->read();
    // With no segment selected there is no case to read, and `ignore` then leaves the value's
    // edition out of the filter; the state below is treated likewise.
    tagFilter_.valueEditionConstraint = selectedCase(*valueEditionSegmentControl_, Filter::allValueEditionConstraints())
                                            .value_or(Filter::ValueEditionConstraint::ignore);
    tagFilter_.valueStateConstraint = selectedCase(*valueStateSegmentControl_, Filter::allValueStateConstraints())
                                          .value_or(Filter::ValueStateConstraint::ignore);
}
