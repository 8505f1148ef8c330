#pragma once

class QBoxLayout;
class QLabel;
class QWidget;

// Small pieces the editors' interfaces share.

/// A view with a box layout of the orientation, no margins, and the given spacing.
QWidget* makeStackView(QBoxLayout*& layout, bool vertical, int spacing);
/// A message in the secondary colour, centred and wrapped, filling a new view.
QWidget* makeMessageView(const char* key);
/// A hidden label that wraps its lines, for the reason an editor refuses its value.
QLabel* makeRefusalLabel(const char* objectName);
/// Vertical for true, horizontal for false.
void setStackVertical(QBoxLayout& layout, bool vertical, int spacing);
