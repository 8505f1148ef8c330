#pragma once

#include <clocale>
#include <string>

/// Switches the whole process locale (setlocale LC_ALL) for one scope; the locale before it afterwards.
class ScopedProcessLocale {
public:
    explicit ScopedProcessLocale(const char* name)
        : previous_(std::setlocale(LC_ALL, nullptr))
        , ok_(std::setlocale(LC_ALL, name) != nullptr) {}
    ~ScopedProcessLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ScopedProcessLocale(const ScopedProcessLocale&) = delete;
    ScopedProcessLocale& operator=(const ScopedProcessLocale&) = delete;

    bool ok() const { return ok_; }

private:
    std::string previous_;
    bool ok_;
};
