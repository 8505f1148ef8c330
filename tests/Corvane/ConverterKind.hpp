#pragma once

#include "Corvane/Kit/Sources/Converters/ValueConverter.hpp"

#include <string>

namespace testsupport {

/// A short name of the converter's class ("string", "udouble", "uint" ...): "date <format>" for the date converter,
/// "array '<separator>' <element kind>" for the list converter.
std::string converterKind(const ValueConverter& converter);

} // namespace testsupport
