/*
 * Shows the tags of two JPEG files in a table and checks how the content cells measure, draw and
 * answer clicks. SetUp writes the tags with exiftool, reads them into editors, turns the
 * application tag set into table content and puts that in a small model, from which the row view
 * takes each row's cell, value and height through item roles. Tests find rows by title and compute
 * click and pixel positions from the cells' own layout. Row heights depend on the column width and
 * the rows, so they are measured again after a resize or an added row.
 */
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTableContent.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/SystemColors.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/ContentHeaderTableCellView.hpp"
#include "Lumora/TagInspector/ContentNotesPopover.hpp"
#include "Lumora/TagInspector/ContentTableRowView.hpp"
#include "Lumora/TagInspector/ContentValueTableCellView.hpp"
#include "Lumora/TagInspector/GenericTagValueContent.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"
#include "Support/ToolEditors.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PLISTItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <gtest/gtest.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Item = ContentValue::Item;
using Cell = ContentValueTableCellView;

// The model hands this out as the size hint of header rows, and the table is then expected to give
// them that height.
constexpr int headerHeight = 38;

// A content table's model: the rows of a tag table content, plus rows a test adds.
class ContentModel : public QAbstractTableModel {
public:
    // objectValue holds the section's raw value in a header row and a ContentValue in the other
    // rows; the flag tells which cell draws it.
    struct Row {
        bool header = false;
        std::any objectValue;
    };

    explicit ContentModel(const TagValueTableContent& content) {
        // Keeps the order of the content, so row numbers follow the tag set with its sections
        // counted as rows.
        for (const auto& entry : content.entries) {
            if (const auto* section = entry.asSection())
                rows_.push_back({true, section->rawValue});
            else if (const auto* value = entry.asValue())
                rows_.push_back({false, value->objectValue});
        }
    }

    void append(ContentValue value) {
        // The new row's number is the current count, for example 12 when 12 rows exist. The vector
        // may change only between the begin and end calls, because attached views update their own
        // row data from them.
        beginInsertRows({}, rowCount(), rowCount());
        rows_.push_back({false, std::move(value)});
        endInsertRows();
    }

    // at() throws for an index out of range. The -1 of a title that was not found becomes a huge
    // unsigned number and throws too, instead of reading outside the vector.
    const Row& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
    /// The first row whose content value has this title.
    int rowTitled(const std::string& title) const {
        // The pointer form of any_cast gives null for another type, so header rows are passed over
        // without an exception.
        for (std::size_t index = 0; index < rows_.size(); ++index)
            if (const auto* value = std::any_cast<ContentValue>(&rows_[index].objectValue);
                value && value->title == title)
                return static_cast<int>(index);
        // Records the failure without leaving the function, which has to return an int and so
        // cannot use an ASSERT macro.
        ADD_FAILURE() << "no row " << title;
        return -1;
    }

    // The list is flat: a valid parent is a row, and rows have no children.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    // Headers stay enabled but cannot be selected, so a selection holds value rows only.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return row(index.row()).header ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
    // The cells take their whole content from the object value role, so the ordinary display role
    // falls to the default and gives nothing.
    QVariant data(const QModelIndex& index, int role) const override {
        const Row& shown = row(index.row());
        switch (role) {
        case ContentItemTableCellView::objectValueRole:
            return ContentItemTableCellView::objectValueData(shown.objectValue);
        case ContentTableRowView::isHeaderRole:
            return shown.header;
        case ContentTableRowView::cellIdentifierRole:
            return QString::fromLatin1(shown.header ? ContentHeaderTableCellView::defaultIdentifier
                                                    : ContentValueTableCellView::defaultIdentifier);
        // Only headers have a fixed height. An invalid variant for a value row leaves its height
        // to be measured by its cell at the current width.
        case Qt::SizeHintRole:
            return shown.header ? QVariant(QSize(0, headerHeight)) : QVariant();
        default:
            return {};
        }
    }

private:
    std::vector<Row> rows_;
};

// Splits at commas without trimming: "sea,town lights" gives "sea" and "town lights". An empty
// list gives no words and a trailing comma adds none, but an empty word between two commas is
// kept.
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> words;
    std::istringstream stream(list);
    for (std::string word; std::getline(stream, word, ',');)
        words.push_back(word);
    return words;
}

// The generic rows, with the keywords as tokens and the descriptions boxed as their value editors show them.
std::any convert(const TagValueTableRowValue& row) {
    ContentValue content = genericContentFromTagValue(row);
    // Only a single string is turned into words or a box. A row whose value takes another form
    // keeps the generic content.
    if (const auto* single = std::get_if<MultiValuedString::Single>(&row.string.value())) {
        if (row.tagItem == TagItems::itemIPTCKeywords())
            content.item = Item::words(std::nullopt, split(single->value));
        else if (row.tagItem == TagItems::itemEXIFImageDescription())
            content.item = Item::action(std::nullopt, single->value);
        else if (row.tagItem == TagItems::itemXMPDescription())
            content.item = Item::action("Language: x-default", single->value);
    }
    // The std::any has to hold exactly a ContentValue, as the model's title search and valueAt
    // cast to that type.
    return content;
}

// The point is rounded to the nearest whole pixel and used directly as an image position, which
// presumes a grab with a device pixel ratio of 1.
QColor pixel(const QImage& image, QPointF point) {
    return image.pixelColor(point.toPoint());
}

// Allows a difference of 3 in each channel for rounding in drawing and blending: 100 and 103
// match, 100 and 104 do not. Alpha is not compared.
bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

// Each test starts with fresh files, editors, model and window, so rows it appends or sizes it
// changes do not reach the next test.
class ContentCells : public ::testing::Test {
protected:
    void SetUp() override {
        const auto a = dir.write("a.jpg", testsupport::tinyJpeg());
        const auto b = dir.write("b.jpg", testsupport::tinyJpeg());
        const std::string description = "Boats in the harbour at dusk, seen from the old lighthouse; the lights of "
                                        "the town start to show on the far shore.";
        // The files differ only in their make, which gives one row with multiple values while the
        // other written tags agree. Each Keywords argument adds one entry to the list, and
        // -overwrite_original keeps exiftool from leaving backup copies in the directory.
        for (const auto& [file, make] : {std::pair(a, "Canon"), std::pair(b, "Nikon")})
            testsupport::exiftool({"-q", "-overwrite_original", std::string("-EXIF:Make=") + make, "-EXIF:Model=EOS R5",
                                   "-EXIF:Artist=Ann Example", "-EXIF:ImageDescription=" + description,
                                   "-XMP-dc:Description=Harbour at dusk", "-IPTC:Keywords=harbour",
                                   "-IPTC:Keywords=boats", "-IPTC:Keywords=dusk", "-IPTC:Keywords=lighthouse",
                                   "-IPTC:Keywords=town lights", "-IPTC:Keywords=sea", file.string()});
        editors = testsupport::readEditors({a, b});
        ASSERT_EQ(editors.size(), 2u);
        // Changed in the editors after the files were read, which gives the model row its edited
        // state. Both editors get the same text, so the row still has one value.
        for (const auto& editor : editors)
            editor->setValue("EOS R6", TagItems::itemEXIFModel().name);

        using Entry = TagSet::FlatEntry;
        TagSetManager::shared().edit(TagSetManager::Domain::application, [](const TagSet&) {
            return TagSet({Entry::section(TagSection("Camera")), Entry::name(TagItems::itemEXIFMake().name),
                           Entry::name(TagItems::itemEXIFModel().name), Entry::name(TagItems::itemEXIFArtist().name),
                           Entry::name(TagItems::itemEXIFCopyright().name), Entry::section(TagSection("Description")),
                           Entry::name(TagItems::itemEXIFImageDescription().name),
                           Entry::name(TagItems::itemXMPDescription().name),
                           Entry::name(TagItems::itemIPTCKeywords().name), Entry::section(TagSection("File")),
                           Entry::name(TagItems::itemFileMIMEType().name),
                           Entry::name(TagItems::itemPLISTCast().name)});
        });
        TagValueTableRequest request(TagSetManager::Domain::application);
        request.editors = editors;
        // The conversion runs on the rows as the content is built, so the model receives finished
        // ContentValue objects.
        request.convert = std::make_shared<Identified<TagValueTableRequest::Conversion>>(convert);
        model = std::make_unique<ContentModel>(TagValueTableContent(request));
        ASSERT_EQ(model->rowCount(), 12);

        window.resize(560, 960);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The layout makes the window the parent of both widgets, which then deletes them; the
        // fixture's raw pointers must not be deleted.
        layout->addWidget(table);
        layout->addWidget(field);
        rowView = ContentTableRowView::install(*table);
        table->setModel(model.get());
        window.show();
        window.activateWindow();
        // Focus changes take effect only in an active window, and several tests wait for the table
        // or the field to have the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Comes after showing the window, when the column has its real width; wrapped text
        // measured at another width would give wrong heights.
        noteHeightOfAllRowsChanged(*table);
    }
    // Handles events still in the queue while the window, table and model exist; the members are
    // destroyed only after this.
    void TearDown() override { testsupport::pumpEvents(); }

    QRect rowRect(int row) const { return table->visualRect(model->index(row, 0)); }
    // Only for value rows: in a header row the cast gives null, which must not be dereferenced.
    ContentValue valueAt(int row) const { return *std::any_cast<ContentValue>(&model->row(row).objectValue); }
    // Takes the position from the cell's own layout, so a click stays on the button when the
    // design changes. A row without a button records a failure and gives the point (0, 0).
    QPoint notesButtonCentre(int row) const {
        const auto button = Cell::layout(rowRect(row), valueAt(row)).notesButton;
        EXPECT_TRUE(button);
        return button ? button->center().toPoint() : QPoint();
    }

    // Declared first and so destroyed last: the directory outlives the editors that were read from
    // its files.
    const testsupport::TempDir dir;
    TagEditorList editors;
    // Declared before the window, so the table, which the window deletes, is gone before the model
    // it shows.
    std::unique_ptr<ContentModel> model;
    QWidget window;
    QTableView* table = new QTableView;
    QLineEdit* field = new QLineEdit;
    ContentTableRowView* rowView = nullptr;
};

TEST_F(ContentCells, RowsOfTheToolsValuesDrawnByTheCells) {
    const int width = table->columnWidth(0);
    // The window is 560 wide. A much narrower column would wrap more text and leave less contrast
    // with the narrow table further down.
    ASSERT_GT(width, 500);
    for (int row = 0; row < model->rowCount(); ++row) {
        // Adds the row number to the message of any failure inside the loop.
        SCOPED_TRACE(row);
        if (model->row(row).header) {
            EXPECT_EQ(table->rowHeight(row), headerHeight);
            EXPECT_EQ(ContentHeaderTableCellView::headerText(model->index(row, 0)).isEmpty(), false);
        } else {
            // The table has to use the height the cell computes for this very width; 41 is the
            // least height of a value row.
            EXPECT_EQ(table->rowHeight(row), Cell::cellHeight(width, model->row(row).objectValue));
            EXPECT_GE(table->rowHeight(row), 41);
        }
    }
    EXPECT_EQ(ContentHeaderTableCellView::headerText(model->index(0, 0)), "Camera");
    // The two files have different makes, so the row shows a placeholder instead of either one.
    EXPECT_EQ(valueAt(model->rowTitled(TagItems::itemEXIFMake().displayName())).shownText(), "- Multiple values -");
    EXPECT_TRUE(
        valueAt(model->rowTitled(TagItems::itemEXIFModel().displayName())).mode.contains(ContentValue::Mode::edited()));
    EXPECT_EQ(valueAt(model->rowTitled(TagItems::itemIPTCKeywords().displayName())).item,
              Item::words(std::nullopt, {"harbour", "boats", "dusk", "lighthouse", "town lights", "sea"}));
    // The long description wraps over several lines, so its row has to be higher than the minimum.
    EXPECT_GT(table->rowHeight(model->rowTitled(TagItems::itemEXIFImageDescription().displayName())), 41);

    selectOnlyRows(*table, platform::IndexSet{
                               static_cast<std::size_t>(model->rowTitled(TagItems::itemEXIFArtist().displayName()))});
    table->setFocus();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return table->hasFocus(); }));
    testsupport::Screenshot::write(*table, "content-cells");

    // A narrower table gives the long values taller rows.
    const int description = model->rowTitled(TagItems::itemEXIFImageDescription().displayName());
    const int wide = table->rowHeight(description);
    window.resize(380, 960);
    // The column takes its new width while events are handled, so the heights may be measured only
    // after this wait.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return table->columnWidth(0) < 400; }));
    noteHeightOfAllRowsChanged(*table);
    EXPECT_GT(table->rowHeight(description), wide);
    EXPECT_EQ(table->rowHeight(description),
              Cell::cellHeight(table->columnWidth(0), model->row(description).objectValue));
}

TEST_F(ContentCells, CardsAreOutlinedInTheAccentColourWhileTheTableHasTheFocus) {
    const int artist = model->rowTitled(TagItems::itemEXIFArtist().displayName());
    const int make = model->rowTitled(TagItems::itemEXIFMake().displayName());
    selectOnlyRows(*table, platform::IndexSet{static_cast<std::size_t>(artist)});
    // One palette serves for both the focused and the unfocused picture, so the expected colours
    // come from the same source.
    const QPalette palette = table->palette();
    // Two sample points: one on the card's left edge, 4 pixels in at half height, where the
    // outline runs, and one 8 in and 7 down, inside the card near its corner and clear of the
    // outline.
    const auto outlinePoint = [&](int row) { return QPointF(rowRect(row).left() + 4, rowRect(row).center().y()); };
    const auto fillPoint = [&](int row) { return QPointF(rowRect(row).left() + 8, rowRect(row).top() + 7); };

    table->setFocus();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return table->hasFocus(); }));
    QImage focused = table->viewport()->grab().toImage();
    EXPECT_TRUE(near(pixel(focused, outlinePoint(artist)), SystemColors::controlAccent(palette)));
    EXPECT_TRUE(near(pixel(focused, fillPoint(artist)), SystemColors::controlBackground(palette)));
    // The same edge point in an unselected row has the plain card colour, so the accent colour
    // found above belongs to the selection.
    EXPECT_TRUE(near(pixel(focused, outlinePoint(make)), SystemColors::controlBackground(palette)))
        << "no outline on a row that is not selected";
    EXPECT_TRUE(near(pixel(focused, fillPoint(0)), SystemColors::windowBackground(palette))) << "a header has no card";

    // The selection stays as it is and only the focus moves, so a change in the second picture
    // comes from the focus.
    field->setFocus();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return field->hasFocus(); }));
    QImage unfocused = table->viewport()->grab().toImage();
    const QColor secondary = SystemColors::secondaryLabel(palette);
    const QColor background = SystemColors::controlBackground(palette);
    EXPECT_FALSE(near(pixel(unfocused, outlinePoint(artist)), SystemColors::controlAccent(palette)));
    // An even mix of the two colours: channel values of 220 and 240 give 230.
    const QColor blendedFill =
        SystemColors::blended(SystemColors::unemphasizedSelectedTextBackground(palette), 0.5, background);
    EXPECT_TRUE(near(pixel(unfocused, fillPoint(artist)), blendedFill)) << "a blended card";
    // The label colour is translucent. Its alpha becomes the share in the mix, and rgb() supplies
    // the colour without alpha, so the result is the opaque colour that ends up on the card.
    EXPECT_TRUE(near(pixel(unfocused, outlinePoint(artist)),
                     SystemColors::blended(blendedFill, secondary.alphaF(), QColor(secondary.rgb()))))
        << "a secondary-colour outline";
}

TEST_F(ContentCells, TheInformationButtonOpensTheNotesUnderIt) {
    const int cast = model->rowTitled(TagItems::itemPLISTCast().displayName());
    const QPoint button = notesButtonCentre(cast);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, button);
    // The popover may open only after further events, so the test waits for it instead of reading
    // it right after the click.
    ASSERT_TRUE(testsupport::pumpUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    auto* popover = dynamic_cast<ContentNotesPopover*>(QApplication::activePopupWidget());
    ASSERT_NE(popover, nullptr);
    EXPECT_TRUE(popover->windowFlags().testFlag(Qt::Popup));
    EXPECT_EQ(popover->width(), 400);
    EXPECT_EQ(popover->height(), ContentNotesPopover::heightForNotes(QString::fromStdString(*valueAt(cast).notes)));
    // Below the limit of 600, so the height really comes from the length of these notes.
    EXPECT_LT(popover->height(), 600);
    EXPECT_EQ(popover->textView()->toPlainText().toStdString(), *valueAt(cast).notes);
    EXPECT_TRUE(popover->textView()->isReadOnly());
    const QPoint global = table->viewport()->mapToGlobal(button);
    EXPECT_GT(popover->geometry().top(), global.y()) << "under the button";
    const QRect screen = table->screen()->availableGeometry();
    // (The offscreen platform adds a frame margin of 2 to a window's place.)
    EXPECT_NEAR(popover->geometry().left(), std::max(screen.left(), global.x() - 200), 2)
        << "centred on it, kept on the screen";
    // The button takes the click for itself; otherwise opening the notes would change the user's
    // selection.
    EXPECT_TRUE(selectedRows(*table).empty()) << "the click selects nothing";
    testsupport::Screenshot::write(*popover, "content-notes");

    // A click elsewhere closes it.
    QTest::mouseClick(popover, Qt::LeftButton, {}, QPoint(-20, -20));
    ASSERT_TRUE(testsupport::pumpUntil([] { return QApplication::activePopupWidget() == nullptr; }));

    // The same place in a row without notes is no button.
    const int artist = model->rowTitled(TagItems::itemEXIFArtist().displayName());
    EXPECT_EQ(Cell::layout(rowRect(artist), valueAt(artist)).notesButton, std::nullopt);
    // Uses the button's x with the middle of a row that has no notes. There the click is an
    // ordinary one, so it selects the row and opens nothing.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(button.x(), rowRect(artist).center().y()));
    testsupport::pumpEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(selectedRows(*table), platform::IndexSet{static_cast<std::size_t>(artist)});
}

TEST_F(ContentCells, LongNotesOpenAPopoverOf600) {
    ContentValue value("Long notes");
    std::string notes;
    // 400 sentences of 34 characters, 13,600 in all, need far more room than the popover's
    // greatest height.
    for (int index = 0; index < 400; ++index)
        notes += "A line of the notes that goes on. ";
    value.notes = notes;
    model->append(value);
    const int row = model->rowCount() - 1;
    // The added row needs its height before it is scrolled to, as both the scroll position and the
    // button's place depend on it.
    noteHeightOfAllRowsChanged(*table);
    // Mouse positions are relative to the viewport, so the row has to be in view before its button
    // can be clicked.
    table->scrollTo(model->index(row, 0));
    testsupport::pumpEvents();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, notesButtonCentre(row));
    ASSERT_TRUE(testsupport::pumpUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    auto* popover = dynamic_cast<ContentNotesPopover*>(QApplication::activePopupWidget());
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(popover->size(), QSize(400, 600));
    // The active popup belongs to the whole application, so one left open would be found by the
    // next test.
    popover->close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return QApplication::activePopupWidget() == nullptr; }));
}

TEST_F(ContentCells, AHeaderShowsItsMenuButtonOnlyWithAnAdditionalMenu) {
    // The row view hands out the cell by its identifier, and the cell lays out whatever rectangle
    // it is given, so the test can question it about row 0 directly.
    auto* header = dynamic_cast<ContentHeaderTableCellView*>(rowView->cell("ContentHeaderTableCellView"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->layout(rowRect(0)).moreButton, std::nullopt);
    // A point near the trailing end, where the button stands once there is a menu; without one, a
    // click here must open nothing.
    const QPoint trailing(rowRect(0).right() - 8, rowRect(0).bottom() - 14);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, trailing);
    testsupport::pumpEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // The menu lives on the stack of this test, while the header cell belongs to the fixture's
    // table and lives longer.
    QMenu menu;
    menu.addAction(QStringLiteral("More"));
    menu.addAction(QStringLiteral("Collapse"));
    menu.addAction(QStringLiteral("Hide"));
    header->setAdditionalMenu(&menu);
    const auto button = header->layout(rowRect(0)).moreButton;
    ASSERT_TRUE(button);
    EXPECT_EQ(button->right(), rowRect(0).right());
    EXPECT_EQ(button->bottom(), rowRect(0).bottom() - 6);
    // The header text ends more than 11 pixels before the button, so a long title cannot run under
    // it.
    EXPECT_LT(header->layout(rowRect(0)).text.right(), button->left() - 11);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, button->center());
    ASSERT_TRUE(testsupport::pumpUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(shown, nullptr);
    QStringList titles;
    for (const QAction* action : shown->actions())
        titles << action->text();
    // Three actions were added but two are listed: "More" serves as the button's title and is left
    // out of the opened menu.
    EXPECT_EQ(titles, (QStringList{"Collapse", "Hide"})) << "the first item titles the pull-down button";
    shown->close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return QApplication::activePopupWidget() == nullptr; }));
    // Takes the menu away from the cell before the local object is destroyed, so the cell keeps no
    // pointer to it.
    header->setAdditionalMenu(nullptr);
}

TEST_F(ContentCells, AValueOfAVeryLongTextGetsARowOf100024) {
    // The lambda is called on the spot, and the finished value is moved into the model as its last
    // row.
    model->append([] {
        ContentValue value("Comment");
        std::string text;
        for (int index = 0; index < 4000; ++index)
            text += "word ";
        value.item = Item::text(text);
        return value;
    }());
    // 4000 times the five characters of "word " make 20,000, and the narrow column breaks them
    // into many lines. The heights are measured after the column has shrunk.
    window.resize(250, 960);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return table->columnWidth(0) <= 250; }));
    noteHeightOfAllRowsChanged(*table);
    // The appended value follows the 12 rows from SetUp, so the count is 13 and its row number 12.
    EXPECT_EQ(table->rowHeight(model->rowCount() - 1), 100'024);
}

} // namespace
