/*
 * Carries a string constraint into a text field and a pop-up and back out again. The pop-up's item
 * index is what links the two directions, so the order in which setup adds the items must match
 * the indexes that show selects and read switches on. Call setup before show, which can only
 * select an item that exists.
 */
#include "Lumora/FileBrowser/StringConstraintControls.hpp"

#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QComboBox>
#include <QLineEdit>

StringConstraintControls::StringConstraintControls(QLineEdit& field, QComboBox& matchPopUp)
    : field_(field)
    , matchPopUp_(matchPopUp) {}

void StringConstraintControls::setup() {
    matchPopUp_.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Clearing first lets setup run again without doubling the items.
    matchPopUp_.clear();
    matchPopUp_.addItem(QString::fromStdString(TL("EditionFileFilterSearchValueTitle")));
    matchPopUp_.addItem(QString::fromStdString(TL("EditionFileFilterUseRegexTitle")));
}

void StringConstraintControls::show(const StringConstraint& constraint) {
    if (const auto* contains = std::get_if<StringConstraint::Contains>(&constraint.value)) {
        field_.setText(QString::fromStdString(contains->text));
        matchPopUp_.setCurrentIndex(0);
    } else if (const auto* matches = std::get_if<StringConstraint::Matches>(&constraint.value)) {
        field_.setText(QString::fromStdString(matches->text));
        matchPopUp_.setCurrentIndex(1);
    } else {
        field_.clear();
        matchPopUp_.setCurrentIndex(0);
    }
}

TagValueTableFilter::StringConstraint StringConstraintControls::read() const {
    // nonBlank only tests the text, so spaces around the words stay in the constraint.
    const auto text = nonBlank(field_.text().toStdString());
    if (!text)
        return StringConstraint::none();
    switch (matchPopUp_.currentIndex()) {
    case 0:
        return StringConstraint::contains(*text);
    case 1:
        return StringConstraint::matches(*text);
    // A pop-up with nothing selected has index -1 and ends up here.
    default:
        return StringConstraint::none();
    }
}
