#pragma once

#include "Corvane/Kit/Sources/Comparison/TagComparatorSearchValue.hpp"

#include <QColor>
#include <QFont>
#include <QMetaType>
#include <QStyledItemDelegate>

#include <optional>

Q_DECLARE_METATYPE(TagComparatorSearchValue)

class QPalette;

/// The cell of a tag's row in the comparison table: one cell text (a tag name or one file's value) styled by what
/// it is — names bold, edited values in the accent colour, values that differ between files at half opacity — with
/// the first match of the search highlighted. Its object value is a TagComparatorSearchValue; anything else leaves
/// the cell empty. The class operations give a cell's look and height without drawing.
class InspectorValueTableCellView : public QStyledItemDelegate {
public:
    static constexpr const char* defaultIdentifier = "InspectorValueTableCellView";
    static constexpr const char* columnIdentifier = "InspectorValueTableColumn";
    /// Gaps between the cell's edges and its text.
    static constexpr int topMargin = 6;
    static constexpr int sideMargin = 4;

    /// How a cell shows its value.
    struct Appearance {
        /// The text, shortened at its end to the display length.
        QString text;
        Qt::Alignment alignment = Qt::AlignLeft;
        qreal opacity = 1;
        QFont font;
        QColor textColor;
        QColor highlightColor;
        /// The highlighted part of the text, in UTF-16 offsets; none without a match.
        std::optional<std::pair<int, int>> highlight;
    };

    explicit InspectorValueTableCellView(QObject* parent = nullptr);

    static QVariant objectValue(const TagComparatorSearchValue& value) { return QVariant::fromValue(value); }
    /// The look of a cell; none when the object value is no search value. `usingAlternateColors`: drawn on an
    /// emphasised (selected) background.
    static std::optional<Appearance> appearance(const QVariant& objectValue, const QPalette& palette,
                                                bool usingAlternateColors);
    /// The system font of regular controls, bold for a tag name.
    static QFont font(const TagComparatorSearchValue& value);
    /// The height a cell of this width needs: 8 without a text, else max(text height + 4, 22) + 8.
    static qreal height(qreal width, const QVariant& objectValue);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
