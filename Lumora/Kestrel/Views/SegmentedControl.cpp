/*
 * Builds the row from checkable tool buttons in one exclusive button group, whose ids are the
 * segment indexes. The group is the sole record of segments and selection: the accessors look
 * buttons up in it by id, and an unknown id finds no button. A user's click travels from the
 * group's signal to `onSelect`.
 */
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"

#include <QHBoxLayout>
#include <QToolButton>

SegmentedControl::SegmentedControl(const std::vector<std::string>& labels, QWidget* parent)
    : QWidget(parent)
    , group_(this) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    group_.setExclusive(true);
    setSegments(labels);
    // `idClicked` comes from clicks, not from `setChecked`, so `setSelectedSegment` does not call
    // `onSelect`. The handler is read at each click and may be set or changed later.
    QObject::connect(&group_, &QButtonGroup::idClicked, this, [this](int segment) {
        if (onSelect)
            onSelect(segment);
    });
}

void SegmentedControl::setSegments(const std::vector<std::string>& labels) {
    // `buttons()` gives a list of its own, so buttons can leave the group during the loop. Images,
    // tool tips and disabled states go with the old buttons.
    for (auto* button : group_.buttons()) {
        group_.removeButton(button);
        delete button;
    }
    for (std::size_t index = 0; index < labels.size(); ++index) {
        auto* button = new QToolButton;
        button->setText(QString::fromStdString(labels[index]));
        button->setCheckable(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // The explicit id ties the button to its index; without one the group would assign
        // negative ids.
        group_.addButton(button, static_cast<int>(index));
        layout()->addWidget(button);
    }
}

int SegmentedControl::segmentCount() const {
    return static_cast<int>(group_.buttons().size());
}

int SegmentedControl::selectedSegment() const {
    return group_.checkedId();
}

void SegmentedControl::setSelectedSegment(int segment) {
    // An index without a button, such as -1 or 3 in a row of three, falls through and clears the
    // selection.
    if (auto* button = group_.button(segment)) {
        button->setChecked(true);
        return;
    }
    // No segment: an exclusive group keeps one checked, so exclusivity is lifted while clearing.
    group_.setExclusive(false);
    for (auto* button : group_.buttons())
        button->setChecked(false);
    group_.setExclusive(true);
}

void SegmentedControl::setSegmentEnabled(int segment, bool enabled) {
    if (auto* button = group_.button(segment))
        button->setEnabled(enabled);
}

bool SegmentedControl::isSegmentEnabled(int segment) const {
    const auto* button = group_.button(segment);
    return button && button->isEnabled();
}

void SegmentedControl::setSegmentImage(int segment, const QIcon& image) {
    auto* button = qobject_cast<QToolButton*>(group_.button(segment));
    if (!button)
        return;
    // A tool tip already set is kept, also when the image is changed later.
    if (button->toolTip().isEmpty())
        button->setToolTip(button->text());
    button->setIcon(image);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
}
