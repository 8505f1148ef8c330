/*
 * Turns one tag of a file into the text of a list cell. A subclass picks the tag and the form,
 * textMaker() packs both into a function, and makeStringValue() does the conversion when that
 * function runs on the background queue. After a flush, only an edition of the displayed tag in
 * the same file asks for a new text.
 */
#include "Lumora/FileBrowser/FileTagValueTableCellView.hpp"

#include "Corvane/Kit/Sources/TagEdition/HistoryEdition.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "Lumora/Shared/DateDescription.hpp"
#include "Platform/StringFormat.hpp"
#include "Platform/TimeZone.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"

#include <unicode/datefmt.h>
#include <unicode/locid.h>

#include <memory>

namespace {

// A new formatter each time: the locale and the zone are the current ones, and any thread may ask.
std::unique_ptr<icu::DateFormat> shortDateTimeFormatter(bool withTime) {
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kShort, withTime ? icu::DateFormat::kShort : icu::DateFormat::kNone,
        icu::Locale(platform::StringFormat::currentLocaleName().c_str())));
    // adoptTimeZone() takes ownership, hence release(), which runs only when there is a formatter
    // to take the zone.
    if (format)
        format->adoptTimeZone(platform::TimeZone::current().release());
    return format;
}

} // namespace

TableColumn FileTagValueTableCellView::makeTableColumn() const {
    TableColumn column = FileMadeTextTableCellView::makeTableColumn();
    column.fixWidth(150);
    column.title = displayedTagItem().displayName();
    return column;
}

// A value whose kind does not match the form gives "-": a date under ValueForm::text fails the
// string test and falls through to the last return.
std::string FileTagValueTableCellView::makeStringValue(const TagEditor& editor, const TagItem& item, ValueForm form) {
    const OptionalValue value = currentSwiftValue(editor, item);
    if (!value)
        return "-";
    switch (form) {
    case ValueForm::text:
        if (const auto* text = value->get<std::string>())
            return *text;
        break;
    case ValueForm::date:
        // As the file holds it, as the tag table shows it.
        if (value->get<platform::Date>())
            return DateDescription::text(item, editor.currentValue(item.name), shortDateTimeFormatter).value_or("-");
        break;
    }
    return "-";
}

FileCellContent::TextMaker FileTagValueTableCellView::textMaker() const {
    // Captures the item's address and the form instead of the view, so the maker does not depend
    // on the view's lifetime. The item from displayedTagItem() must outlive the maker.
    return [item = &displayedTagItem(), form = valueForm()](const TagEditor& editor) {
        return makeStringValue(editor, *item, form);
    };
}

bool FileTagValueTableCellView::reloadsAfterFlush(const HistoryEdition& history,
                                                  const std::shared_ptr<TagEditor>& editor) const {
    return history.hasEditions({editor}, {displayedTagItem().name});
}

const TagItem& FileExifLensTableCellView::displayedTagItem() const {
    return TagItems::itemEXIFLens();
}

const TagItem& FileExifMakeTableCellView::displayedTagItem() const {
    return TagItems::itemEXIFMake();
}

// Goes together with the valueForm() override in the class; under the default text form a date
// value would show as "-".
const TagItem& FileExifDateTimeTableCellView::displayedTagItem() const {
    return TagItems::itemEXIFDateTimeOriginal();
}

const TagItem& FileQuicktimeNameTableCellView::displayedTagItem() const {
    return TagItems::itemQuickTimeName();
}

const TagItem& FileQuicktimeDateTimeTableCellView::displayedTagItem() const {
    return TagItems::itemQuickTimeContentCreateDate();
}
