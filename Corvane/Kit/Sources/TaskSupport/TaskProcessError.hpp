#pragma once

#include "Corvane/Kit/Sources/Helpers/RawDescriptionError.hpp"

#include <string>

/// The cases every task's `ProcessError` shares. A task derives its own `ProcessError` from
/// `TaskProcessError<ProcessError>`, inherits the constructor and adds its own cases.
template <class Derived> class TaskProcessError : public RawDescriptionError {
public:
    static Derived unauthorizedAccess() { return Derived("Unauthorized access"); }
    static Derived engineIsNotAvailable() { return Derived("Engine is not available"); }
    static Derived editorIsNotSupported() { return Derived("Editor is not supported"); }

private:
    friend Derived;

    explicit TaskProcessError(const std::string& rawValue)
        : RawDescriptionError(rawValue) {}
};
