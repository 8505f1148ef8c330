#pragma once

#include "Lumora/Kestrel/Core/NumberFormatter.hpp"
#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

class QBoxLayout;

/// The editor of exposure times: a field of the time in seconds or as a fraction ("1/250") and four menus of the
/// usual speeds 1 / N by decade; choosing one puts 1/N into the field. Rows show a speed as the tool does, as a
/// fraction ("1 / 250") below a quarter of a second, else in seconds.
class SpeedEditionViewController : public GenericEditionViewController {
public:
    class Type : public EditionViewControllerType {
    public:
        Type();
        /// The value as a fraction (as stored when it is no number).
        ContentValue contentFromTagValue(const TagValueTableRowValue& row) const override;
        /// No case or sort operation.
        std::vector<FlatPresetEdition> supportedFlatPresetEditions() const override;
        /// A custom value as a fraction, whatever its insertion.
        ContentValue contentFromPresetEntry(const PresetEditionTableRowValue& row) const override;
        std::shared_ptr<GenericEditionViewController> make() const override;
    };
    static const Type& type();
    const EditionViewControllerType& editorType() const override { return type(); }

    /// The N of the four menus, in menu order.
    static const std::vector<std::vector<int>>& speeds();

    QLineEdit* speedValueField() const { return speedValueField_; }
    /// The four menu buttons, from 1 / 1 to 1 / 10000.
    std::vector<QToolButton*> speedPopUpButtons() const;
    QBoxLayout* speedLayoutStackView() const { return speedLayoutStackView_; }
    const std::optional<TagItem>& tagItem() const { return tagItem_; }

    /// Fills the four menus.
    void setupComponents() override;
    void resetComponents() override;
    void focusComponents() override;
    void setShouldShrinkContent(bool shrink) override;
    /// The value opened with while the field reads as its seconds, else the field's seconds written by the
    /// converter with the digits typed, a fraction of whole numbers as it is ("1/250"); none without a tag, or when
    /// the converter writes none (no number, a negative one, a denominator of 0).
    std::optional<std::string> getEditedStringValue() const override;
    void setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) override;
    void setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) override;

    /// The converter's number of a text; none without a tag.
    std::optional<double> doubleValueFromString(const std::string& text) const;
    /// The converter's text of a number; none without a tag.
    std::optional<std::string> stringFromDoubleValue(const std::optional<double>& value) const;
    /// A speed item chosen: 1/tag into the field, for a tag above 0.
    void changeValue(int tag);
    /// The field's action or typing.
    void changeNumber();

protected:
    QWidget* makeInterface() override;

private:
    /// Shows a fraction as it is, another value as its seconds with every digit the tool gave.
    void showValue(const std::string& value);
    void showSeconds(const std::optional<double>& seconds);

    QPointer<QLineEdit> speedValueField_;
    std::vector<QPointer<QToolButton>> speedPopUpButtons_;
    QBoxLayout* speedLayoutStackView_ = nullptr;
    NumberFormatter formatter_;
    std::optional<TagItem> tagItem_;
    /// The value shown and the field's text for it.
    std::string opened_;
    QString openedText_;
};
