#pragma once

#include <optional>
#include <string>
#include <vector>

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
/// Shows the refusal in the label, hidden without one; true when it differs from `shown`, which then takes it.
bool updateRefusalLabel(QLabel& label, const std::optional<std::string>& refusal, std::optional<std::string>& shown);
/// The refusal of file tags of which one holds a comma (`FinderResources::unkeptTag`); none for other tags.
std::optional<std::string> fileTagsRefusal(const std::vector<std::string>& tags);
/// Vertical for true, horizontal for false.
void setStackVertical(QBoxLayout& layout, bool vertical, int spacing);
