#pragma once

#include "Lumora/Kestrel/Views/SegmentedControl.hpp"

#include <QComboBox>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Fills a pop-up with the cases, in order, each titled by `label`.
template <class E>
void setCaseList(QComboBox& popUp, const std::vector<E>& cases, const std::function<std::string(E)>& label) {
    popUp.clear();
    for (const E value : cases)
        popUp.addItem(QString::fromStdString(label(value)));
}

/// Selects the case in a pop-up filled from `cases` (nothing selected when it is not among them).
template <class E> void selectCase(QComboBox& popUp, const std::vector<E>& cases, E value) {
    const auto found = std::find(cases.begin(), cases.end(), value);
    popUp.setCurrentIndex(found == cases.end() ? -1 : static_cast<int>(found - cases.begin()));
}

/// The case selected in a pop-up filled from `cases`, none when nothing is.
template <class E> std::optional<E> selectedCase(const QComboBox& popUp, const std::vector<E>& cases) {
    const int index = popUp.currentIndex();
    if (index < 0 || index >= static_cast<int>(cases.size()))
        return std::nullopt;
    return cases[static_cast<std::size_t>(index)];
}

/// Gives a segmented control one segment per case, in order, each labelled by `label`.
template <class E>
void setCaseList(SegmentedControl& control, const std::vector<E>& cases, const std::function<std::string(E)>& label) {
    std::vector<std::string> labels;
    for (const E value : cases)
        labels.push_back(label(value));
    control.setSegments(labels);
}

/// Selects the segment of the case in a control filled from `cases` (none when it is not among them).
template <class E> void selectCase(SegmentedControl& control, const std::vector<E>& cases, E value) {
    const auto found = std::find(cases.begin(), cases.end(), value);
    control.setSelectedSegment(found == cases.end() ? -1 : static_cast<int>(found - cases.begin()));
}

/// The case of the selected segment of a control filled from `cases`, none when no segment is selected.
template <class E> std::optional<E> selectedCase(const SegmentedControl& control, const std::vector<E>& cases) {
    const int index = control.selectedSegment();
    if (index < 0 || index >= static_cast<int>(cases.size()))
        return std::nullopt;
    return cases[static_cast<std::size_t>(index)];
}
