/*
 * Edits an exposure time given in seconds or as a fraction, and turns the field's text into the
 * tag's stored text. makeInterface() builds the field and one button for each list of speeds();
 * setupComponents() fills their menus and so has to run after it. Loading resets the field, sets
 * tagItem_ and calls showValue(), which records the value and the text shown for it. Typing,
 * Return and the menu items call propagateEdition(), and getEditedStringValue() compares the field
 * with that record before it converts anything.
 */
#include "Lumora/ValueEditors/SpeedEditionViewController.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Lumora/Kestrel/Views/NumberFormatterValidator.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/TagInspector/NumberValues.hpp"
#include "Lumora/TagInspector/TagItem+Display.hpp"
#include "Lumora/ValueEditors/CustomValueContent.hpp"
#include "Lumora/ValueEditors/EditorViews.hpp"

#include <QBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <cmath>

namespace {

/// Whether two texts of the field stand for the same seconds: the same text, or the same number.
bool sameSeconds(const NumberFormatter& formatter, const std::string& text, const std::string& other) {
    if (text == other)
        return true;
    const auto number = formatter.number(text);
    // The check of number itself is needed: two texts the formatter cannot read both give none,
    // and would otherwise count as the same seconds.
    return number && number == formatter.number(other);
}

} // namespace

SpeedEditionViewController::Type::Type()
    : EditionViewControllerType("SpeedEditionViewController", "SpeedEditionView") {}

ContentValue SpeedEditionViewController::Type::contentFromTagValue(const TagValueTableRowValue& row) const {
    auto content = EditionViewControllerType::contentFromTagValue(row);
    // A row without a single value keeps the content the base class made.
    if (const auto* value = singleValue(row.string))
        content.item = ContentValue::Item::text(fractionDescription(row.tagItem, *value).value_or(*value));
    return content;
}

std::vector<FlatPresetEdition> SpeedEditionViewController::Type::supportedFlatPresetEditions() const {
    return allFlatPresetEditionsExcept({FlatPresetEdition::lowercaseText, FlatPresetEdition::uppercaseText,
                                        FlatPresetEdition::capitalizeText, FlatPresetEdition::sortInAscendingOrder,
                                        FlatPresetEdition::sortInDescendingOrder});
}

ContentValue SpeedEditionViewController::Type::contentFromPresetEntry(const PresetEditionTableRowValue& row) const {
    auto content = EditionViewControllerType::contentFromPresetEntry(row);
    if (const auto* custom = customValue(row.edition))
        applyCustomValueText(content, fractionDescription(row.tagItem, custom->value).value_or(custom->value));
    return content;
}

std::shared_ptr<GenericEditionViewController> SpeedEditionViewController::Type::make() const {
    return std::make_shared<SpeedEditionViewController>();
}

const SpeedEditionViewController::Type& SpeedEditionViewController::type() {
    static const auto& type = *new Type; // never destroyed: table reloads may use it while the program exits
    return type;
}

const std::vector<std::vector<int>>& SpeedEditionViewController::speeds() {
    // Each inner list is one menu and must not be empty, as makeInterface() takes the button's
    // title from its first and last entry: the second list gives "1/15 – 1/100". The position of a
    // list is also the position of its button.
    static const std::vector<std::vector<int>> speeds{
        {1, 2, 4, 8, 10}, {15, 25, 30, 50, 60, 100}, {125, 200, 250, 500, 1000}, {2000, 4000, 5000, 8000, 10000}};
    return speeds;
}

// A button that has been destroyed leaves a null entry, so the positions still match those of
// speeds().
std::vector<QToolButton*> SpeedEditionViewController::speedPopUpButtons() const {
    std::vector<QToolButton*> buttons;
    for (const auto& button : speedPopUpButtons_)
        buttons.push_back(button.data());
    return buttons;
}

QWidget* SpeedEditionViewController::makeInterface() {
    QWidget* view = makeStackView(speedLayoutStackView_, false, 6);
    // The limits are set before the validator is built from the formatter. The minimum of 0 keeps
    // negative times out.
    formatter_.minimum = 0.0;
    formatter_.minimumFractionDigits = 2;
    formatter_.maximumFractionDigits = 8;
    speedValueField_ = new QLineEdit;
    speedValueField_->setMinimumWidth(110);
    speedValueField_->setAlignment(Qt::AlignRight);
    speedValueField_->setValidator(new NumberFormatterValidator(formatter_, speedValueField_, true));
    speedValueField_->setToolTip(localizedText("SpeedEditionViewSecondsToolTip"));
    speedLayoutStackView_->addWidget(speedValueField_);
    for (const auto& decade : speeds()) {
        auto* button = new QToolButton;
        button->setText(QString("1/%1 – 1/%2").arg(decade.front()).arg(decade.back()));
        button->setPopupMode(QToolButton::InstantPopup);
        // Room for the menu's arrow beside the title.
        button->setMinimumWidth(button->sizeHint().width() + 16);
        // setMenu() does not take ownership, so the button is made the menu's parent and the two
        // are destroyed together.
        button->setMenu(new QMenu(button));
        speedPopUpButtons_.emplace_back(button);
        speedLayoutStackView_->addWidget(button);
    }
    speedLayoutStackView_->addStretch();
    QObject::connect(speedValueField_, &QLineEdit::textEdited, speedValueField_,
                     send(&SpeedEditionViewController::changeNumber));
    QObject::connect(speedValueField_, &QLineEdit::returnPressed, speedValueField_,
                     send(&SpeedEditionViewController::changeNumber));
    return view;
}

// Relies on makeInterface() having added the buttons in the order of speeds(); without buttons the
// loop does nothing. The menus are not cleared first, so a second call would add each item again.
void SpeedEditionViewController::setupComponents() {
    for (std::size_t position = 0; position < speedPopUpButtons_.size(); ++position)
        for (const int speed : speeds()[position]) {
            QAction* item = speedPopUpButtons_[position]->menu()->addAction(QString("1 / %1").arg(speed));
            item->setData(speed);
            // The speed is captured by value, since the loop variable is gone when the item is
            // chosen. The item is also the connection's context, so the connection ends with it.
            QObject::connect(item, &QAction::triggered, item,
                             [change = send(&SpeedEditionViewController::changeValue), speed] { change(speed); });
        }
}

void SpeedEditionViewController::resetComponents() {
    GenericEditionViewController::resetComponents();
    if (speedValueField_)
        speedValueField_->clear();
    opened_.clear();
    // An empty openedText_ turns off the comparison at the start of getEditedStringValue(), so the
    // value of an earlier row cannot be given back.
    openedText_.clear();
}

void SpeedEditionViewController::focusComponents() {
    if (speedValueField_ && window())
        speedValueField_->setFocus(Qt::OtherFocusReason);
}

void SpeedEditionViewController::setShouldShrinkContent(bool shrink) {
    if (speedLayoutStackView_)
        setStackVertical(*speedLayoutStackView_, shrink, 6);
}

std::optional<std::string> SpeedEditionViewController::getEditedStringValue() const {
    const std::string text = speedValueField_ ? speedValueField_->text().toStdString() : std::string();
    // An unchanged field gives back the stored value itself, so looking at a value does not
    // rewrite it in another form. An empty opened text does not count as unchanged; an empty field
    // then runs through to the last line.
    if (tagItem_ && !openedText_.isEmpty() && sameSeconds(formatter_, text, openedText_.toStdString()))
        return opened_;
    // The text is split at the first slash and both sides must be numbers. "1/250" gives 1 and
    // 250, both whole, and is written as a fraction; 1.5 over 2 is not, so the converter gets
    // 0.75.
    if (const auto slash = text.find('/'); slash != std::string::npos && tagItem_) {
        const auto numerator = formatter_.number(text.substr(0, slash));
        const auto denominator = formatter_.number(text.substr(slash + 1));
        // A half-typed fraction such as "1/" ends here with no value, and a denominator of 0 never
        // reaches the division below.
        if (!numerator || !denominator || NumberFormatter::doubleValue(*denominator) == 0)
            return std::nullopt;
        const double over = NumberFormatter::doubleValue(*numerator);
        const double under = NumberFormatter::doubleValue(*denominator);
        // A fraction of whole numbers is written as it is, as the tool takes a rational.
        if (std::floor(over) == over && std::floor(under) == under)
            return NumberText::shortest(over) + "/" + NumberText::shortest(under);
        return stringFromDoubleValue(over / under);
    }
    // The typed digits go to the converter as text and not through a double, so none are lost on
    // the way.
    if (const auto typed = formatter_.decimalText(text); typed && tagItem_)
        return converter(*tagItem_)->keptStringValueFromStringValue(*typed);
    // What is left is no number, so the converter is asked for its text of a missing value;
    // without a tag the result is none.
    return stringFromDoubleValue(std::nullopt);
}

void SpeedEditionViewController::setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) {
    resetComponents();
    if (const auto* custom = customValue(row)) {
        tagItem_ = row->tagItem;
        showValue(custom->value);
    }
}

void SpeedEditionViewController::setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) {
    resetComponents();
    if (!valueSet || valueSet->tagItems.empty())
        return;
    // The tag is set even when there is no single value to show: the field stays empty, but a time
    // entered afterwards still finds its converter. It must also come before showValue(), which
    // may need that converter.
    tagItem_ = valueSet->tagItems.front();
    if (const auto* value = singleValue(valueSet))
        showValue(*value);
}

std::optional<double> SpeedEditionViewController::doubleValueFromString(const std::string& text) const {
    if (!tagItem_)
        return std::nullopt;
    const auto object = converter(*tagItem_)->objectValueFromStringValue(text);
    // Either step can fail: the converter may not read the text, or its object may be no number
    // for the formatter. Both give none.
    const auto number = object ? formatterNumber(*object) : std::nullopt;
    return number ? std::optional<double>(NumberFormatter::doubleValue(*number)) : std::nullopt;
}

std::optional<std::string> SpeedEditionViewController::stringFromDoubleValue(const std::optional<double>& value) const {
    if (!tagItem_)
        return std::nullopt;
    return converter(*tagItem_)->stringValueFromNativeValue(value ? std::optional<NativeValue>(*value) : std::nullopt);
}

void SpeedEditionViewController::changeValue(int tag) {
    if (tag <= 0 || !speedValueField_)
        return;
    // setText() does not emit textEdited, so the edition is announced by hand. For a tag of 250
    // the field reads "1/250", which getEditedStringValue() returns as that fraction.
    speedValueField_->setText(QString("1/%1").arg(tag));
    propagateEdition();
}

void SpeedEditionViewController::changeNumber() {
    propagateEdition();
}

void SpeedEditionViewController::showValue(const std::string& value) {
    if (!speedValueField_)
        return;
    // Fractions are tried first, so "1/250" stays as it is and does not turn into 0.004. Plain
    // digits come next, because the formatter's own text stops at 8 fraction digits and would cut
    // 0.0001220703125 to 0.00012207. The converter's number is the last resort, and without one
    // the field is left empty.
    if (NumberText::parseFraction(value))
        speedValueField_->setText(QString::fromStdString(value));
    else if (const auto digits = formatter_.decimalString(value); digits && formatter_.number(*digits))
        speedValueField_->setText(QString::fromStdString(*digits));
    else
        showSeconds(doubleValueFromString(value));
    opened_ = value;
    // Read back from the field after the text is set, whichever branch set it, because
    // getEditedStringValue() compares against the field's text and not against the stored value.
    openedText_ = speedValueField_->text();
}

void SpeedEditionViewController::showSeconds(const std::optional<double>& seconds) {
    if (speedValueField_)
        speedValueField_->setText(seconds ? QString::fromStdString(formatter_.string(*seconds).value_or(""))
                                          : QString());
}
