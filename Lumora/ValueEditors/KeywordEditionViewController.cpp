/*
 * Edits a list of words as tokens, beside a tree of stored keywords to add from. A loaded value
 * passes through the tag's converter into the token field, and the edited value is built back from
 * the tokens plus the words still being typed. The tag held here picks that converter, so each
 * loader resets the editor, sets the tag and only then shows words. Typing and the add button both
 * report through `propagateEdition`. The add button depends on the outline's enabled state and
 * selection, and is refreshed when these change.
 */
#include "Lumora/ValueEditors/KeywordEditionViewController.hpp"

#include "Corvane/Kit/Sources/Helpers/ListText.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/SystemColors.hpp"
#include "Lumora/Kestrel/Views/TokenField.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/TagItem+Display.hpp"
#include "Lumora/ValueEditors/CustomValueContent.hpp"
#include "Lumora/ValueEditors/EditorViews.hpp"
#include "Lumora/ValueEditors/KeywordEditionKeywordTableCellView.hpp"
#include "Lumora/ValueEditors/KeywordTreeModel.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"

#include <QBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

KeywordEditionViewController::Type::Type()
    : EditionViewControllerType("KeywordEditionViewController", "KeywordEditionView") {}

ContentValue KeywordEditionViewController::Type::contentFromTagValue(const TagValueTableRowValue& row) const {
    auto content = EditionViewControllerType::contentFromTagValue(row);
    // Only a single value is turned into words; otherwise the base class's content stays. A value
    // the converter cannot read as a list shows no words.
    if (const auto* value = singleValue(row.string))
        content.item = ContentValue::Item::words(
            std::nullopt, stringListValue(row.tagItem, *value).value_or(std::vector<std::string>{}));
    return content;
}

ContentValue KeywordEditionViewController::Type::contentFromPresetEntry(const PresetEditionTableRowValue& row) const {
    auto content = EditionViewControllerType::contentFromPresetEntry(row);
    // The function turns a heading and the custom value into word tokens. An edition without a
    // custom value keeps the base class's content.
    if (const auto* custom = customValue(row.edition))
        applyCustomValueContent(content, *custom,
                                {"PresetEditionReplaceWordsActionLabel", "PresetEditionPrependWordsActionLabel",
                                 "PresetEditionAppendWordsActionLabel"},
                                [&](std::string heading, const std::string& value) {
                                    return ContentValue::Item::words(
                                        std::move(heading),
                                        stringListValue(row.tagItem, value).value_or(std::vector<std::string>{}));
                                });
    return content;
}

std::shared_ptr<GenericEditionViewController> KeywordEditionViewController::Type::make() const {
    return std::make_shared<KeywordEditionViewController>();
}

const KeywordEditionViewController::Type& KeywordEditionViewController::type() {
    static const auto& type = *new Type; // never destroyed: table reloads may use it while the program exits
    return type;
}

KeywordEditionViewController::~KeywordEditionViewController() {
    // Ends the subscriptions before the members are destroyed. A virtual call in a destructor runs
    // this class's own version, even for a derived object.
    stopObservations();
}

QWidget* KeywordEditionViewController::makeInterface() {
    QWidget* view = makeStackView(layoutStackView_, false, 12);
    valueTokenField_ = new TokenField;
    valueTokenField_->setMinimumWidth(240);
    valueTokenField_->tokenize = [](const std::string& text) { return ListText::elements(text); };
    auto* keywords = new QWidget;
    auto* keywordsLayout = new QVBoxLayout(keywords);
    keywordsLayout->setContentsMargins(0, 0, 0, 0);
    keywordsLayout->setSpacing(6);
    keywordsOutlineView_ = new QTreeView;
    keywordsOutlineView_->setMinimumSize(200, 160);
    keywordsOutlineView_->setHeaderHidden(true);
    keywordsOutlineView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    keywordsOutlineView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The outline is the parent of the model and of the delegate below, so both are deleted with
    // it, and the `QPointer` to the model then turns null.
    keywordsModel_ = new KeywordTreeModel(KeywordManager::shared(), keywordsOutlineView_);
    keywordsOutlineView_->setModel(keywordsModel_);
    keywordsOutlineView_->setItemDelegateForColumn(0, new KeywordEditionKeywordTableCellView(keywordsOutlineView_));
    keywordsAddButton_ = new QPushButton(localizedText("KeywordEditionViewAddButton"));
    keywordsLayout->addWidget(keywordsOutlineView_, 1);
    keywordsLayout->addWidget(keywordsAddButton_, 0, Qt::AlignLeading);
    auto* field = new QWidget;
    auto* fieldLayout = new QVBoxLayout(field);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    fieldLayout->setSpacing(4);
    mixedValuesLabel_ = new QLabel(localizedText("KeywordEditionViewMixedValuesNote"));
    mixedValuesLabel_->setWordWrap(true);
    QPalette notePalette = mixedValuesLabel_->palette();
    notePalette.setColor(QPalette::WindowText, SystemColors::secondaryLabel(notePalette));
    mixedValuesLabel_->setPalette(notePalette);
    mixedValuesLabel_->hide();
    refusalLabel_ = makeRefusalLabel("KeywordEditionRefusal");
    fieldLayout->addWidget(valueTokenField_);
    fieldLayout->addWidget(mixedValuesLabel_);
    fieldLayout->addWidget(refusalLabel_);
    layoutStackView_->addWidget(field, 1, Qt::AlignTop);
    layoutStackView_->addWidget(keywords, 1);
    // Finished tokens and the words being typed are both part of the value, so both signals go to
    // one handler. Qt emits `textEdited` for the user's typing but not for `clear`, so emptying
    // the line from code reports no change through it.
    valueTokenField_->onChange = send(&KeywordEditionViewController::controlTextDidChange);
    QObject::connect(valueTokenField_->editor(), &QLineEdit::textEdited, valueTokenField_,
                     send(&KeywordEditionViewController::controlTextDidChange));
    QObject::connect(keywordsAddButton_, &QPushButton::clicked, keywordsAddButton_,
                     send(&KeywordEditionViewController::addKeyword));
    // This must come after `setModel`, which gives the view its selection model; before that there
    // is none to watch.
    QObject::connect(keywordsOutlineView_->selectionModel(), &QItemSelectionModel::selectionChanged, keywordsAddButton_,
                     send(&KeywordEditionViewController::reloadAddButton));
    // Nothing is selected yet, so the button starts disabled.
    reloadAddButton();
    return view;
}

void KeywordEditionViewController::setupComponents() {
    valueTokenField_->setPlaceholderText(localizedText("KeywordEditionViewPlaceholder"));
    valueTokenField_->setToolTip(localizedText("KeywordEditionViewToolTip"));
}

void KeywordEditionViewController::resetComponents() {
    GenericEditionViewController::resetComponents();
    // The tag state is cleared even when there is no interface, so that a later load cannot use
    // the former value's converter.
    tagItem_.reset();
    editsFileTags_ = false;
    if (!valueTokenField_)
        return;
    valueTokenField_->setTokens({});
    valueTokenField_->editor()->clear();
    showRefusal(*refusalLabel_);
    valueTokenField_->setEnabled(true);
    mixedValuesLabel_->hide();
    keywordsOutlineView_->setEnabled(true);
    // An empty list leaves nothing selected, so the refresh below disables the button.
    selectOnlyRows(*keywordsOutlineView_, {});
    reloadAddButton();
}

void KeywordEditionViewController::focusComponents() {
    if (valueTokenField_ && window())
        valueTokenField_->editor()->setFocus(Qt::OtherFocusReason);
}

std::optional<std::string> KeywordEditionViewController::getEditedStringValue() const {
    // The result is never absent: no tag, or a converter that gives nothing, ends as the empty
    // text.
    return stringFromKeywords(words()).value_or("");
}

std::optional<std::string> KeywordEditionViewController::valueRefusal() const {
    // The check reads the same words as the edited value, so a word still being typed can be
    // refused too.
    return editsFileTags_ ? fileTagsRefusal(words()) : std::nullopt;
}

void KeywordEditionViewController::setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) {
    resetComponents();
    const auto* custom = customValue(row);
    if (!custom)
        return;
    // The tag must be set before `keywordsFromString` runs, which gives nothing without one and
    // would leave the field empty.
    tagItem_ = row->tagItem;
    editsFileTags_ = row->tagItem.name == TagItems::itemFileMDItemUserTags().name;
    showWords(keywordsFromString(custom->value).value_or(std::vector<std::string>{}));
    if (valueTokenField_)
        valueTokenField_->asyncUnselectAll();
}

void KeywordEditionViewController::setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) {
    resetComponents();
    if (!valueSet)
        return;
    // The first tag's converter serves for all the tags edited.
    if (!valueSet->tagItems.empty())
        tagItem_ = valueSet->tagItems.front();
    // The file tags count wherever they stand in the set: when they come second, the first tag
    // still converts the words, but the refusal applies.
    editsFileTags_ = valueSet->includes(TagItems::itemFileMDItemUserTags().name);
    if (!valueTokenField_)
        return;
    valueTokenField_->setEnabled(valueSet->canBeEdited);
    keywordsOutlineView_->setEnabled(valueSet->canBeEdited);
    // A set that cannot be edited replaces nothing, so the note stays hidden there even when the
    // values differ.
    mixedValuesLabel_->setVisible(valueSet->canBeEdited &&
                                  std::holds_alternative<MultiValuedString::Multiple>(valueSet->string.value()));
    // Enabling or disabling the outline changes no selection and so sends no signal to the button;
    // it is refreshed by hand, once the outline has its new state.
    reloadAddButton();
    valueTokenField_->asyncUnselectAll();
    // Different values have no single list to show, so the field then stays empty, as the reset
    // left it.
    if (const auto* value = singleValue(valueSet))
        showWords(keywordsFromString(*value).value_or(std::vector<std::string>{}));
}

void KeywordEditionViewController::setShouldShrinkContent(bool shrink) {
    if (layoutStackView_)
        setStackVertical(*layoutStackView_, shrink, 12);
}

void KeywordEditionViewController::startObservations() {
    // The model is made with the interface, so a call before that subscribes to nothing.
    if (keywordsModel_)
        keywordsFollower_.start(*keywordsModel_);
}

void KeywordEditionViewController::stopObservations() {
    keywordsFollower_.stop();
}

std::optional<std::vector<std::string>>
KeywordEditionViewController::keywordsFromString(const std::string& text) const {
    return tagItem_ ? stringListValue(*tagItem_, text) : std::nullopt;
}

std::optional<std::string>
KeywordEditionViewController::stringFromKeywords(const std::vector<std::string>& keywords) const {
    return tagItem_ ? converter(*tagItem_)->stringValueFromNativeValue(NativeValue(keywords)) : std::nullopt;
}

bool KeywordEditionViewController::canAddKeywords() const {
    // The order matters: the outline is tested before it is used, and the model lives as long as
    // the outline, its parent. `isEnabled` is also false while an enclosing widget is disabled.
    return keywordsOutlineView_ && keywordsOutlineView_->isEnabled() &&
           !keywordsModel_->selectedNames(*keywordsOutlineView_).empty();
}

void KeywordEditionViewController::reloadAddButton() {
    if (keywordsAddButton_)
        keywordsAddButton_->setEnabled(canAddKeywords());
}

void KeywordEditionViewController::addKeyword() {
    if (!canAddKeywords())
        return;
    // The typed words are read before the line is emptied, so they become tokens instead of being
    // lost. With the token a, b being typed and c selected, the field ends with a, b and c; if b
    // stayed in the line, `words` would count it twice.
    auto added = words();
    const auto names = keywordsModel_->selectedNames(*keywordsOutlineView_);
    added.insert(added.end(), names.begin(), names.end());
    valueTokenField_->editor()->clear();
    showWords(added);
    // Reported last, when the edited value already holds the new tokens.
    propagateEdition();
}

void KeywordEditionViewController::controlTextDidChange() {
    propagateEdition();
    // A refusal on show was about the words before this change, so it is taken away.
    showRefusal(*refusalLabel_);
}

std::vector<std::string> KeywordEditionViewController::words() const {
    if (!valueTokenField_)
        return {};
    // `getEditedStringValue`, `valueRefusal` and `addKeyword` all read this list, so what is given
    // back, checked and extended stays the same.
    auto tokens = valueTokenField_->tokens();
    const auto typed = valueTokenField_->typedTokens(valueTokenField_->editor()->text().toStdString());
    tokens.insert(tokens.end(), typed.begin(), typed.end());
    return tokens;
}

void KeywordEditionViewController::showWords(const std::vector<std::string>& words) {
    if (!valueTokenField_)
        return;
    // An empty word would become a blank token: a, an empty word and b show as a and b.
    std::vector<std::string> tokens;
    for (const auto& word : words)
        if (!word.empty())
            tokens.push_back(word);
    valueTokenField_->setTokens(std::move(tokens));
    showRefusal(*refusalLabel_);
}
