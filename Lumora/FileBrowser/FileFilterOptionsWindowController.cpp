/*
 * Moves a file filter between its stored form and the controls of a sheet. The controls are made
 * first, then given their choices, and only then can they show a filter. Showing copies the six
 * constraints out to the controls, and reading copies them back. The two text constraints go
 * through helper objects that pair a text field with a pop-up; the four choices go through
 * templates over the cases of their enums.
 */
#include "Lumora/FileBrowser/FileFilterOptionsWindowController.hpp"

#include "Lumora/Kestrel/Views/CaseMenus.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserChoices.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {

using Filter = MetadataFileListFilter;

template <RawEnum E> void fillCases(SegmentedControl& control) {
    // Filling, showing and reading all take the case list from enumAllCases, so segments and
    // values keep to one order.
    setCaseList<E>(control, enumAllCases<E>(), [](E value) { return localizedDescription(value); });
}

template <RawEnum E> void showCase(SegmentedControl& control, E value) {
    selectCase(control, enumAllCases<E>(), value);
}

template <RawEnum E> E readCase(const SegmentedControl& control) {
    // With no segment selected the constraint becomes `ignore`, so each enum used here must have a
    // case of that name.
    return selectedCase(control, enumAllCases<E>()).value_or(E::ignore);
}

} // namespace

FileFilterOptionsWindowController::FileFilterOptionsWindowController()
    : OptionsSheetWindowController({"FileFilterOptionsTitle", "FileFilterOptionsMessage",
                                    "FileFilterOptionsSelectButton", "EditorPanelApplyTouchButton",
                                    "validateSheet:", "FileFilterOptionsResetButton"}) {}

void FileFilterOptionsWindowController::setFileFilter(const MetadataFileListFilter& filter) {
    setShownValue(fileFilter_, filter);
}

void FileFilterOptionsWindowController::resetFilter() {
    // Goes through setFileFilter so that the controls follow, and so that a filter already at its
    // defaults changes nothing.
    setFileFilter(MetadataFileListFilter());
}

void FileFilterOptionsWindowController::addControls(QGridLayout& grid) {
    filenameTextField_ = new QLineEdit;
    filenameTextField_->setPlaceholderText(QString::fromStdString(TL("FileFilterOptionsFilenamePlaceholder")));
    filenameMatchPopUp_ = new QComboBox;
    fileEditionSegmentControl_ = new SegmentedControl;
    fileMediaSegmentControl_ = new SegmentedControl;
    tagValueTextField_ = new QLineEdit;
    tagValueTextField_->setPlaceholderText(QString::fromStdString(TL("FileFilterOptionsTagValuePlaceholder")));
    tagValueMatchPopUp_ = new QComboBox;
    gpsEditionSegmentControl_ = new SegmentedControl;
    gpsValueSegmentControl_ = new SegmentedControl;
    addRow(grid, "FileFilterOptionsFilenameLabel", filenameTextField_, filenameMatchPopUp_);
    addRow(grid, "FileFilterOptionsFileEditionLabel", fileEditionSegmentControl_);
    addRow(grid, "FileFilterOptionsFileMediaLabel", fileMediaSegmentControl_);
    addRow(grid, "FileFilterOptionsTagValueLabel", tagValueTextField_, tagValueMatchPopUp_);
    addRow(grid, "FileFilterOptionsGpsEditionLabel", gpsEditionSegmentControl_);
    addRow(grid, "FileFilterOptionsGpsValueLabel", gpsValueSegmentControl_);
    // These helpers take the widgets by reference, so they are made after them; setupComponents,
    // reloadComponents and readComponents use the helpers without a null check and must run later
    // than this.
    filename_ = std::make_unique<StringConstraintControls>(*filenameTextField_, *filenameMatchPopUp_);
    tagValue_ = std::make_unique<StringConstraintControls>(*tagValueTextField_, *tagValueMatchPopUp_);
}

void FileFilterOptionsWindowController::setupComponents() {
    filename_->setup();
    tagValue_->setup();
    // A segmented control needs its cases before reloadComponents can select one of them.
    fillCases<Filter::FileEditionConstraint>(*fileEditionSegmentControl_);
    fillCases<Filter::FileMediaConstraint>(*fileMediaSegmentControl_);
    fillCases<Filter::GpsEditionConstraint>(*gpsEditionSegmentControl_);
    fillCases<Filter::GpsValueConstraint>(*gpsValueSegmentControl_);
}

void FileFilterOptionsWindowController::reloadComponents() {
    // Reads the stored filter and leaves it as it is, so showing a filter again discards what the
    // controls held.
    filename_->show(fileFilter_.filenameConstraint);
    tagValue_->show(fileFilter_.tagValueConstraint);
    showCase(*fileEditionSegmentControl_, fileFilter_.fileEditionConstraint);
    showCase(*fileMediaSegmentControl_, fileFilter_.fileMediaConstraint);
    showCase(*gpsEditionSegmentControl_, fileFilter_.gpsEditionConstraint);
    showCase(*gpsValueSegmentControl_, fileFilter_.gpsValueConstraint);
}

void FileFilterOptionsWindowController::readComponents() {
    // Replaces all six constraints at once. Until this runs, what the user has typed or picked is
    // in the controls only, which is why a cancelled sheet leaves the filter alone.
    fileFilter_.filenameConstraint = filename_->read();
    fileFilter_.tagValueConstraint = tagValue_->read();
    fileFilter_.fileEditionConstraint = readCase<Filter::FileEditionConstraint>(*fileEditionSegmentControl_);
    fileFilter_.fileMediaConstraint = readCase<Filter::FileMediaConstraint>(*fileMediaSegmentControl_);
    fileFilter_.gpsEditionConstraint = readCase<Filter::GpsEditionConstraint>(*gpsEditionSegmentControl_);
    fileFilter_.gpsValueConstraint = readCase<Filter::GpsValueConstraint>(*gpsValueSegmentControl_);
}
