#pragma once

#include <unicode/locid.h>

/// Makes ICU's default locale, which the user's language settings give the program, the named one for one scope;
/// the locale before it afterwards.
class ScopedICULocale {
public:
    explicit ScopedICULocale(const char* name)
        : previous_(icu::Locale::getDefault()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(name), status);
    }
    ~ScopedICULocale() {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(previous_, status);
    }
    ScopedICULocale(const ScopedICULocale&) = delete;
    ScopedICULocale& operator=(const ScopedICULocale&) = delete;

private:
    icu::Locale previous_;
};
