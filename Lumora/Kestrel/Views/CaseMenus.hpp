#pragma once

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
