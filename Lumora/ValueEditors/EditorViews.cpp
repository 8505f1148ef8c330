/*
 * Builds and updates the small widgets that several editors share: stacks, messages and refusal
 * labels. The makers return widgets without a parent, so the caller has to place them in its own
 * view. A refusal label starts hidden and is then driven by `updateRefusalLabel`, with the caller
 * keeping the last refusal shown.
 */
#include "Lumora/ValueEditors/EditorViews.hpp"

#include "Corvane/Kit/Sources/TagStorages/FinderResources.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QWidget>

QWidget* makeStackView(QBoxLayout*& layout, bool vertical, int spacing) {
    auto* view = new QWidget;
    // Constructing the layout with the view installs it there, so the view owns it and `layout` is
    // only a borrowed pointer for the caller.
    layout = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return view;
}

QWidget* makeMessageView(const char* key) {
    QBoxLayout* layout = nullptr;
    QWidget* view = makeStackView(layout, true, 0);
    // Replaces the zero margins that `makeStackView` has just set.
    layout->setContentsMargins(12, 12, 12, 12);
    auto* label = new QLabel(localizedText(key));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(label);
    return view;
}

QLabel* makeRefusalLabel(const char* objectName) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->hide();
    return label;
}

bool updateRefusalLabel(QLabel& label, const std::optional<std::string>& refusal, std::optional<std::string>& shown) {
    label.setText(QString::fromStdString(refusal.value_or("")));
    label.setVisible(refusal.has_value());
    // The optionals are compared, not the label's text: none and an empty refusal look alike as
    // text but count as a change. Passing the same refusal twice gives true, then false.
    if (refusal == shown)
        return false;
    shown = refusal;
    return true;
}

std::optional<std::string> fileTagsRefusal(const std::vector<std::string>& tags) {
    if (const auto tag = FinderResources::unkeptTag(tags))
        return TL("FileTagsCommaRefusalText", *tag);
    return std::nullopt;
}

void setStackVertical(QBoxLayout& layout, bool vertical, int spacing) {
    // Turns the existing layout in place, so its items stay where they are in the order.
    layout.setDirection(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    layout.setSpacing(spacing);
}
