#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// A list as a message names it: the first items joined by ", ", then the count of the others (" and 12 more"), so
/// that a long list still gives a message of a few lines.
std::string shortList(const std::vector<std::string>& items, std::size_t shown = 10);
