#pragma once

#include <clocale>
#include <string>

/// Switches the process locale for one scope; "C" again afterwards.
class ScopedProcessLocale {
public:
    explicit ScopedProcessLocale(const char* name)
        : ok_(std::setlocale(LC_ALL, name) != nullptr) {}
    ~ScopedProcessLocale() { std::setlocale(LC_ALL, "C"); }
    ScopedProcessLocale(const ScopedProcessLocale&) = delete;
    ScopedProcessLocale& operator=(const ScopedProcessLocale&) = delete;

    bool ok() const { return ok_; }

private:
    bool ok_;
};
