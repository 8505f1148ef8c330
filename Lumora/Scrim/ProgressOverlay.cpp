/*
 * Covers the top-level window with a dimming widget that holds a centred panel of title, busy bar
 * and subtitle. The texts are kept as strings apart from the labels, so they can be set before the
 * cover exists and survive its removal. The cover and the labels are held by guarded pointers,
 * which turn null when the cover is deleted, by this object or with its window.
 */
#include "Lumora/Scrim/ProgressOverlay.hpp"

#include "Lumora/Scrim/OverlayGeometry.hpp"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// Covers the window and swallows its input while shown.
class Blocker : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Accepting the event keeps it from travelling on to the parent window, as an ignored key
    // event would.
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
    void keyReleaseEvent(QKeyEvent* event) override { event->accept(); }
};

} // namespace

ProgressOverlay::~ProgressOverlay() {
    delete view_.data();
}

void ProgressOverlay::setTitle(const std::string& title) {
    title_ = title;
    // Without a cover the text is only stored, and the next show() builds its label from it.
    if (titleLabel_)
        titleLabel_->setText(QString::fromStdString(title));
}

void ProgressOverlay::setSubtitle(const std::string& subtitle) {
    subtitle_ = subtitle;
    if (subtitleLabel_)
        subtitleLabel_->setText(QString::fromStdString(subtitle));
}

bool ProgressOverlay::isShown() const {
    return view_ && view_->isVisible();
}

void ProgressOverlay::show(QWidget* window) {
    // Removes an earlier cover first, so at most one exists; with no window the call amounts to
    // hide().
    hide();
    if (!window)
        return;
    auto* cover = new Blocker(window->window());
    cover->setObjectName("ProgressOverlay");
    cover->setAttribute(Qt::WA_StyledBackground);
    cover->setStyleSheet("#ProgressOverlay { background-color: rgba(0, 0, 0, 90); }"
                         "#ProgressPanel { background-color: palette(window); border-radius: 12px; }");
    cover->setFocusPolicy(Qt::StrongFocus);
    auto* outer = new QVBoxLayout(cover);
    // Made without a parent: adding it to the outer layout below hands it to the cover, as the
    // inner layout does with the labels and the bar for the panel.
    auto* panel = new QWidget;
    panel->setObjectName("ProgressPanel");
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setFixedWidth(320);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(10);
    auto* title = new QLabel(QString::fromStdString(title_));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    auto* busy = new QProgressBar;
    // An equal minimum and maximum of 0 make the bar show endless activity instead of a
    // percentage.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    auto* subtitle = new QLabel(QString::fromStdString(subtitle_));
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(busy);
    layout->addWidget(subtitle);
    // The alignment keeps the panel at its own size; without it the layout would stretch it over
    // the height of the cover.
    outer->addWidget(panel, 0, Qt::AlignCenter);
    new OverlayGeometry(cover, OverlayGeometry::Placement::cover);
    cover->show();
    // Takes the keyboard from the widget being edited beneath, so that keys reach the blocker.
    cover->setFocus();
    view_ = cover;
    titleLabel_ = title;
    subtitleLabel_ = subtitle;
}

void ProgressOverlay::hide() {
    // Deleting null does nothing, so this may be called when nothing is shown.
    delete view_.data();
}
