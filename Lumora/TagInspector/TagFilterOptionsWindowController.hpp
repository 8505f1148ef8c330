#pragma once

#include "Corvane/Kit/Sources/TagTable/TagValueTableFilter.hpp"
#include "Lumora/FileBrowser/OptionsSheetWindowController.hpp"
#include "Lumora/FileBrowser/StringConstraintControls.hpp"

#include <memory>

class QComboBox;
class QLineEdit;
class SegmentedControl;

/// The sheet in which the user sets up a filter of the tag table's rows: a tag name and a value, each searched as
/// words or as a regular expression, whether the value is edited and whether the tag has a value. It edits
/// `tagFilter` only: the controls are read when the user validates (1); a cancel (0) leaves the filter as it was
/// handed in or reset. The editor window stores and applies the result.
class TagFilterOptionsWindowController : public OptionsSheetWindowController {
public:
    TagFilterOptionsWindowController();

    const TagValueTableFilter& tagFilter() const { return tagFilter_; }
    /// Nothing for an equal filter (what is typed stays); otherwise it becomes the sheet's filter, shown at once
    /// when the window is loaded.
    void setTagFilter(const TagValueTableFilter& filter);

    /// "validateSheet:".
    void validateSheet() { confirmSheet(); }
    /// "resetFilter:": the empty filter, shown; the sheet stays open.
    void resetFilter() override;

    QLineEdit* tagNameTextField() const { return tagNameTextField_; }
    QComboBox* tagNameMatchPopUp() const { return tagNameMatchPopUp_; }
    QLineEdit* tagValueTextField() const { return tagValueTextField_; }
    QComboBox* tagValueMatchPopUp() const { return tagValueMatchPopUp_; }
    SegmentedControl* valueEditionSegmentControl() const { return valueEditionSegmentControl_; }
    SegmentedControl* valueStateSegmentControl() const { return valueStateSegmentControl_; }

protected:
    void addControls(QGridLayout& grid) override;
    void setupComponents() override;
    void reloadComponents() override;
    void readComponents() override;

private:
    QLineEdit* tagNameTextField_ = nullptr;
    QComboBox* tagNameMatchPopUp_ = nullptr;
    QLineEdit* tagValueTextField_ = nullptr;
    QComboBox* tagValueMatchPopUp_ = nullptr;
    SegmentedControl* valueEditionSegmentControl_ = nullptr;
    SegmentedControl* valueStateSegmentControl_ = nullptr;
    std::unique_ptr<StringConstraintControls> tagName_;
    std::unique_ptr<StringConstraintControls> tagValue_;
    TagValueTableFilter tagFilter_;
};
