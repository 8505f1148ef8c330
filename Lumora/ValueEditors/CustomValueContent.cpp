/*
 * Turns a preset's custom value into what a table row shows: an item plus the mode flags that mark
 * it as a placeholder or as a plain value.
 */
#include "Lumora/ValueEditors/CustomValueContent.hpp"

#include "Lumora/Shared/TL.hpp"

void applyCustomValueContent(
    ContentValue& content, const PresetEdition::UseCustomValueSettings& custom, const InsertionHeadingKeys& headings,
    const std::function<ContentValue::Item(std::string heading, const std::string& value)>& item) {
    using Mode = ContentValue::Mode;
    using Insertion = PresetEdition::UseCustomValueSettings::Insertion;
    // An empty value returns here, so `item` is called only with text to show.
    if (custom.value.empty()) {
        const bool replaces = custom.insertion == Insertion::replace;
        content.item = ContentValue::Item::text(
            TL(replaces ? "PresetEditionRemoveCurrentValue" : "PresetEditionKeepCurrentValue"));
        content.mode = replaces ? Mode::placeholder() : Mode{Mode::secondary(), Mode::placeholder()};
        return;
    }
    // Whatever is neither prepend nor append takes the replace heading.
    const char* heading = custom.insertion == Insertion::prepend  ? headings.prepend
                          : custom.insertion == Insertion::append ? headings.append
                                                                  : headings.replace;
    content.item = item(TL(heading), custom.value);
    // The mode is assigned even though it is empty, so that flags already set in `content` do not
    // stay.
    content.mode = Mode();
}

void applyCustomValueText(ContentValue& content, std::string text) {
    content.item = ContentValue::Item::text(std::move(text));
    content.mode = ContentValue::Mode();
}
