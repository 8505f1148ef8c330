#pragma once

#include "Lumora/SharedViews/PlaceholderTextView.hpp"
#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

#include <QPointer>

/// The editor of free text (short and long strings, and numbers of several values): a text view with a
/// placeholder whose typing is undone inside the view, on its document's own undo stack. The text goes both ways
/// through the tag's converter, which normalises it. It offers the append and prepend forms of a custom value.
class TextEditionViewController : public GenericEditionViewController {
public:
    class Type : public EditionViewControllerType {
    public:
        Type();
        /// The value as the converter keeps it, the tool's digits of its numbers (as stored when it gives none), in a
        /// box without heading.
        ContentValue contentFromTagValue(const TagValueTableRowValue& row) const override;
        /// All operations but the two sorts.
        std::vector<FlatPresetEdition> supportedFlatPresetEditions() const override;
        bool supportsAppendPrependAction() const override { return true; }
        /// A custom value with its insertion as a heading; an empty one as the removal or the keeping it means.
        ContentValue contentFromPresetEntry(const PresetEditionTableRowValue& row) const override;
        std::shared_ptr<GenericEditionViewController> make() const override;
    };
    static const Type& type();
    const EditionViewControllerType& editorType() const override { return type(); }

    PlaceholderTextView* customValueTextView() const { return customValueTextView_; }
    const std::optional<TagItem>& tagItem() const { return tagItem_; }

    void setupComponents() override;
    void resetComponents() override;
    void focusComponents() override;
    /// The text as the converter keeps it (a number in the digits typed), else as typed; the empty text without a
    /// tag.
    std::optional<std::string> getEditedStringValue() const override;
    void setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) override;
    void setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) override;

    /// The user changed the text.
    void textDidChange();

protected:
    QWidget* makeInterface() override;

private:
    /// Shows the text without it counting as typing.
    void loadText(const std::string& text);
    /// The text as the converter keeps it, else as it is.
    std::string normalised(const std::string& text) const;

    QPointer<PlaceholderTextView> customValueTextView_;
    std::optional<TagItem> tagItem_;
    bool isLoading_ = false;
};
