#pragma once

#include <QFrame>

class QTextEdit;

/// The popup that shows a value's notes under its information button: a read-only text 400 points wide with an
/// inset of 12, as high as the text needs and at most 600 (longer notes scroll); a click outside closes it.
class ContentNotesPopover : public QFrame {
public:
    static constexpr int popoverWidth = 400;
    static constexpr int maximalHeight = 600;
    static constexpr int inset = 12;

    /// A popup of the notes, deleted once closed.
    ContentNotesPopover(const QString& notes, QWidget* parent);

    /// The popup's height for notes: their height at 400 wide, the font's leading included, plus 42; at most 600.
    static int heightForNotes(const QString& notes);

    QTextEdit* textView() const { return textView_; }

    /// Shows the popup under `anchor` (global coordinates), centred on it and kept on the anchor's screen.
    void showAtBottom(const QRect& anchor);

private:
    QTextEdit* textView_;
};
