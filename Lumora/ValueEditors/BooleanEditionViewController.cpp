/*
 * Edits a yes-or-no tag through a two-item combo box whose index stands for the value: 0 for true,
 * 1 for false, -1 for none. Both setters take the same path: reset, store the tag item, then
 * select the index that valueIndexFromString gets from the tag's converter. Reading goes the other
 * way, from the current index through stringFromValueIndex. The tag item must be stored before
 * either conversion, as neither finds a value without it.
 */
#include "Lumora/ValueEditors/BooleanEditionViewController.hpp"

#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/TagInspector/TagItem+Display.hpp"
#include "Lumora/ValueEditors/CustomValueContent.hpp"

#include <QComboBox>
#include <QHBoxLayout>

BooleanEditionViewController::Type::Type()
    : EditionViewControllerType("BooleanEditionViewController", "BooleanEditionView") {}

std::vector<FlatPresetEdition> BooleanEditionViewController::Type::supportedFlatPresetEditions() const {
    return allFlatPresetEditionsExcept({FlatPresetEdition::searchAndReplace, FlatPresetEdition::lowercaseText,
                                        FlatPresetEdition::uppercaseText, FlatPresetEdition::capitalizeText,
                                        FlatPresetEdition::sortInAscendingOrder,
                                        FlatPresetEdition::sortInDescendingOrder});
}

// The base class fills in the whole content first; only an edition that holds a custom value then
// has its text replaced. Other editions keep what the base class made.
ContentValue BooleanEditionViewController::Type::contentFromPresetEntry(const PresetEditionTableRowValue& row) const {
    auto content = EditionViewControllerType::contentFromPresetEntry(row);
    if (const auto* custom = customValue(row.edition))
        applyCustomValueText(content, UnicodeText::capitalized(booleanDescription(row.tagItem, custom->value)));
    return content;
}

std::shared_ptr<GenericEditionViewController> BooleanEditionViewController::Type::make() const {
    return std::make_shared<BooleanEditionViewController>();
}

const BooleanEditionViewController::Type& BooleanEditionViewController::type() {
    static const auto& type = *new Type; // never destroyed: table reloads may use it while the program exits
    return type;
}

QWidget* BooleanEditionViewController::makeInterface() {
    auto* view = new QWidget;
    auto* layout = new QHBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    valuePopUpButton_ = new QComboBox;
    // The order of the two items is the mapping itself. Swapping them without changing
    // valueIndexFromString and stringFromValueIndex would store the opposite of what the user
    // picked.
    valuePopUpButton_->addItem(localizedText("EditionViewTagValuePopUpYesTitle"));
    valuePopUpButton_->addItem(localizedText("EditionViewTagValuePopUpNoTitle"));
    valuePopUpButton_->setMinimumWidth(120);
    layout->addWidget(valuePopUpButton_);
    layout->addStretch();
    // A choice of the user's is a change; a load's selection is not.
    QObject::connect(valuePopUpButton_, &QComboBox::activated, valuePopUpButton_,
                     [edition = send(&BooleanEditionViewController::propagateEdition)](int) { edition(nullptr); });
    return view;
}

void BooleanEditionViewController::resetComponents() {
    GenericEditionViewController::resetComponents();
    // The button exists only once makeInterface has run, and the QPointer is null again after the
    // widget is deleted.
    if (!valuePopUpButton_)
        return;
    valuePopUpButton_->setCurrentIndex(-1);
    // An earlier value set may have disabled the button, and setPresetRowValue relies on this to
    // enable it again.
    valuePopUpButton_->setEnabled(true);
}

void BooleanEditionViewController::focusComponents() {
    if (valuePopUpButton_ && window())
        valuePopUpButton_->setFocus(Qt::OtherFocusReason);
}

// Never returns none, although the type allows it: a missing button counts as index -1, which goes
// the same way as a missing choice.
std::optional<std::string> BooleanEditionViewController::getEditedStringValue() const {
    return stringFromValueIndex(valuePopUpButton_ ? valuePopUpButton_->currentIndex() : -1);
}

void BooleanEditionViewController::setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) {
    resetComponents();
    const auto* custom = customValue(row);
    // A row without a custom value leaves the button as the reset made it, with nothing selected.
    if (!custom || !valuePopUpButton_)
        return;
    tagItem_ = row->tagItem;
    valuePopUpButton_->setCurrentIndex(valueIndexFromString(custom->value));
}

void BooleanEditionViewController::setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) {
    resetComponents();
    if (!valueSet || valueSet->tagItems.empty() || !valuePopUpButton_)
        return;
    // The first item's converter serves the whole set, for reading the value now and for writing
    // the choice later.
    tagItem_ = valueSet->tagItems.front();
    valuePopUpButton_->setEnabled(valueSet->canBeEdited);
    // Without a single value for the set nothing is selected, so the button does not claim a yes
    // or no for it.
    const auto* value = singleValue(valueSet);
    valuePopUpButton_->setCurrentIndex(value ? valueIndexFromString(*value) : -1);
}

int BooleanEditionViewController::valueIndexFromString(const std::optional<std::string>& text) const {
    if (!tagItem_)
        return -1;
    const auto typed = converter(*tagItem_)->nativeValueFromStringValue(text);
    // A text the converter cannot read and a native value that is not a bool both end as -1. A
    // text read as true gives 0.
    const auto* boolean = typed ? typed->get<bool>() : nullptr;
    return boolean ? (*boolean ? 0 : 1) : -1;
}

std::string BooleanEditionViewController::stringFromValueIndex(int index) const {
    if (!tagItem_)
        return std::string();
    // Index 0 becomes true and 1 becomes false; -1 or 2 becomes no value. The converter still gets
    // that missing value, and if it has no text for it the result is empty.
    const std::optional<NativeValue> value = index == 0   ? std::optional<NativeValue>(true)
                                             : index == 1 ? std::optional<NativeValue>(false)
                                                          : std::nullopt;
    return converter(*tagItem_)->stringValueFromNativeValue(value).value_or("");
}
