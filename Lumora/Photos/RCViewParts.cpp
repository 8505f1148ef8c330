/*
 * Small factories for widgets that several remote-control views need in the same form. The widgets
 * are made without a parent; the caller puts them into a layout, which then gives them one.
 */
#include "Lumora/Photos/RCViewParts.hpp"

#include "Lumora/Kestrel/Views/SystemFont.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

PlaceholderTextView* makeDescriptionTextView(const char* objectName) {
    auto* view = new PlaceholderTextView;
    view->setObjectName(objectName);
    view->setMinimumSize(420, 140);
    // Tab moves on to the next control instead of typing a tab character, so the keyboard can
    // leave the text.
    view->setTabChangesFocus(true);
    return view;
}

void setupDescriptionTextView(PlaceholderTextView& view) {
    view.setPlaceholderString(TL("RemotePropertyNoDescription"));
    // The view's document keeps its own undo history, apart from the window's and the application's.
    view.setUndoRedoEnabled(true);
    view.setFont(systemFont(13));
}

// The row's layout makes the row the parent of the switch, so `made` stays valid only as long as
// the row does and must not be deleted separately.
QWidget* makeSwitchRow(const char* labelKey, const char* objectName, SwitchButton*& made) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    made = new SwitchButton;
    made->setObjectName(objectName);
    auto* label = new QLabel(QString::fromStdString(TL(labelKey)));
    // A mnemonic in the label's text moves the focus to the switch.
    label->setBuddy(made);
    layout->addWidget(made);
    layout->addWidget(label, 1);
    return row;
}

QWidget* makePlaceholderView(const char* titleKey, const char* messageKey, const char* objectName) {
    auto* view = new QWidget;
    view->setObjectName(objectName);
    // Paints its own background, so whatever lies beneath it in a shared grid cell does not show
    // through.
    view->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(view);
    // Equal stretches above and below keep the two labels in the vertical middle.
    layout->addStretch(1);
    auto* title = new QLabel(QString::fromStdString(TL(titleKey)));
    title->setFont(systemFont(systemFontSize(ControlSize::regular) * 1.4, QFont::DemiBold));
    auto* message = new QLabel(QString::fromStdString(TL(messageKey)));
    message->setWordWrap(true);
    for (QLabel* label : {title, message}) {
        label->setAlignment(Qt::AlignCenter);
        label->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(label);
    }
    layout->addStretch(1);
    return view;
}
