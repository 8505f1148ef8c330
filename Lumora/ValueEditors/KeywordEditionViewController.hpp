#pragma once

#include "Lumora/Kestrel/Views/TokenField.hpp"
#include "Lumora/ValueEditors/GenericEditionViewController.hpp"
#include "Lumora/ValueEditors/KeywordTreeFollower.hpp"
#include "Lumora/ValueEditors/KeywordTreeModel.hpp"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>

class QBoxLayout;
class QLabel;

/// The editor of lists of words (keywords, subjects, people): a token field of the value's words beside the
/// user's keyword tree, from which the selected keywords are added. The tree follows the keyword store while the
/// editor lives. The words go both ways through the tag's list converter. It offers the append and prepend forms
/// of a custom value. Over files with different words, a note under the field says the words replace each file's own.
/// The file tags refuse a word holding a comma, which the file system cannot keep.
class KeywordEditionViewController : public GenericEditionViewController {
public:
    class Type : public EditionViewControllerType {
    public:
        Type();
        /// The value's words as word tokens without heading.
        ContentValue contentFromTagValue(const TagValueTableRowValue& row) const override;
        bool supportsAppendPrependAction() const override { return true; }
        /// A custom value's words with its insertion as a heading; an empty one as the removal or the keeping it
        /// means.
        ContentValue contentFromPresetEntry(const PresetEditionTableRowValue& row) const override;
        std::shared_ptr<GenericEditionViewController> make() const override;
    };
    static const Type& type();
    const EditionViewControllerType& editorType() const override { return type(); }

    ~KeywordEditionViewController() override;

    QBoxLayout* layoutStackView() const { return layoutStackView_; }
    TokenField* valueTokenField() const { return valueTokenField_; }
    QTreeView* keywordsOutlineView() const { return keywordsOutlineView_; }
    QPushButton* keywordsAddButton() const { return keywordsAddButton_; }
    /// The note under the field, shown while the files have different words.
    QLabel* mixedValuesLabel() const { return mixedValuesLabel_; }
    /// Shows the refusal; hidden without one.
    QLabel* refusalLabel() const { return refusalLabel_; }
    const std::optional<TagItem>& tagItem() const { return tagItem_; }

    void setupComponents() override;
    void resetComponents() override;
    void focusComponents() override;
    /// The words (the tokens, and a word being typed) joined by the converter; the empty text without a tag.
    std::optional<std::string> getEditedStringValue() const override;
    /// For the file tags, the first word holding a comma: the file system joins the tags with commas, so it would
    /// come back as two (`fileTagsRefusal`).
    std::optional<std::string> valueRefusal() const override;
    void setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) override;
    void setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) override;
    void setShouldShrinkContent(bool shrink) override;
    /// Follows the keyword store and its nodes.
    void startObservations() override;
    void stopObservations() override;

    /// The converter's words of a value; none without a tag or when it gives no list of texts.
    std::optional<std::vector<std::string>> keywordsFromString(const std::string& text) const;
    /// The converter's value of words; none without a tag.
    std::optional<std::string> stringFromKeywords(const std::vector<std::string>& keywords) const;
    /// The outline is enabled and a keyword (not a header) is selected in it.
    bool canAddKeywords() const;
    /// Adds the names of the selected keywords (headers left out), in row order, after the tokens.
    void addKeyword();
    /// The user changed the tokens or the word being typed.
    void controlTextDidChange();

protected:
    QWidget* makeInterface() override;

private:
    /// The tokens, then the words being typed (a list text) but blank ones.
    std::vector<std::string> words() const;
    /// Shows the non-empty words as tokens.
    void showWords(const std::vector<std::string>& words);
    /// Enables the add button as `canAddKeywords` says.
    void reloadAddButton();

    QBoxLayout* layoutStackView_ = nullptr;
    QPointer<TokenField> valueTokenField_;
    QPointer<QTreeView> keywordsOutlineView_;
    QPointer<KeywordTreeModel> keywordsModel_;
    QPointer<QPushButton> keywordsAddButton_;
    QPointer<QLabel> mixedValuesLabel_;
    QPointer<QLabel> refusalLabel_;
    std::optional<TagItem> tagItem_;
    /// The file tags are among the tags edited.
    bool editsFileTags_ = false;
    KeywordTreeFollower keywordsFollower_;
};
