#pragma once

#include <optional>
#include <string>

namespace testsupport {

/// Whether two tool texts hold the same value: the same text, or the same blank-separated numbers, each pair equal
/// once rounded to `decimals` decimals.
bool sameValue(const std::optional<std::string>& a, const std::optional<std::string>& b, int decimals);

} // namespace testsupport
