/*
 * Turns a search value into a look, a height and finally painted text. Both height() and paint()
 * take the same text and font through layOut, so the lines that were measured are the lines that
 * get drawn. The selected state reaches the look as the alternate colours, and the search travels
 * inside the value itself.
 */
#include "Lumora/TagInspector/InspectorValueTableCellView.hpp"

#include "Lumora/Kestrel/Views/SystemColors.hpp"
#include "Lumora/Kestrel/Views/SystemFont.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"

#include <QPainter>
#include <QPalette>
#include <QTextLayout>

#include <limits>

namespace {

// The type must match exactly; nothing is converted. The pointer leads into the variant, so it is
// valid only as long as that variant lives.
const TagComparatorSearchValue* searchValue(const QVariant& objectValue) {
    return objectValue.metaType() == QMetaType::fromType<TagComparatorSearchValue>()
               ? static_cast<const TagComparatorSearchValue*>(objectValue.constData())
               : nullptr;
}

QString shortenedText(const TagComparatorSearchValue& value) {
    const auto text = value.text();
    return text ? QString::fromStdString(*text) : QString();
}

// The UTF-16 offsets of a part of a UTF-8 text.
std::pair<int, int> utf16Range(const std::string& text, const TagComparatorSearchValue::Range& range) {
    // The search counts bytes, while QTextLayout counts UTF-16 units, so both pieces are decoded
    // and their sizes taken. In "é ab" the match "ab" lies at byte 3 with length 2; the three
    // bytes before it decode to two units, which gives {2, 2}. The range has to begin and end
    // between whole characters.
    const auto start = QString::fromUtf8(text.data(), static_cast<qsizetype>(range.location)).size();
    const auto length =
        QString::fromUtf8(text.data() + range.location, static_cast<qsizetype>(range.length)).size();
    return {static_cast<int>(start), static_cast<int>(length)};
}

// Lays the text out in lines of the width, wrapping at word boundaries or, in a word longer than a line, anywhere;
// stops after the line that passes `limit`. The height of the lines laid out.
qreal layOut(QTextLayout& layout, qreal width, Qt::Alignment alignment, qreal limit) {
    QTextOption textOption(alignment);
    textOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(textOption);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes first, because a line has no height until it has been filled.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (y > limit)
            break;
    }
    layout.endLayout();
    return y;
}

} // namespace

QFont InspectorValueTableCellView::font(const TagComparatorSearchValue& value) {
    return systemFont(systemFontSize(ControlSize::regular), value.isTag ? QFont::Bold : QFont::Normal);
}

InspectorValueTableCellView::InspectorValueTableCellView(QObject* parent)
    : QStyledItemDelegate(parent) {
    setObjectName(defaultIdentifier);
}

std::optional<InspectorValueTableCellView::Appearance>
InspectorValueTableCellView::appearance(const QVariant& objectValue, const QPalette& palette,
                                        bool usingAlternateColors) {
    const TagComparatorSearchValue* value = searchValue(objectValue);
    if (!value)
        return std::nullopt;
    const bool alternate = usingAlternateColors;
    const QColor background = SystemColors::controlBackground(palette);
    const QColor accent = SystemColors::controlAccent(palette);
    // On a selected row plain and edited text share the background colour, so the accent marks
    // edits on unselected rows only.
    const QColor plain = alternate ? background : SystemColors::label(palette);
    const QColor edited = alternate ? background : accent;

    Appearance shown;
    shown.textColor = value->isEdited ? edited : plain;
    shown.highlightColor = alternate ? background : accent;
    shown.highlightColor.setAlphaF(alternate ? 0.4f : 0.2f);
    shown.text = shortenedText(*value);
    shown.alignment = value->isTag && !value->isMultiValued ? Qt::AlignRight : Qt::AlignLeft;
    // Both flags are needed for half opacity; either one alone leaves the text opaque.
    shown.opacity = value->isMultiValued && value->isShared ? 0.5 : 1;
    shown.font = font(*value);
    if (value->search && value->rawText) {
        // The match is sought in the text as displayed, not in rawText, so that its offsets fit
        // the string being drawn. A match lying wholly in a part cut off the end gets no
        // highlight.
        const std::string text = value->text().value_or(std::string());
        if (const auto range = TagComparatorSearchValue::rangeOf(*value->search, text))
            shown.highlight = utf16Range(text, *range);
    }
    return shown;
}

qreal InspectorValueTableCellView::height(qreal width, const QVariant& objectValue) {
    const TagComparatorSearchValue* value = searchValue(objectValue);
    if (!value || !value->rawText)
        return 8;
    // Laid out as the cell draws it, so that a wrapped text is never cut.
    QTextLayout layout(shortenedText(*value), font(*value));
    // A width of 8 or less leaves nothing between the two side margins, so at least 1 is used. The
    // alignment does not change where lines break, and the infinite limit lets the whole text be
    // laid out.
    const qreal measured = layOut(layout, std::max<qreal>(width - 2 * sideMargin, 1), Qt::AlignLeft,
                                  std::numeric_limits<qreal>::infinity());
    return std::max<qreal>(measured + 4, 22) + 8;
}

void InspectorValueTableCellView::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    const bool alternate = option.state.testFlag(QStyle::State_Selected);
    const auto shown = appearance(index.data(FileItemTableCellView::objectValueRole), option.palette, alternate);
    if (!shown || shown->text.isEmpty())
        return;
    // Only the top is inset vertically: a row 60 high leaves 54, which holds the 48 of three
    // lines.
    const QRectF area = QRectF(option.rect).adjusted(sideMargin, topMargin, -sideMargin, 0);

    QTextLayout layout(shown->text, shown->font);
    QList<QTextLayout::FormatRange> formats;
    if (shown->highlight) {
        QTextLayout::FormatRange range;
        range.start = shown->highlight->first;
        range.length = shown->highlight->second;
        range.format.setBackground(shown->highlightColor);
        range.format.setForeground(shown->textColor);
        formats.push_back(range);
    }
    layout.setFormats(formats);
    layOut(layout, area.width(), shown->alignment, area.height());

    painter->save();
    // Layout stops only after a line has passed the area's height, so without the clip that line
    // would run into the row below.
    painter->setClipRect(option.rect);
    // Multiplied, so that an opacity already set on the painter is kept.
    painter->setOpacity(painter->opacity() * shown->opacity);
    painter->setPen(shown->textColor);
    layout.draw(painter, area.topLeft(), {});
    painter->restore();
}

QSize InspectorValueTableCellView::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width = option.rect.width();
    // Wrapping depends on the width in option.rect. The cast drops less than one pixel, which the
    // spare height absorbs: text of 52.8 needs 64.8 and gets 64, yet ends at 6 + 52.8 = 58.8.
    return {width, static_cast<int>(height(width, index.data(FileItemTableCellView::objectValueRole)))};
}
