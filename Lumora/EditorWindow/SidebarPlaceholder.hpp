#pragma once

#include <string>

class QLabel;

/// The centred, wrapped and dimmed text a sidebar shows in place of its content while there is nothing to show.
QLabel* makeSidebarPlaceholder(const std::string& textKey);
