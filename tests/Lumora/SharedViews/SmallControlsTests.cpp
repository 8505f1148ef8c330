/*
 * Drives small input and drop controls one at a time with typed values, clicks, text edits and
 * drag events, and checks what they hold or report afterwards. Each test builds its own widgets,
 * and callbacks write into local counters and lists, so an expected count also proves that nothing
 * fired twice. Where a result depends on layout, the test pumps events before it measures.
 */
#include "Lumora/SharedViews/BackgroundViews.hpp"
#include "Lumora/SharedViews/ClickFields.hpp"
#include "Lumora/SharedViews/DropFilesView.hpp"
#include "Lumora/SharedViews/IncrementStepper.hpp"
#include "Lumora/SharedViews/PlaceholderTextView.hpp"
#include "Lumora/SharedViews/ResizingTokenField.hpp"
#include "Lumora/Support/DoubleClick.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleValidator>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

TEST(IncrementStepper, StepsTheRoundedNumberWithinTheFieldsLimits) {
    struct Case {
        std::string text;
        IncrementStepper::Direction direction;
        int places;
        std::optional<std::pair<double, double>> limits;
        std::string expected;
    };
    using D = IncrementStepper::Direction;
    // The text is rounded to the given places first, then moved by 0.1, held within the limits and
    // written with those places. "1.235" down: 1.24 - 0.1 = 1.14. "-0.005" up: -0.01 + 0.1 = 0.09.
    // "9.95" up: 10.05 is held at 10.00. Empty text counts as 0. With no places, 2 + 0.1 is
    // written as "2" again.
    const std::vector<Case> cases{
        {"1.23", D::up, 2, {}, "1.33"},
        {"1.23", D::down, 2, {}, "1.13"},
        {"1.234", D::up, 2, {}, "1.33"},
        {"1.235", D::down, 2, {}, "1.14"},
        {"0.05", D::down, 2, {{0, 10}}, "0.00"},
        {"9.95", D::up, 2, {{0, 10}}, "10.00"},
        {"", D::up, 2, {}, "0.10"},
        {"2", D::up, 0, {}, "2"},
        {"-0.005", D::up, 2, {}, "0.09"},
    };
    for (const Case& c : cases) {
        QLineEdit field(QString::fromStdString(c.text));
        // The C locale fixes the point as decimal separator, so the expected texts do not depend
        // on the machine's settings.
        field.setLocale(QLocale::c());
        // The field is the validator's parent and deletes it.
        if (c.limits)
            field.setValidator(new QDoubleValidator(c.limits->first, c.limits->second, 6, &field));
        int actions = 0;
        // Setting a QLineEdit's text from code does not emit editingFinished, so the stepper has
        // to trigger it, once per step.
        QObject::connect(&field, &QLineEdit::editingFinished, [&] { ++actions; });
        IncrementStepper stepper;
        stepper.control = &field;
        stepper.places = c.places;
        stepper.performIncrement(c.direction);
        EXPECT_EQ(field.text().toStdString(), c.expected) << c.text;
        EXPECT_EQ(actions, 1) << "the field's own action follows";
    }
}

TEST(IncrementStepper, AMissingOrDisabledFieldIsNotStepped) {
    IncrementStepper stepper;
    // No field is set yet; the call must simply return.
    stepper.performIncrement(IncrementStepper::Direction::up);
    QLineEdit field("1.00");
    field.setEnabled(false);
    stepper.control = &field;
    QTest::mouseClick(stepper.upButton(), Qt::LeftButton);
    EXPECT_EQ(field.text(), "1.00");
    field.setEnabled(true);
    field.setLocale(QLocale::c());
    // The same button now works, which shows that the disabled field alone stopped the first
    // click. The places are left at their default, and "1.10" shows that it is two.
    QTest::mouseClick(stepper.upButton(), Qt::LeftButton);
    EXPECT_EQ(field.text(), "1.10");
}

TEST(ResizingTokenField, GrowsAsSoonAsATokenNoLongerFitsOnItsRow) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new ResizingTokenField;
    layout->addWidget(field);
    // The stretch takes up the spare height of the window, so the field keeps the height it asks
    // for and the comparisons below mean something.
    layout->addStretch(1);
    window.resize(260, 300);
    window.show();
    testsupport::pumpEvents();
    // The height of the empty field serves as the measure of one row.
    const int oneRow = field->height();
    // At a given width the field asks for 4 more than its inner layout does.
    EXPECT_EQ(field->heightForWidth(field->width()), field->layout()->heightForWidth(field->width()) + 4);
    field->setTokens({"Sunset", "Harbour"});
    testsupport::pumpEvents();
    EXPECT_EQ(field->height(), oneRow) << "two short tokens fit";
    field->setTokens({"Sunset", "Harbour", "Lighthouse", "Fishing boats", "Evening"});
    // The new height reaches the widget through layout events, so they must run before it is read.
    testsupport::pumpEvents();
    EXPECT_GT(field->height(), oneRow) << "taller at once";
    testsupport::Screenshot::write(window, "Shell-ResizingTokenField");
}

TEST(ClickFields, AClickSendsTheActionAndNeverStartsEditing) {
    ClickTextField text;
    text.setText("Choose…");
    int clicks = 0;
    text.action = [&] { ++clicks; };
    text.show();
    QTest::mouseClick(&text, Qt::LeftButton);
    testsupport::doubleClick(&text, Qt::LeftButton);
    // One click and one double click make 2, so a double click sends the action once.
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(text.hasFocus());
    EXPECT_FALSE(text.hasSelectedText());
    EXPECT_EQ(text.focusPolicy(), Qt::NoFocus);

    ClickTokenField tokens;
    tokens.setTokens({"one", "two"});
    tokens.action = [&] { ++clicks; };
    tokens.show();
    // The editor is a widget inside the token field and gets its own mouse events. A click on it
    // has to count just like one on the field around it, which brings the total from 2 to 4.
    QTest::mouseClick(tokens.editor(), Qt::LeftButton);
    QTest::mouseClick(&tokens, Qt::LeftButton);
    EXPECT_EQ(clicks, 4);
    EXPECT_FALSE(tokens.editor()->hasFocus());
}

TEST(PlaceholderTextView, ASourceTextReadsBackAsGivenWithOnlyTheChangesMadeInTheView) {
    const std::string lineSeparator = "\u2028", noBreakSpace = "\u00A0", paragraphSeparator = "\u2029";
    // The tail lies behind the places edited below, so its separators must come back unchanged
    // until the whole text is replaced.
    const std::string tail = lineSeparator + "d" + noBreakSpace + "e" + paragraphSeparator + "f\n";
    PlaceholderTextView view;
    view.setSourceText("a\r\nb\rc" + tail);
    EXPECT_EQ(view.sourceText(), "a\r\nb\rc" + tail);
    // toPlainText() turns both separators into line feeds and the no-break space into a plain
    // space, so the source could not be rebuilt from it.
    EXPECT_EQ(view.toPlainText().toStdString(), "a\nb\nc\nd e\nf\n") << "the document's own text";

    QTextCursor cursor(view.document());
    // In the document a CR LF takes one position, though it is two characters in the source: a,
    // break, b, break, c makes 5.
    cursor.setPosition(5); // after "c", before the line separator
    cursor.insertText("X");
    EXPECT_EQ(view.sourceText(), "a\r\nb\rcX" + tail);
    cursor.setPosition(1);
    // Positions 1 to 3 cover three source characters, CR, LF and "b", and all three must go.
    cursor.setPosition(3, QTextCursor::KeepAnchor); // the CR LF and "b"
    cursor.insertText("-");
    EXPECT_EQ(view.sourceText(), "a-\rcX" + tail);
    // After the replacement the document starts a, -, break, c, so position 4 is right behind "c".
    cursor.setPosition(4); // between "c" and "X"
    // A break made in the view reads back as a line feed, while the older CR before it stays as it
    // was.
    cursor.insertBlock();
    EXPECT_EQ(view.sourceText(), "a-\rc\nX" + tail);
    // Undo has to bring back the source form too, not just the document's text.
    view.undo();
    EXPECT_EQ(view.sourceText(), "a-\rcX" + tail);
    view.selectAll();
    view.insertPlainText(QString::fromStdString("new" + noBreakSpace + "text"));
    EXPECT_EQ(view.sourceText(), "new" + noBreakSpace + "text");

    view.setSourceText("");
    EXPECT_EQ(view.sourceText(), "");
    // setPlainText goes around setSourceText, so no CR LF is remembered and the break reads back
    // as a line feed.
    view.setPlainText("plain\r\ntext");
    EXPECT_EQ(view.sourceText(), "plain\ntext") << "a text set around it is the document's own";
}

TEST(PlaceholderTextView, NoneRemovesThePlaceholderAndEmptyKeepsAnEmptyOne) {
    PlaceholderTextView view;
    EXPECT_EQ(view.placeholderString(), std::nullopt);
    view.setPlaceholderString("Describe the picture");
    EXPECT_EQ(view.placeholderText(), "Describe the picture");
    view.setPlaceholderString(std::nullopt);
    EXPECT_EQ(view.placeholderString(), std::nullopt);
    EXPECT_TRUE(view.placeholderText().isEmpty());
    // None and an empty string look alike in placeholderText(), so placeholderString() has to keep
    // them apart.
    view.setPlaceholderString("");
    EXPECT_EQ(view.placeholderString(), std::optional<std::string>(""));
}

// Sends a drag of `data` over the view, then drops it when it was taken; gives (taken, dropped).
std::pair<bool, bool> dragOnto(DropFilesView& view, QMimeData& data) {
    // Qt's drop events start out ignored, so an accepted one is the view's own answer.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&view, &enter);
    // A view that refuses the drag gets no drop, as in a real drag.
    if (!enter.isAccepted())
        return {false, false};
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&view, &drop);
    return {true, drop.isAccepted()};
}

TEST(DropFilesView, OnlyLocalFilesAreOfferedAndTheHandlersDecide) {
    DropFilesView view;
    EXPECT_TRUE(view.acceptDrops());
    QMimeData files;
    // Two local files around a web address: the handlers must get the two in their order, with the
    // space in the second name intact.
    files.setUrls({QUrl::fromLocalFile("/photos/a.jpg"), QUrl("https://example.org/b.jpg"),
                   QUrl::fromLocalFile("/photos/c d.png")});
    EXPECT_EQ(dragOnto(view, files), std::make_pair(false, false)) << "the default handlers refuse";

    std::vector<std::filesystem::path> asked;
    std::vector<std::filesystem::path> imported;
    view.canImportHandler = [&](const std::vector<std::filesystem::path>& urls) {
        asked = urls;
        return true;
    };
    view.importHandler = [&](const std::vector<std::filesystem::path>& urls) {
        imported = urls;
        return true;
    };
    EXPECT_EQ(dragOnto(view, files), std::make_pair(true, true));
    const std::vector<std::filesystem::path> local{"/photos/a.jpg", "/photos/c d.png"};
    EXPECT_EQ(asked, local);
    EXPECT_EQ(imported, local);

    QMimeData text;
    // A path given as plain text is no URL, so it does not count as a file.
    text.setText("/photos/a.jpg");
    QMimeData web;
    web.setUrls({QUrl("https://example.org/b.jpg")});
    // Emptied so that the last check can tell whether the handler was called again.
    asked.clear();
    EXPECT_EQ(dragOnto(view, text), std::make_pair(false, false));
    EXPECT_EQ(dragOnto(view, web), std::make_pair(false, false));
    EXPECT_TRUE(asked.empty()) << "nothing but files reaches the handler";
}

TEST(BackgroundViews, TakeNoDropsAndTheButtonNeverSendsItsAction) {
    BackgroundButton button;
    button.setText("Drag me");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    // The space bar normally clicks a push button, so the keyboard has to be covered as well as
    // the mouse.
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.acceptDrops());
    BackgroundImageView image;
    EXPECT_FALSE(image.acceptDrops());
    BackgroundControlColor colour;
    colour.resize(40, 20);
    // grab() renders the widget without showing it, and (20, 10) is the middle of its 40 by 20
    // area.
    const QImage drawn = colour.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(20, 10), colour.palette().color(QPalette::Base));
}

} // namespace
