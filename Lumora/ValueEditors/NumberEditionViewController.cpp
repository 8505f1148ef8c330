/*
 * Shows one number of a tag in a text field with a stepper and turns the field back into the tag's
 * stored text. A preset row or a value set comes in through resetComponents() and then load(),
 * which picks the formatter for the tag and records the value together with the number the field
 * reads as. Typing and stepping only announce an edition through propagateEdition(); the text
 * itself is worked out in getEditedStringValue(), which compares the field with that record. The
 * nested Type formats the same numbers for table rows, without an editor instance.
 */
#include "Lumora/ValueEditors/NumberEditionViewController.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Lumora/Kestrel/Views/NumberFormatterValidator.hpp"
#include "Lumora/SharedViews/IncrementStepper.hpp"
#include "Lumora/TagInspector/NumberValues.hpp"
#include "Lumora/TagInspector/TagItem+Display.hpp"
#include "Lumora/ValueEditors/CustomValueContent.hpp"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

NumberEditionViewController::Type::Type()
    : EditionViewControllerType("NumberEditionViewController", "NumberEditionView") {}

ContentValue NumberEditionViewController::Type::contentFromTagValue(const TagValueTableRowValue& row) const {
    auto content = EditionViewControllerType::contentFromTagValue(row);
    // A row without a single value keeps the content the base class made.
    if (const auto* value = singleValue(row.string))
        content.item = ContentValue::Item::text(numberDescription(row.tagItem, *value).value_or(*value));
    return content;
}

std::vector<FlatPresetEdition> NumberEditionViewController::Type::supportedFlatPresetEditions() const {
    return allFlatPresetEditionsExcept({FlatPresetEdition::lowercaseText, FlatPresetEdition::uppercaseText,
                                        FlatPresetEdition::capitalizeText, FlatPresetEdition::sortInAscendingOrder,
                                        FlatPresetEdition::sortInDescendingOrder});
}

ContentValue NumberEditionViewController::Type::contentFromPresetEntry(const PresetEditionTableRowValue& row) const {
    auto content = EditionViewControllerType::contentFromPresetEntry(row);
    if (const auto* custom = customValue(row.edition))
        applyCustomValueText(content, numberDescription(row.tagItem, custom->value).value_or(custom->value));
    return content;
}

std::shared_ptr<GenericEditionViewController> NumberEditionViewController::Type::make() const {
    return std::make_shared<NumberEditionViewController>();
}

const NumberEditionViewController::Type& NumberEditionViewController::type() {
    static const auto& type = *new Type; // never destroyed: table reloads may use it while the program exits
    return type;
}

QWidget* NumberEditionViewController::makeInterface() {
    auto* view = new QWidget;
    auto* layout = new QHBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    valueTextField_ = new QLineEdit;
    valueTextField_->setMinimumWidth(160);
    valueTextField_->setAlignment(Qt::AlignRight);
    // QLineEdit emits textEdited for the user's own edits and not for setText(), so the arrows
    // need the connections of their own below.
    valueStepper_ = new IncrementStepper;
    valueStepper_->control = valueTextField_.data();
    layout->addWidget(valueTextField_, 1);
    layout->addWidget(valueStepper_);
    layout->addStretch();
    QObject::connect(valueTextField_, &QLineEdit::textEdited, valueTextField_,
                     send(&NumberEditionViewController::controlTextDidChange));
    // editingFinished comes on Return or when the focus leaves, so the text is not rewritten under
    // the cursor while the user is still typing.
    QObject::connect(valueTextField_, &QLineEdit::editingFinished, valueTextField_,
                     send(&NumberEditionViewController::reformatField));
    // After the stepper's own step, which shows the new number.
    for (QToolButton* arrow : {valueStepper_->upButton(), valueStepper_->downButton()})
        QObject::connect(arrow, &QToolButton::clicked, valueTextField_,
                         send(&NumberEditionViewController::stepperDidStep));
    return view;
}

void NumberEditionViewController::resetComponents() {
    GenericEditionViewController::resetComponents();
    if (!valueTextField_)
        return;
    valueStepper_->incrementValue = 1.0;
    valueStepper_->places = 8;
    valueTextField_->clear();
    // setTagValueSet() may have disabled the field for the previous values; without this line a
    // preset row loaded next would stay disabled, as setPresetRowValue() does not touch that
    // state.
    valueTextField_->setEnabled(true);
    opened_.clear();
    openedNumber_.reset();
}

void NumberEditionViewController::focusComponents() {
    if (valueTextField_ && window())
        valueTextField_->setFocus(Qt::OtherFocusReason);
}

// Gives none before the first load() too, when there is no formatter yet. Callers rely on this:
// once a number is returned, formatter_ can be dereferenced.
std::optional<NumberFormatter::Number> NumberEditionViewController::fieldNumber() const {
    if (!valueTextField_ || !formatter_)
        return std::nullopt;
    return formatter_->number(valueTextField_->text().toStdString());
}

std::optional<std::string> NumberEditionViewController::getEditedStringValue() const {
    // The field as it opened (empty for a value that is no number) is no new number.
    const auto number = fieldNumber();
    // Two missing numbers compare equal, so the second half also asks for an empty field: a lone
    // "-" is not taken for the opened value. Opened on 12, typing 13 and then 12 again gives back
    // opened_ itself, not a newly written 12. Emptying that field sets no number against 12 and
    // goes on to the converter.
    if (number == openedNumber_ && (number || !valueTextField_ || valueTextField_->text().isEmpty()))
        return opened_;
    // A fraction keeps the digits typed: eight decimals would make another number of 0.0001220703125.
    if (const auto typed = number && formatter_->allowsFloats
                               ? formatter_->decimalText(valueTextField_->text().toStdString())
                               : std::nullopt;
        typed && tagItem_)
        return converter(*tagItem_)->keptStringValueFromStringValue(*typed).value_or("");
    // Numbers of a formatter without floats end here, and so does a field without a number, for
    // which the converter is handed none.
    return stringFromObjectValue(number ? std::optional<NativeValue>(nativeNumber(*number)) : std::nullopt)
        .value_or("");
}

void NumberEditionViewController::setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) {
    resetComponents();
    if (const auto* custom = customValue(row))
        load(row->tagItem, custom->value);
}

void NumberEditionViewController::setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) {
    resetComponents();
    if (!valueSet || valueSet->tagItems.empty() || !valueTextField_)
        return;
    // The first tag item lends its formatter and converter to the whole set. When singleValue()
    // gives nothing, the empty text is loaded and becomes the opened value.
    const auto* value = singleValue(valueSet);
    load(valueSet->tagItems.front(), value ? *value : std::string());
    valueTextField_->setEnabled(valueSet->canBeEdited);
}

std::optional<NativeValue> NumberEditionViewController::objectValueFromString(const std::string& text) const {
    return tagItem_ ? converter(*tagItem_)->objectValueFromStringValue(text) : std::nullopt;
}

std::optional<std::string>
NumberEditionViewController::stringFromObjectValue(const std::optional<NativeValue>& value) const {
    return tagItem_ ? converter(*tagItem_)->stringValueFromNativeValue(value) : std::nullopt;
}

void NumberEditionViewController::controlTextDidChange() {
    propagateEdition();
}

// The order matters: fieldText() and fieldNumber() need tagItem_ and formatter_, and openedNumber_
// is read back from the field after setText(), so that later comparisons set one reading of the
// field against another. Without a field only the tag and its formatter are kept.
void NumberEditionViewController::load(const TagItem& item, const std::string& value) {
    tagItem_ = item;
    formatter_ = numberFormatter(item, value);
    if (!valueTextField_)
        return;
    // The validator goes with the field; the previous one with it.
    delete valueTextField_->validator();
    valueTextField_->setValidator(new NumberFormatterValidator(*formatter_, valueTextField_));
    valueTextField_->setLocale(valueTextField_->validator()->locale());
    valueTextField_->setText(fieldText(value));
    opened_ = value;
    openedNumber_ = fieldNumber();
}

QString NumberEditionViewController::fieldText(const std::string& value) const {
    // The digits are shown only if the formatter also reads them as a number. Otherwise the
    // converter's number is formatted, and a value with neither leaves the field empty. formatter_
    // must be set before this call.
    if (const auto digits = formatter_->decimalString(value); digits && formatter_->number(*digits))
        return QString::fromStdString(*digits);
    const auto object = objectValueFromString(value);
    const auto number = object ? formatterNumber(*object) : std::nullopt;
    return number ? QString::fromStdString(formatter_->string(*number).value_or("")) : QString();
}

void NumberEditionViewController::reformatField() {
    // Asking fieldNumber() first also proves that formatter_ is set. A text that is no number is
    // left as typed, and the setText() announces no edition, since only the form changes.
    if (const auto typed =
            fieldNumber() ? formatter_->decimalText(valueTextField_->text().toStdString()) : std::nullopt)
        valueTextField_->setText(fieldText(*typed));
}

void NumberEditionViewController::stepperDidStep() {
    // A field disabled by setTagValueSet() announces nothing, even when an arrow is clicked.
    if (valueTextField_ && valueTextField_->isEnabled())
        propagateEdition();
}
