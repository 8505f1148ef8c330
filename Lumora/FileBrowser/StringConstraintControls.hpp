#pragma once

#include "Corvane/Kit/Sources/TagTable/TagValueTableFilter.hpp"

class QComboBox;
class QLineEdit;

/// A text field and its match pop-up, which together show and read one string constraint of a filter sheet: item 0
/// "EditionFileFilterSearchValueTitle" (contains the words), item 1 "EditionFileFilterUseRegexTitle" (matches the
/// regular expression); a blank text is no constraint.
class StringConstraintControls {
public:
    using StringConstraint = TagValueTableFilter::StringConstraint;

    StringConstraintControls(QLineEdit& field, QComboBox& matchPopUp);

    /// Gives the pop-up its two items.
    void setup();
    /// The constraint's text and item; an empty field with item 0 for none.
    void show(const StringConstraint& constraint);
    /// The text as typed, spaces kept, by the selected item; none for a blank text or no item.
    StringConstraint read() const;

private:
    QLineEdit& field_;
    QComboBox& matchPopUp_;
};
