/*
 * Shows notes in a frameless text view inside a popup whose size is fixed on construction. The
 * height comes from measuring the text separately, before anything is shown, and showAtBottom
 * relies on it to keep the popup on the screen. The popup deletes itself on closing, so a pointer
 * to it must not be used after that.
 */
#include "Lumora/TagInspector/ContentNotesPopover.hpp"

#include "Lumora/Kestrel/Views/AttributedText.hpp"
#include "Lumora/Kestrel/Views/SystemFont.hpp"
#include "Lumora/TagInspector/MeasuringHeight.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The room the height keeps beyond the text's.
constexpr int heightMargin = 42;
// The gap between the anchor and the popup.
constexpr int anchorGap = 4;

} // namespace

ContentNotesPopover::ContentNotesPopover(const QString& notes, QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , textView_(new QTextEdit(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    textView_->setReadOnly(true);
    textView_->setFrameShape(QFrame::NoFrame);
    textView_->setFont(systemFont(ControlSize::regular));
    QPalette clear = textView_->palette();
    // A transparent base lets the popup's own background show behind the text.
    clear.setColor(QPalette::Base, Qt::transparent);
    textView_->setPalette(clear);
    textView_->setPlainText(notes);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(inset, inset, inset, inset);
    layout->addWidget(textView_);
    setFixedSize(popoverWidth, heightForNotes(notes));
}

int ContentNotesPopover::heightForNotes(const QString& notes) {
    AttributedText text;
    text.string = notes;
    text.font = systemFont(ControlSize::regular);
    const qreal textHeight = text.boundingSize(QSizeF(popoverWidth, measuringHeight), true).height();
    // A text 100.2 high gives 101 + 42 = 143; from a rounded height of 558 on, the limit of 600
    // applies.
    return std::min(maximalHeight, static_cast<int>(std::ceil(textHeight)) + heightMargin);
}

void ContentNotesPopover::showAtBottom(const QRect& anchor) {
    QPoint origin(anchor.center().x() - popoverWidth / 2, anchor.bottom() + anchorGap);
    // An anchor centred on no screen leaves the position unclamped.
    if (const QScreen* screen = QGuiApplication::screenAt(anchor.center())) {
        const QRect room = screen->availableGeometry();
        // std::clamp needs its upper bound not to be below the lower one; the inner max ensures
        // that when the popup is larger than the room, and the popup then starts at the left or
        // top edge.
        origin.setX(std::clamp(origin.x(), room.left(), std::max(room.left(), room.right() - popoverWidth)));
        origin.setY(std::clamp(origin.y(), room.top(), std::max(room.top(), room.bottom() - height())));
    }
    move(origin);
    show();
}
