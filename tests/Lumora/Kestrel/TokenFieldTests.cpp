/*
 * Types key events into a TokenField's editor and checks which keys turn the text into tokens.
 * TokenSheet supplies the dialog around it, sets the tokenizer that decides where a comma splits
 * the text, and counts clicks of the default button, so a Return that slips past the field is
 * noticed. Its constructor waits for the editor's focus, which must be there before keys are sent.
 */
#include "Corvane/Kit/Sources/Helpers/ListText.hpp"
#include "Lumora/Kestrel/Views/TokenField.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

using Tokens = std::vector<std::string>;

/// A sheet-like dialog whose default button accepts it, with a token field that keeps "\," inside a token.
struct TokenSheet {
    QDialog dialog;
    // The dialog takes ownership of both widgets when the layout adds them.
    TokenField* field = new TokenField;
    QPushButton* save = new QPushButton("Save");
    int accepted = 0;

    TokenSheet() {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(field);
        layout->addWidget(save);
        save->setDefault(true);
        // Only counts and leaves the dialog open, so typing can go on.
        QObject::connect(save, &QPushButton::clicked, &dialog, [this] { ++accepted; });
        field->tokenize = [](const std::string& text) { return ListText::elements(text); };
        dialog.show();
        dialog.activateWindow();
        field->editor()->setFocus();
        EXPECT_TRUE(testsupport::pumpUntil([&] { return field->editor()->hasFocus(); }));
    }
};

TEST(TokenField, ReturnMakesATokenAndOnlyAnEmptyEditorLetsItReachTheDefaultButton) {
    TokenSheet sheet;
    QLineEdit* editor = sheet.field->editor();
    QTest::keyClicks(editor, "Paris");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(sheet.field->tokens(), Tokens{"Paris"});
    EXPECT_EQ(sheet.accepted, 0) << "the Return made a token";
    QTest::keyClicks(editor, "Lyon");
    // The keypad's Enter has another key code than Return and must make tokens too.
    QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(sheet.field->tokens(), (Tokens{"Paris", "Lyon"})) << "a second keyword can be typed";
    EXPECT_EQ(sheet.accepted, 0);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(sheet.accepted, 1) << "Return in the empty editor saves";
    EXPECT_EQ(sheet.field->tokens(), (Tokens{"Paris", "Lyon"}));
}

TEST(TokenField, ACommaTheTokenizerKeepsInsideATokenDoesNotEndIt) {
    TokenSheet sheet;
    QLineEdit* editor = sheet.field->editor();
    QTest::keyClicks(editor, "Smith\\, John");
    EXPECT_TRUE(sheet.field->tokens().empty()) << "an escaped comma";
    // The first comma ends the waiting token, whose backslash is dropped; the one after Ann ends
    // the second.
    QTest::keyClicks(editor, ",Ann,");
    EXPECT_EQ(sheet.field->tokens(), (Tokens{"Smith, John", "Ann"}));
    EXPECT_EQ(editor->text(), "");
}

TEST(TokenField, ANarrowFieldKeepsItsWholeHintInView) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new TokenField;
    layout->addWidget(field);
    const QString hint = "Keywords (\\, for a comma in one) and a hint longer than a narrow field";
    field->setPlaceholderText(hint);
    window.resize(120, 60);
    window.show();
    // The layout has to be applied before the width means anything.
    testsupport::pumpEvents();
    const QLineEdit& editor = *field->editor();
    EXPECT_EQ(editor.placeholderText(), hint);
    EXPECT_GE(editor.width(), editor.fontMetrics().horizontalAdvance(hint)) << "the hint is not cut off";
}

} // namespace
