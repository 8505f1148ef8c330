#pragma once

#include "Lumora/FileBrowser/FileMadeTextTableCellView.hpp"

struct TagItem;

/// The base of the file-list columns that show one tag's current value, made on a background queue and again after
/// each edit of that tag: as a text, or as a date in the user's short date and time formats; "-" when the file has
/// no such value. Subclasses name the tag and the form.
class FileTagValueTableCellView : public FileMadeTextTableCellView {
public:
    enum class ValueForm { text, date };

    using FileMadeTextTableCellView::FileMadeTextTableCellView;

    std::string columnIdentifier() const override { return "FileTagValueTableColumn"; }
    std::string defaultIdentifier() const override { return "FileTagValueTableCellView"; }
    /// 150 points, titled with the tag's display name.
    TableColumn makeTableColumn() const override;

    virtual const TagItem& displayedTagItem() const = 0;
    virtual ValueForm valueForm() const { return ValueForm::text; }

    /// The text of the item's current value in the editor: a text value, or a date value written with the short
    /// date and time styles of the current locale in the current time zone; "-" for no value or another kind.
    static std::string makeStringValue(const TagEditor& editor, const TagItem& item, ValueForm form);

    TextThread textThread() const override { return TextThread::background; }
    TextMaker textMaker() const override;
    bool reloadsAfterFlush(const HistoryEdition& history, const std::shared_ptr<TagEditor>& editor) const override;
};

/// EXIF:Lens.
class FileExifLensTableCellView : public FileTagValueTableCellView {
public:
    using FileTagValueTableCellView::FileTagValueTableCellView;
    std::string columnIdentifier() const override { return "FileExifLensTableColumn"; }
    std::string defaultIdentifier() const override { return "FileExifLensTableCellView"; }
    const TagItem& displayedTagItem() const override;
};

/// EXIF:Make.
class FileExifMakeTableCellView : public FileTagValueTableCellView {
public:
    using FileTagValueTableCellView::FileTagValueTableCellView;
    std::string columnIdentifier() const override { return "FileExifMakeTableColumn"; }
    std::string defaultIdentifier() const override { return "FileExifMakeTableCellView"; }
    const TagItem& displayedTagItem() const override;
};

/// EXIF:DateTimeOriginal, as a date.
class FileExifDateTimeTableCellView : public FileTagValueTableCellView {
public:
    using FileTagValueTableCellView::FileTagValueTableCellView;
    std::string columnIdentifier() const override { return "FileExifDateTimeTableColumn"; }
    std::string defaultIdentifier() const override { return "FileExifDateTimeTableCellView"; }
    const TagItem& displayedTagItem() const override;
    ValueForm valueForm() const override { return ValueForm::date; }
};

/// QuickTime:Name.
class FileQuicktimeNameTableCellView : public FileTagValueTableCellView {
public:
    using FileTagValueTableCellView::FileTagValueTableCellView;
    std::string columnIdentifier() const override { return "FileQuicktimeNameTableColumn"; }
    std::string defaultIdentifier() const override { return "FileQuicktimeNameTableCellView"; }
    const TagItem& displayedTagItem() const override;
};

/// QuickTime:ContentCreateDate, as a date.
class FileQuicktimeDateTimeTableCellView : public FileTagValueTableCellView {
public:
    using FileTagValueTableCellView::FileTagValueTableCellView;
    std::string columnIdentifier() const override { return "FileQuicktimeDateTimeTableColumn"; }
    std::string defaultIdentifier() const override { return "FileQuicktimeDateTimeTableCellView"; }
    const TagItem& displayedTagItem() const override;
    ValueForm valueForm() const override { return ValueForm::date; }
};
