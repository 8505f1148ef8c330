#pragma once

#include "Lumora/SharedViews/PlaceholderTextView.hpp"
#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

#include <QLabel>
#include <QPointer>

/// The editor of free text (short and long strings, and numbers of several values): a text view with a
/// placeholder whose typing is undone inside the view, on its document's own undo stack. The text goes both ways
/// through the tag's converter, which normalises it; a typed text the tag would read as another value is refused,
/// with what the tag takes named under the view. It offers the append and prepend forms of a custom value.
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
    /// Shows the refusal; hidden without one.
    QLabel* refusalLabel() const { return refusalLabel_; }
    const std::optional<TagItem>& tagItem() const { return tagItem_; }

    void setupComponents() override;
    void resetComponents() override;
    void focusComponents() override;
    /// The text as the converter keeps it (a number in the digits typed), else as typed; the empty text without a
    /// tag.
    std::optional<std::string> getEditedStringValue() const override;
    /// What the tag takes, once the user typed a text that the tag would read as another value
    /// (`typedStringValue`): numbers separated by blanks, or by commas for a list.
    std::optional<std::string> valueRefusal() const override;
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
    QPointer<QLabel> refusalLabel_;
    std::optional<TagItem> tagItem_;
    bool isLoading_ = false;
};
