#pragma once

#include <string>
#include <vector>

/// The text up to its first line break (a line feed, a carriage return and a line feed, or a carriage return).
std::string firstLine(const std::string& text);

/// True when every non-empty part occurs in the text, in the order given and without overlapping, ignoring letter
/// case, diacritic marks and character width ("CAFE" finds "café"); an empty list gives true.
bool searches(const std::string& text, const std::vector<std::string>& parts);
