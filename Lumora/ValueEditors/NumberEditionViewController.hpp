#pragma once

#include "Lumora/Kestrel/Core/NumberFormatter.hpp"
#include "Lumora/SharedViews/IncrementStepper.hpp"
#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

#include <QLineEdit>
#include <QPointer>

/// The editor of one number: a field that takes only numbers within the bounds of the tag's storage type (whole
/// numbers for the integer types), shown with the tag's number formatter and every digit the tool gave, and a
/// stepper of 1 beside it. A field that reads as the number it opened with, or is empty as it opened for a value that
/// is no number, gives back the value it opened with; any other number goes to the tag's converter with its digits as
/// typed.
class NumberEditionViewController : public GenericEditionViewController {
public:
    class Type : public EditionViewControllerType {
    public:
        Type();
        /// The value as a formatted number (as stored when it is none).
        ContentValue contentFromTagValue(const TagValueTableRowValue& row) const override;
        /// No case or sort operation.
        std::vector<FlatPresetEdition> supportedFlatPresetEditions() const override;
        /// A custom value as a formatted number, whatever its insertion.
        ContentValue contentFromPresetEntry(const PresetEditionTableRowValue& row) const override;
        std::shared_ptr<GenericEditionViewController> make() const override;
    };
    static const Type& type();
    const EditionViewControllerType& editorType() const override { return type(); }

    QLineEdit* valueTextField() const { return valueTextField_; }
    IncrementStepper* valueStepper() const { return valueStepper_; }
    const std::optional<TagItem>& tagItem() const { return tagItem_; }

    void resetComponents() override;
    void focusComponents() override;
    /// The value opened with while the field reads as it opened, else the field's number written by the converter;
    /// the empty text without one or without a tag.
    std::optional<std::string> getEditedStringValue() const override;
    void setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) override;
    void setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) override;

    /// The converter's number of a text; none without a tag.
    std::optional<NativeValue> objectValueFromString(const std::string& text) const;
    /// The converter's text of a number; none without a tag.
    std::optional<std::string> stringFromObjectValue(const std::optional<NativeValue>& value) const;

    /// The user typed in the field.
    void controlTextDidChange();

protected:
    QWidget* makeInterface() override;

private:
    /// The number the field's text stands for, none when it stands for none.
    std::optional<NumberFormatter::Number> fieldNumber() const;
    /// Uses the tag's formatter for the field and shows the value.
    void load(const TagItem& item, const std::string& value);
    /// The formatter's text of a number in decimal notation, every digit kept; else of the converter's number.
    QString fieldText(const std::string& value) const;
    /// Writes the field's number again in the formatter's form.
    void reformatField();
    void stepperDidStep();

    QPointer<QLineEdit> valueTextField_;
    QPointer<IncrementStepper> valueStepper_;
    std::optional<TagItem> tagItem_;
    std::optional<NumberFormatter> formatter_;
    /// The value loaded and the number its field read as.
    std::string opened_;
    std::optional<NumberFormatter::Number> openedNumber_;
};
