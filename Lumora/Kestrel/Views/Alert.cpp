/*
 * Builds an alert's window on its first presentation and shows it through a modal session, which
 * each button ends with its own response number. Texts, style, buttons and accessory must be set
 * before that, because later presentations reuse the window while it exists. QPointers track the
 * window and the accessory, since either may be deleted elsewhere.
 */
#include "Lumora/Kestrel/Views/Alert.hpp"

#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Kestrel/Views/ViewTexts.hpp"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An alert's window: Escape does not dismiss it (only its buttons answer).
class AlertDialog : public QDialog {
public:
    using QDialog::QDialog;
    // QDialog also turns a close request from the window frame into reject(), so that leaves the
    // alert open too.
    void reject() override {}
};

QIcon iconOf(Alert::Style style) {
    switch (style) {
    case Alert::Style::critical:
        return systemOrNamed("exclamationmark.octagon");
    case Alert::Style::informational:
        return systemOrNamed("info.circle");
    case Alert::Style::warning:
        break;
    }
    return systemOrNamed("exclamationmark.triangle");
}

} // namespace

Alert::~Alert() {
    // An accessory placed in the window is its child and is deleted with it, which clears the
    // QPointer and makes the second delete do nothing. That delete serves an accessory that was
    // never shown.
    delete dialog_.data();
    delete accessory_.data();
}

const char* const Alert::responseProperty = "alertResponse";

void Alert::addButton(const std::string& title) {
    buttonTitles_.push_back(title);
}

void Alert::setAccessoryView(QWidget* view) {
    // Setting the same view again must not delete it; setting null deletes the current one.
    if (accessory_ && accessory_ != view)
        delete accessory_.data();
    accessory_ = view;
}

QDialog* Alert::dialog() const {
    return dialog_.data();
}

QPushButton* Alert::button(int response) const {
    // Response 1001 gives index 1, the second button; a number outside the buttons gives null.
    const int index = response - firstButtonResponse;
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

QDialog* Alert::makeDialog() {
    auto* dialog = new AlertDialog;
    dialog->setWindowTitle(QString::fromStdString(messageText));
    auto* outer = new QHBoxLayout(dialog);
    outer->setContentsMargins(20, 20, 20, 16);
    outer->setSpacing(16);

    auto* icon = new QLabel;
    icon->setPixmap(iconOf(alertStyle).pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    outer->addWidget(icon, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    outer->addLayout(column, 1);
    auto* message = new QLabel(QString::fromStdString(messageText));
    QFont bold = message->font();
    bold.setBold(true);
    message->setFont(bold);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(message);
    if (!informativeText.empty()) {
        auto* informative = new QLabel(QString::fromStdString(informativeText));
        informative->setWordWrap(true);
        informative->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(informative);
    }
    if (accessory_)
        column->addWidget(accessory_);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    column->addSpacing(6);
    column->addLayout(row);
    std::vector<std::string> titles = buttonTitles_;
    if (titles.empty())
        titles.push_back(viewText("AlertDefaultOKButton"));
    // The first button sits rightmost and is the default one.
    for (std::size_t index = titles.size(); index-- > 0;) {
        auto* button = new QPushButton(QString::fromStdString(titles[index]));
        row->addWidget(button);
        buttons_.insert(buttons_.begin(), button);
        const int response = firstButtonResponse + static_cast<int>(index);
        button->setProperty(responseProperty, response);
        QObject::connect(button, &QPushButton::clicked, dialog,
                         [dialog, response] { ModalSession::end(dialog, response); });
        if (index == 0) {
            button->setDefault(true);
            button->setAutoDefault(true);
        } else {
            // Buttons in a dialog are auto-default unless told otherwise, and a focused one would
            // then take Return from the first button.
            button->setAutoDefault(false);
        }
    }
    dialog->setMinimumWidth(420);
    dialog->setMaximumWidth(560);
    return dialog;
}

void Alert::present(QWidget* host, ModalSession::Completion completion) {
    if (!dialog_) {
        // Pointers from an earlier window are dropped before makeDialog() fills the list again.
        buttons_.clear();
        dialog_ = makeDialog();
    }
    // shared_from_this() needs the alert to be owned by a shared pointer, as make() provides.
    ModalSession::begin(host, dialog_, ModalKind::alert, shared_from_this(), std::move(completion));
    if (!buttons_.empty())
        buttons_.front()->setFocus();
}

void Alert::beginSheetModal(QWidget* window, ModalSession::Completion completion) {
    // Any widget inside the window will do, as window() finds its top-level one.
    if (window)
        present(window->window(), std::move(completion));
}

void Alert::safeBeginSheetModal(QWidget* window, ModalSession::Completion completion) {
    present(window ? window->window() : nullptr, std::move(completion));
}

void Alert::beginModal(ModalSession::Completion completion) {
    present(nullptr, std::move(completion));
}
