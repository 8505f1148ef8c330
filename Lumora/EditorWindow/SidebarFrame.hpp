#pragma once

#include <string>

class QLabel;
class QVBoxLayout;
class QWidget;

/// The frame the editing sidebars share: a margined column of a minimum width holding the placeholder text
/// (centred, wrapped and dimmed, shown while there is nothing to show) and the edition view the sidebar fills.
struct SidebarFrame {
    SidebarFrame(const std::string& objectName, int minimumWidth, const std::string& placeholderKey);

    QWidget* view;
    QLabel* placeholderView;
    QWidget* editionView;
    /// The edition view's column, without margins.
    QVBoxLayout* edition;
};
