/*
 * Checks the sizes, styles and drawing of the views that show a content value: the label, the
 * value, the table cell that joins them, and the notes popover. Most tests build a value, measure
 * a view at a fixed width with practically unlimited height, and then lay it out or draw it at the
 * measured size. Font sizes vary between machines, so expected heights are mostly built from
 * measured text plus fixed paddings, and only floors and caps are plain numbers. Measuring and
 * layout have to agree, or rows would cut off their text.
 */
#include "Lumora/Kestrel/Views/SystemColors.hpp"
#include "Lumora/TagInspector/ContentLabelView.hpp"
#include "Lumora/TagInspector/ContentNotesPopover.hpp"
#include "Lumora/TagInspector/ContentValueTableCellView.hpp"
#include "Lumora/TagInspector/ContentValueView.hpp"
#include "Lumora/Support/Screenshot.hpp"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using Mode = ContentValue::Mode;
using Item = ContentValue::Item;
using Cell = ContentValueTableCellView;

// Used as the height when measuring, so that only the width limits the text.
constexpr qreal unbounded = 1'000'000;

ContentValue textValue(std::string title, std::string text, Mode mode = {}) {
    ContentValue value(std::move(title));
    value.item = Item::text(std::move(text));
    value.mode = mode;
    return value;
}

std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (int index = 0; index < count; ++index)
        text += piece;
    return text;
}

// The view is returned by value, so its type has to stay movable.
ContentValueView valueView(const ContentValue& value) {
    ContentValueView view;
    view.setContentValue(value);
    return view;
}

// The height of a line of regular text.
qreal lineHeight() {
    return ContentValueView::tokenText("Xy").size().height();
}

// A row is as high as the taller of its label and its value, and never under 41 in these cases.
// The cases run from text that fits on one line to text that wraps in the value column and then in
// the label.
TEST(ContentViews, RowHeights) {
    const std::string longText = repeated("landscape ", 24);
    struct Case {
        std::string description;
        ContentValue value;
        qreal width;
    };
    const std::vector<Case> cases{
        {"one line in a wide column", textValue("Make", "Canon"), 1000},
        {"long text, wide column", textValue("Description", longText), 2400},
        {"long text, medium column", textValue("Description", longText), 500},
        {"long text, narrow column", textValue("Description", longText), 300},
        {"long title", textValue(repeated("Title ", 20), "x"), 1000},
    };
    // Filled in the order of the cases. The comparisons after the loop pick heights by index, so
    // moving or inserting a case means changing them too.
    std::vector<int> heights;
    for (const auto& example : cases) {
        SCOPED_TRACE(example.description);
        const int height = Cell::cellHeight(example.width, example.value);
        heights.push_back(height);
        EXPECT_GE(height, 41);
        EXPECT_EQ(height, std::max(Cell::labelCellHeight(example.width, example.value),
                                   Cell::valueCellHeight(example.width, example.value)));
        // The row has room for every line of the value in the cell's value column.
        const QRectF cell(0, 0, example.width, height);
        const auto parts = Cell::layout(cell, example.value);
        const auto text = valueView(example.value).textValueText();
        ASSERT_TRUE(text);
        // Measuring within the laid-out rectangle gives the same size as measuring with unlimited
        // height, which shows that the row cuts off no line.
        EXPECT_EQ(text->boundingSize(parts.value.size()), text->boundingSize({parts.value.width(), unbounded}));
        ContentLabelView label;
        label.setContentValue(example.value);
        // The label has 24 of vertical padding in the row.
        EXPECT_GE(height, label.intrinsicContentSize().height() + 24);
    }
    EXPECT_EQ(heights[0], 41) << "a one-line row is 41, not less";
    EXPECT_EQ(heights[1], 41);
    EXPECT_GT(heights[2], 41) << "a narrow column grows the row";
    EXPECT_GT(heights[3], heights[2]);
    EXPECT_GT(heights[4], 41) << "a title wrapping at 220 grows the row";
    EXPECT_EQ(Cell::labelCellHeight(100, cases[4].value), Cell::labelCellHeight(3000, cases[4].value))
        << "the label is measured at its full width whatever the column's";

    // Starts from the long title with the value "x", where the label decides the row height, so a
    // subtitle has to make the whole row grow.
    ContentValue withSubtitle = cases[4].value;
    withSubtitle.subtitle = "Cannot be edited";
    ContentLabelView label;
    label.setContentValue(withSubtitle);
    const qreal subtitleHeight = label.subtitleText()->boundingSize({220, unbounded}, true).height();
    // Allows 1 less than the sum, since cell heights are whole numbers and the measured subtitle
    // height need not be.
    EXPECT_GE(Cell::cellHeight(1000, withSubtitle), Cell::cellHeight(1000, cases[4].value) + 2 + subtitleHeight - 1)
        << "the subtitle adds 2 and its height";
}

TEST(ContentViews, AnObjectValueThatIsNoContentValueGivesARowOf41) {
    // Tries an empty any, a string and a number. None converts to a content value, so the row
    // falls back to its minimum height at both widths, and the layout takes the missing value and
    // gives no notes button.
    for (const auto& objectValue : {std::any(), std::any(std::string("EXIF")), std::any(42)}) {
        EXPECT_EQ(Cell::cellHeight(100, objectValue), 41);
        EXPECT_EQ(Cell::cellHeight(2000, objectValue), 41);
        EXPECT_EQ(Cell::contentValue(objectValue), std::nullopt);
        EXPECT_EQ(Cell::layout(QRectF(0, 0, 600, 41), Cell::contentValue(objectValue)).notesButton, std::nullopt);
    }
}

// The value's own height stops at 100,000, and the cell adds its padding of 24 after that cap,
// which gives 100,024. Tokens are held to the same limit as plain text.
TEST(ContentViews, AVeryLongValueAsksForAtMost100000) {
    const ContentValue value = textValue("Comment", repeated("word ", 4000));
    EXPECT_EQ(valueView(value).contentSize(QRectF(0, 0, 12, unbounded)).height(), ContentValueView::maximalHeight);
    EXPECT_EQ(Cell::valueCellHeight(250, value), 100'024);
    EXPECT_EQ(Cell::cellHeight(250, value), 100'024);

    ContentValue words("Keywords");
    words.item = Item::words(std::nullopt, std::vector<std::string>(20'000, "keyword"));
    EXPECT_EQ(Cell::cellHeight(300, words), 100'024);
}

TEST(ContentViews, NotesPopoverHeightIsCappedAt600) {
    const QString shortNotes = QStringLiteral("Kept together with the cast in the movie information.");
    // The popover has 42 of fixed height around its text, so empty notes give exactly 42. The cap
    // of 600 is on the total and already includes those 42.
    const int shortHeight = ContentNotesPopover::heightForNotes(shortNotes);
    EXPECT_GE(shortHeight, 42 + lineHeight());
    EXPECT_LT(shortHeight, 42 + 3 * lineHeight()) << "one or two lines at 400 wide, plus 42";
    EXPECT_EQ(ContentNotesPopover::heightForNotes(QString::fromStdString(repeated("A long note. ", 2000))), 600);
    EXPECT_EQ(ContentNotesPopover::heightForNotes({}), 42);
}

TEST(ContentViews, TextsFollowTheModeFlags) {
    const QPalette palette;
    const QColor label = SystemColors::label(palette);
    const QColor secondary = SystemColors::secondaryLabel(palette);
    const QColor accent = SystemColors::controlAccent(palette);
    // If two of these colours were equal, the cases below could pass with the wrong one in use.
    ASSERT_NE(label, secondary);
    ASSERT_NE(label, accent);
    struct Case {
        Mode mode;
        QColor title;
        QFont::Weight titleWeight;
        QColor subtitle;
        QColor text;
        bool italic;
        QString shown;
    };
    // Each flag has its own effect. Edited turns title and subtitle to the accent colour and makes
    // the title heavier, but leaves the value text alone. Secondary changes only the colour of the
    // value text. Placeholder makes that text italic and puts dashes around it. Mode 7 shows that
    // the effects add up without disturbing each other.
    const std::vector<Case> cases{
        {{}, label, QFont::Normal, secondary, label, false, "Canon"},
        {Mode::placeholder(), label, QFont::Normal, secondary, label, true, "- Canon -"},
        {{Mode::secondary(), Mode::placeholder()}, label, QFont::Normal, secondary, secondary, true, "- Canon -"},
        {Mode::edited(), accent, QFont::Medium, accent, label, false, "Canon"},
        {Mode(7), accent, QFont::Medium, accent, secondary, true, "- Canon -"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.mode.rawValue());
        ContentValue value = textValue("Make", "Canon", example.mode);
        value.subtitle = "Cannot be edited";
        ContentLabelView labelView;
        labelView.setContentValue(value);
        const auto title = labelView.titleText(palette);
        const auto subtitle = labelView.subtitleText(palette);
        const auto text = valueView(value).textValueText(palette);
        // All three are optional and are dereferenced below, so the test has to stop here if one
        // is missing.
        ASSERT_TRUE(title && subtitle && text);
        EXPECT_EQ(title->color, example.title);
        EXPECT_EQ(title->font.weight(), example.titleWeight);
        EXPECT_EQ(title->font.pointSizeF(), ContentLabelView::regularFontSize());
        EXPECT_EQ(subtitle->color, example.subtitle);
        EXPECT_LT(subtitle->font.pointSizeF(), title->font.pointSizeF());
        EXPECT_EQ(text->color, example.text);
        EXPECT_EQ(text->font.italic(), example.italic);
        EXPECT_EQ(text->alignment, Qt::AlignRight);
        EXPECT_EQ(text->string, example.shown);
    }

    // Action and words items ignore the mode.
    ContentValue boxed("Description");
    boxed.item = Item::action("en", "Body");
    // For a text item, Mode 6 would mean a secondary colour and italics, so the plain label colour
    // and upright font below show that the flags are not applied.
    boxed.mode = Mode(6);
    const auto view = valueView(boxed);
    EXPECT_FALSE(view.textValueText());
    EXPECT_EQ(view.bodyText(palette)->color, label);
    EXPECT_FALSE(view.bodyText(palette)->font.italic());
    EXPECT_EQ(view.headingText(palette)->font.weight(), QFont::DemiBold);
    EXPECT_EQ(ContentValueView::tokenText("word").lineBreak, AttributedText::LineBreak::truncateTail);
}

// Boxed heights add up from a few parts. An empty box is 8, a heading adds its height plus 8, a
// body adds its height plus 2, and a single line of tokens adds just its line height. Heading and
// body together thus give heading + 16 + body + 2.
TEST(ContentViews, BoxedTextAndTokenBoxHeights) {
    const QRectF bounds(0, 0, 300, unbounded);
    // The text area is 8 smaller on the left and right and 4 at the top and bottom, so text wraps
    // at 284 in a box of 300.
    const QSizeF inner = bounds.adjusted(8, 4, -8, -4).size();
    const auto heightOf = [&](Item item) {
        ContentValue value("T");
        value.item = std::move(item);
        return valueView(value).contentSize(bounds);
    };
    // Measures heading and body on their own at the inner width, with 0 for one that is absent, to
    // supply the parts of the sums below.
    const auto measured = [&](ContentValue::Item item) {
        ContentValue value("T");
        value.item = std::move(item);
        const auto view = valueView(value);
        return std::pair(view.headingText() ? view.headingText()->boundingSize(inner).height() : 0.0,
                         view.bodyText() ? view.bodyText()->boundingSize(inner).height() : 0.0);
    };
    const std::string body = repeated("A caption that wraps. ", 6);
    const auto [headingHeight, bodyHeight] = measured(Item::action("Heading", body));
    ASSERT_GT(headingHeight, 0);
    // With a body of one line, the sums would not show whether the wrapping width is right.
    ASSERT_GT(bodyHeight, lineHeight()) << "the body wraps";

    // An empty plain text takes no space at all, unlike an empty box, which keeps its padding.
    EXPECT_EQ(heightOf(Item::text("")), QSizeF(0, 0));
    EXPECT_EQ(heightOf(Item::action(std::nullopt, body)), QSizeF(300, bodyHeight + 10));
    EXPECT_EQ(heightOf(Item::action("Heading", body)).height(), headingHeight + 16 + bodyHeight + 2);
    EXPECT_EQ(heightOf(Item::action("", "")).height(), 8) << "an empty heading or body counts as none";
    EXPECT_EQ(heightOf(Item::action("Heading", "")).height(), headingHeight + 16);
    EXPECT_EQ(heightOf(Item::words(std::nullopt, {})).height(), 8);
    EXPECT_EQ(heightOf(Item::words("Heading", {})).height(), headingHeight + 16);
    EXPECT_EQ(heightOf(Item::words(std::nullopt, {"one"})).height(), 6 + lineHeight() + 2);
}

// Finds the exact width at which four tokens stop fitting on one line, then checks the measured
// height and the position of each token on both sides of that limit.
TEST(ContentViews, TokensWrapWhenTheNextNoLongerFits) {
    const std::vector<std::string> words{"alpha", "beta", "gamma", "delta"};
    qreal naturalWidths = 0;
    for (const auto& word : words)
        naturalWidths += ContentValueView::tokenText(word).size().width();
    const qreal h = lineHeight();
    // The line needs each width plus 8, and 8 more between tokens.
    const qreal oneLine = naturalWidths + 16 * (words.size() - 1) + 8;

    ContentValue value("Keywords");
    value.item = Item::words(std::nullopt, words);
    const auto view = valueView(value);
    struct Case {
        qreal innerWidth;
        int lines;
        std::vector<int> lineOfToken;
    };
    // One unit more than needed keeps a single line, and one unit less sends only the last token
    // to the next. The last width has room for "alpha" alone, so each token gets its own line.
    const std::vector<Case> cases{
        {oneLine + 1, 1, {0, 0, 0, 0}},
        {oneLine - 1, 2, {0, 0, 0, 1}},
        {ContentValueView::tokenText("alpha").size().width() + 8, 4, {0, 1, 2, 3}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.innerWidth);
        // The box is 16 wider than the line because of the inset of 8 on each side. Its origin is
        // not zero, so a layout that forgets the offset fails.
        const QRectF probe(10, 20, example.innerWidth + 16, unbounded);
        const qreal height = view.contentSize(probe).height();
        // Each line takes its text height plus 2. Two lines, for example, give 6 + 2 * (h + 2), or
        // 2h + 10.
        EXPECT_EQ(height, 6 + example.lines * (h + 2));
        const QRectF bounds(10, 20, probe.width(), height);
        const auto tokens = view.tokens(bounds);
        ASSERT_EQ(tokens.size(), words.size());
        for (std::size_t index = 0; index < tokens.size(); ++index) {
            const auto& token = tokens[index];
            // The first line starts at 24, the box's top of 20 plus 4, and each further line is h
            // + 2 lower.
            EXPECT_EQ(token.fill.top(), 24 + example.lineOfToken[index] * (h + 2)) << index;
            if (index == 0 || example.lineOfToken[index] != example.lineOfToken[index - 1])
                EXPECT_EQ(token.fill.left(), 14) << "a line starts at the box's left plus 4";
            else
                EXPECT_EQ(token.fill.left(), tokens[index - 1].fill.left() +
                                                 ContentValueView::tokenText(words[index - 1]).size().width() + 16);
            // The fill reaches 4 beyond the text, so the first text starts at 18, the box's left
            // of 10 plus the inset of 8.
            EXPECT_EQ(token.textRect.left(), token.fill.left() + 4);
            EXPECT_LE(token.fill.bottom(), bounds.bottom() - 4) << "every token is inside the measured box";
            EXPECT_LE(token.fill.right(), bounds.right());
        }
    }
}

// A token that cannot fit on any line must not leave an empty line before it. It takes the first
// line, cut to size, and the short token goes to the second.
TEST(ContentViews, ATokenWiderThanTheLineIsCutAndStaysOnItsLine) {
    ContentValue value("Keywords");
    value.item = Item::words("Heading", {repeated("long", 40), "short"});
    const auto view = valueView(value);
    const QRectF probe(0, 0, 200, unbounded);
    const qreal height = view.contentSize(probe).height();
    const QRectF bounds(0, 0, 200, height);
    const auto tokens = view.tokens(bounds);
    ASSERT_EQ(tokens.size(), 2u);
    // The heading takes its own height plus 8, measured at 184, the box's 200 less 8 on each side;
    // the tokens start below this strip.
    const qreal strip = view.headingText()->boundingSize({184, unbounded}).height() + 8;
    EXPECT_EQ(tokens[0].fill.top(), strip + 4) << "the first token starts the first line";
    EXPECT_LE(tokens[0].fill.width(), 184 + 8) << "cut at the line's width";
    EXPECT_EQ(tokens[1].fill.top(), strip + 4 + lineHeight() + 2);
    EXPECT_LE(tokens[1].fill.bottom(), height - 4);
    EXPECT_EQ(height, strip + 8 - 2 + 2 * (lineHeight() + 2));
}

// A widget that draws one value as the value column of a card.
class ValueDrawing : public QWidget {
public:
    // The order matters here: the view needs its value and the widget its final width before
    // bounds() can measure the height. That height is then rounded up, with one pixel to spare.
    ValueDrawing(ContentValue value, qreal drawnWidth)
        : value_(std::move(value)) {
        view_.setContentValue(value_);
        resize(static_cast<int>(drawnWidth), 1);
        resize(width(), static_cast<int>(std::ceil(bounds().height())) + 1);
    }
    QRectF bounds() const {
        return {0, 0, static_cast<qreal>(width()), view_.contentSize({0, 0, 1.0 * width(), unbounded}).height()};
    }
    const ContentValueView& view() const { return view_; }

protected:
    // Draws into the same bounds() that the test passes to tokens(), so the token rectangles can
    // be looked up directly in the picture. The background is filled first to give the text a
    // known ground.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        view_.draw(painter, bounds(), palette());
    }

private:
    ContentValue value_;
    ContentValueView view_;
};

// The darkest pixel in the rectangle of the picture, as a grey level.
int darkest(const QImage& image, const QRectF& rect) {
    // Starting at white means that a rectangle outside the picture gives 255, which fails the
    // check for drawn text.
    int level = 255;
    // The rectangle is used directly as image pixels, so the picture must be unscaled. Clipping it
    // to the image keeps pixel() within range, and QRect's right and bottom are inclusive, hence
    // the <= in the loops.
    const QRect pixels = rect.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            level = std::min(level, qGray(image.pixel(x, y)));
    return level;
}

// Words of another script than the font's (Japanese among Turkish words) are drawn in a fallback font, whose line may
// be taller: each token's text is drawn whole, wherever it sits on its line, and each line clears the one above it.
TEST(ContentViews, WordsDrawnInAFallbackFontAreDrawnWhole) {
    ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        << "no font holds Japanese: scripts/bootstrap installs fonts-droid-fallback";
    // Counts 16 for each word, the last included, which is 8 more than a line needs. With the 16
    // of insets and 4 added below, a line for three words has 52 beyond their widths. They need
    // 40, while a fourth would need 56 and its own width, so the break falls right after the
    // third.
    const auto widthOf = [](const std::vector<std::string>& words) {
        qreal width = 0;
        for (const auto& word : words)
            width += ContentValueView::tokenText(word).size().width() + 16;
        return width;
    };
    const std::vector<std::string> turkishAndJapanese{"İstanbul", "ıspanak", "Boğaz", "東京", "大阪", "Yeni"};
    const struct {
        const char* description;
        std::vector<std::string> words;
        qreal width;
        std::size_t lines;
    } cases[] = {
        {"on one line", turkishAndJapanese, 600, 1},
        {"a Japanese word starting the second line", turkishAndJapanese,
         widthOf({"İstanbul", "ıspanak", "Boğaz"}) + 16 + 4, 2},
        {"Japanese first", {"東京", "Yeni", "大阪"}, 600, 1},
        {"a Japanese word on each line", {"alpha", "東京", "beta", "大阪"}, widthOf({"alpha", "東京"}) + 16 + 4, 2},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.description);
        ContentValue value("Keywords");
        value.item = Item::words(std::nullopt, example.words);
        ValueDrawing drawing(value, example.width);
        drawing.show();
        const QRectF bounds = drawing.bounds();
        const auto tokens = drawing.view().tokens(bounds);
        ASSERT_EQ(tokens.size(), example.words.size());
        const QImage picture = drawing.grab().toImage();
        // Tokens on one line must share exactly the same top, even with a taller fallback font
        // among them, so the number of distinct tops is the number of lines.
        std::set<qreal> lineTops;
        for (std::size_t index = 0; index < tokens.size(); ++index) {
            const auto& token = tokens[index];
            SCOPED_TRACE(example.words[index]);
            lineTops.insert(token.fill.top());
            // A text that was cut or wrapped in its rectangle would measure differently from its
            // natural size.
            EXPECT_EQ(token.text.boundingSize(token.textRect.size()), token.text.size()) << "laid out whole";
            EXPECT_LT(darkest(picture, token.fill), 100) << "its text is drawn";
            EXPECT_LE(token.fill.bottom(), bounds.bottom() - 4) << "inside the measured box";
            // Only a token that starts a new line gets here. It is compared with all earlier
            // tokens and not just the previous one, because fills on a line may differ in height.
            if (index > 0 && token.fill.top() > tokens[index - 1].fill.top()) {
                for (std::size_t above = 0; above < index; ++above)
                    EXPECT_GE(token.fill.top(), tokens[above].fill.bottom()) << "below the line above";
            }
        }
        EXPECT_EQ(lineTops.size(), example.lines);
        // Both conditions together match only the first case, so the screenshot is written once.
        if (example.lines == 1 && example.words == turkishAndJapanese)
            testsupport::Screenshot::write(drawing, "content-words-fallback-font");
    }
}

// The label wraps at 220, and its intrinsic size is its content size at that width, with the width
// rounded up to a whole number. A narrower limit of 100 wraps the title into more lines and makes
// it taller.
TEST(ContentViews, LabelMeasuresAtTheLabelWidth) {
    ContentLabelView label;
    EXPECT_EQ(label.intrinsicContentSize(), QSizeF(208, 1'000'000)) << "without a value";
    ContentValue value = textValue(repeated("Title ", 12), "");
    label.setContentValue(value);
    const QSizeF size = label.intrinsicContentSize();
    EXPECT_LE(size.width(), 220);
    EXPECT_GT(size.height(), lineHeight()) << "the title wraps at 220";
    EXPECT_EQ(size.width(), std::ceil(size.width()));
    EXPECT_EQ(size, label.contentSize({220, 1'000'000}));
    EXPECT_GT(label.contentSize({100, 1'000'000}).height(), size.height());
}

} // namespace
