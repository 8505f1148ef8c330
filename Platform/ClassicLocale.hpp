#pragma once

#include <locale.h>

namespace platform {

/// The "C" locale, for the conversions of numbers and words that must not follow the process locale (the decimal
/// point of "2.50", the case of "I").
struct ClassicLocale {
    /// The "C" locale object, made once, for the `_l` functions (strtod_l ...).
    static locale_t handle();

    /// Puts the calling thread in the "C" locale while it lives, for code that reads the thread's locale itself
    /// (snprintf, strtod, the JSON library's lexer); the thread's locale before it afterwards.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        locale_t previous_;
    };
};

} // namespace platform
