/*
 * Edits a tag's text and prepares such values for display in table rows. A value comes in through
 * setTagValueSet() or setPresetRowValue(), which first reset the editor and then load the text in
 * its normalised form. Typing arrives at textDidChange(), which passes the edition on and updates
 * the refusal label, while isLoading_ keeps text set by code off that path. On the way out
 * typedStringValue() decides: when it gives nothing, the raw text is returned and, if the value
 * was changed, a refusal is shown.
 */
#include "Lumora/ValueEditors/TextEditionViewController.hpp"

#include "Corvane/Kit/Sources/Helpers/ListText.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/SharedViews/PlaceholderTextView.hpp"
#include "Lumora/ValueEditors/CustomValueContent.hpp"
#include "Lumora/ValueEditors/EditorViews.hpp"

#include <QVBoxLayout>

namespace {

// What a tag whose converter refuses a text takes.
std::string refusalText(const TagItem& item) {
    if (!isNumber(item.type))
        return TL("TextEditionValueRefusalText");
    // Numbers in a static sequence are separated by blanks and those of a list by commas, so each
    // form has its own message.
    return TL(arrangement(item) == TagItemArrangement::staticSequence ? "TextEditionNumbersRefusalText"
                                                                      : "TextEditionNumberListRefusalText");
}

} // namespace

TextEditionViewController::Type::Type()
    : EditionViewControllerType("TextEditionViewController", "TextEditionView") {}

ContentValue TextEditionViewController::Type::contentFromTagValue(const TagValueTableRowValue& row) const {
    auto content = EditionViewControllerType::contentFromTagValue(row);
    if (const auto* value = singleValue(row.string)) {
        // If the converter gives nothing, the stored text is shown as it is, so a value it cannot
        // normalise stays visible.
        const auto kept = converter(row.tagItem)->keptStringValueFromStringValue(*value).value_or(*value);
        // A list shows its elements as the file holds them, not its text's escapes.
        content.item = ContentValue::Item::action(std::nullopt, row.tagItem.isList ? ListText::shown(kept) : kept);
    }
    return content;
}

std::vector<FlatPresetEdition> TextEditionViewController::Type::supportedFlatPresetEditions() const {
    return allFlatPresetEditionsExcept(
        {FlatPresetEdition::sortInAscendingOrder, FlatPresetEdition::sortInDescendingOrder});
}

ContentValue TextEditionViewController::Type::contentFromPresetEntry(const PresetEditionTableRowValue& row) const {
    auto content = EditionViewControllerType::contentFromPresetEntry(row);
    // The three labels are given in the order replace, prepend, append. Without a custom value the
    // base class's content stands.
    if (const auto* custom = customValue(row.edition))
        applyCustomValueContent(content, *custom,
                                {"PresetEditionReplaceTextActionLabel", "PresetEditionPrependTextActionLabel",
                                 "PresetEditionAppendTextActionLabel"},
                                [](std::string heading, const std::string& value) {
                                    return ContentValue::Item::action(std::move(heading), value);
                                });
    return content;
}

std::shared_ptr<GenericEditionViewController> TextEditionViewController::Type::make() const {
    return std::make_shared<TextEditionViewController>();
}

const TextEditionViewController::Type& TextEditionViewController::type() {
    static const auto& type = *new Type; // never destroyed: table reloads may use it while the program exits
    return type;
}

QWidget* TextEditionViewController::makeInterface() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    customValueTextView_ = new PlaceholderTextView;
    customValueTextView_->setMinimumSize(240, 80);
    layout->addWidget(customValueTextView_);
    refusalLabel_ = makeRefusalLabel("TextEditionRefusal");
    layout->addWidget(refusalLabel_);
    return view;
}

void TextEditionViewController::setupComponents() {
    customValueTextView_->setPlaceholderString(TL("EditionViewEnterValueHereTitle"));
    customValueTextView_->setUndoRedoEnabled(true);
    QFont font = customValueTextView_->font();
    font.setPointSize(13);
    customValueTextView_->setFont(font);
    QObject::connect(customValueTextView_, &PlaceholderTextView::textChanged, customValueTextView_,
                     send(&TextEditionViewController::textDidChange));
}

void TextEditionViewController::resetComponents() {
    GenericEditionViewController::resetComponents();
    // The base part is reset even before the view is made; the rest needs the text view.
    if (!customValueTextView_)
        return;
    loadText("");
    customValueTextView_->setPlaceholderString(TL("EditionViewEnterValueHereTitle"));
    customValueTextView_->setReadOnly(false);
    customValueTextView_->setFocusPolicy(Qt::StrongFocus);
}

void TextEditionViewController::focusComponents() {
    if (customValueTextView_ && window())
        customValueTextView_->setFocus(Qt::OtherFocusReason);
}

std::optional<std::string> TextEditionViewController::getEditedStringValue() const {
    if (!tagItem_ || !customValueTextView_)
        return std::string();
    const auto text = customValueTextView_->sourceText();
    // A text that the tag would read as another value is returned as typed, not dropped;
    // valueRefusal() reports it by the same test.
    return typedStringValue(*tagItem_, text).value_or(text);
}

std::optional<std::string> TextEditionViewController::valueRefusal() const {
    // Without changes there is no refusal, so a stored value that would not pass as typed text
    // brings up no message until the user edits it.
    if (!tagItem_ || !customValueTextView_ || !hasValueChanges() ||
        typedStringValue(*tagItem_, customValueTextView_->sourceText()))
        return std::nullopt;
    return refusalText(*tagItem_);
}

void TextEditionViewController::setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) {
    resetComponents();
    const auto* custom = customValue(row);
    if (!custom)
        return;
    // The tag must be set before the text is loaded, because normalised() returns an empty string
    // without one.
    tagItem_ = row->tagItem;
    loadText(normalised(custom->value));
}

void TextEditionViewController::setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) {
    resetComponents();
    if (!valueSet || valueSet->tagItems.empty() || !customValueTextView_)
        return;
    // The first tag stands for the whole set: its converter normalises the text and judges what is
    // typed.
    tagItem_ = valueSet->tagItems.front();
    const bool editable = valueSet->canBeEdited;
    customValueTextView_->setPlaceholderString(
        TL(editable ? "EditionViewEnterValueHereTitle" : "EditionViewTagCannotBeEditedTitle"));
    // A read-only text view can still take the focus, so a tag that cannot be edited has both
    // turned off.
    customValueTextView_->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    customValueTextView_->setReadOnly(!editable);
    // Without a single value the view stays empty, as the reset left it, and the placeholder
    // shows.
    if (const auto* value = singleValue(valueSet))
        loadText(normalised(*value));
}

void TextEditionViewController::textDidChange() {
    // Text set by code can emit the same signal as typing; without this test, loading a value
    // would be passed on as the user's edit.
    if (isLoading_)
        return;
    propagateEdition();
    showRefusal(*refusalLabel_);
}

void TextEditionViewController::loadText(const std::string& text) {
    // The flag has to span the whole setSourceText() call, during which the change signal arrives.
    isLoading_ = true;
    // A new text starts a new undo history.
    customValueTextView_->setSourceText(text);
    isLoading_ = false;
    // textDidChange() returned early during the load, so the label is updated here; otherwise a
    // refusal of the previous text could remain under the new one.
    showRefusal(*refusalLabel_);
}

std::string TextEditionViewController::normalised(const std::string& text) const {
    return tagItem_ ? converter(*tagItem_)->keptStringValueFromStringValue(text).value_or(text) : std::string();
}
