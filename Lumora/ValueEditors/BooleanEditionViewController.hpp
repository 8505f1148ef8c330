#pragma once

#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

#include <QComboBox>
#include <QPointer>

/// The editor of yes-or-no tags: a pop-up of yes (the first item) and no; no selection stands for no value. The
/// tag's converter reads the stored text and writes "true" or "false".
class BooleanEditionViewController : public GenericEditionViewController {
public:
    class Type : public EditionViewControllerType {
    public:
        Type();
        /// Neither search and replace nor the case and sort operations.
        std::vector<FlatPresetEdition> supportedFlatPresetEditions() const override;
        /// A custom value as the capitalised yes or no it reads as, whatever its insertion.
        ContentValue contentFromPresetEntry(const PresetEditionTableRowValue& row) const override;
        std::shared_ptr<GenericEditionViewController> make() const override;
    };
    static const Type& type();
    const EditionViewControllerType& editorType() const override { return type(); }

    QComboBox* valuePopUpButton() const { return valuePopUpButton_; }
    const std::optional<TagItem>& tagItem() const { return tagItem_; }

    void resetComponents() override;
    void focusComponents() override;
    /// The text of the chosen item; the empty text without a choice or a tag.
    std::optional<std::string> getEditedStringValue() const override;
    void setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) override;
    void setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) override;

    /// 0 for a text read as true, 1 for false, -1 for anything else or without a tag.
    int valueIndexFromString(const std::optional<std::string>& text) const;
    /// The converter's text of the item's value (0 true, 1 false, others none); the empty text without one.
    std::string stringFromValueIndex(int index) const;

protected:
    QWidget* makeInterface() override;

private:
    QPointer<QComboBox> valuePopUpButton_;
    std::optional<TagItem> tagItem_;
};
