#pragma once

#include "Corvane/Kit/Sources/Helpers/RawDescriptionError.hpp"

#include <exception>
#include <vector>

/// A message a task collects with its errors that reports no failure: what it left alone by right. A task whose
/// messages are all notices ended as asked.
class TaskNotice : public RawDescriptionError {
public:
    using RawDescriptionError::RawDescriptionError;

    /// Whether there are messages and every one is a notice.
    static bool areAllNotices(const std::vector<std::exception_ptr>& errors);
};
