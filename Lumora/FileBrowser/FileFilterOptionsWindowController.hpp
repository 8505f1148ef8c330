#pragma once

#include "Lumora/FileBrowser/MetadataFileListFilter.hpp"
#include "Lumora/FileBrowser/OptionsSheetWindowController.hpp"
#include "Lumora/FileBrowser/StringConstraintControls.hpp"

#include <memory>

class QComboBox;
class QLineEdit;
class SegmentedControl;

/// The sheet in which the user sets up the filter by which the editor window selects files: a file name and a tag
/// value, each searched as words or as a regular expression, and four choices (edited, file or folder, location
/// edited, location present). It edits `fileFilter` only: the controls are read when the user validates (1); a
/// cancel (0) leaves the filter as it was handed in or reset.
class FileFilterOptionsWindowController : public OptionsSheetWindowController {
public:
    FileFilterOptionsWindowController();

    const MetadataFileListFilter& fileFilter() const { return fileFilter_; }
    /// Nothing for an equal filter; otherwise it becomes the sheet's filter, shown at once when the window is loaded.
    void setFileFilter(const MetadataFileListFilter& filter);

    /// "validateSheet:".
    void validateSheet() { confirmSheet(); }
    /// "resetFilter:": the default filter, shown; the sheet stays open.
    void resetFilter() override;

    QLineEdit* filenameTextField() const { return filenameTextField_; }
    QComboBox* filenameMatchPopUp() const { return filenameMatchPopUp_; }
    SegmentedControl* fileEditionSegmentControl() const { return fileEditionSegmentControl_; }
    SegmentedControl* fileMediaSegmentControl() const { return fileMediaSegmentControl_; }
    QLineEdit* tagValueTextField() const { return tagValueTextField_; }
    QComboBox* tagValueMatchPopUp() const { return tagValueMatchPopUp_; }
    SegmentedControl* gpsEditionSegmentControl() const { return gpsEditionSegmentControl_; }
    SegmentedControl* gpsValueSegmentControl() const { return gpsValueSegmentControl_; }

protected:
    void addControls(QGridLayout& grid) override;
    void setupComponents() override;
    void reloadComponents() override;
    void readComponents() override;

private:
    QLineEdit* filenameTextField_ = nullptr;
    QComboBox* filenameMatchPopUp_ = nullptr;
    SegmentedControl* fileEditionSegmentControl_ = nullptr;
    SegmentedControl* fileMediaSegmentControl_ = nullptr;
    QLineEdit* tagValueTextField_ = nullptr;
    QComboBox* tagValueMatchPopUp_ = nullptr;
    SegmentedControl* gpsEditionSegmentControl_ = nullptr;
    SegmentedControl* gpsValueSegmentControl_ = nullptr;
    std::unique_ptr<StringConstraintControls> filename_;
    std::unique_ptr<StringConstraintControls> tagValue_;
    MetadataFileListFilter fileFilter_;
};
