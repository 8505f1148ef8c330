/*
 * Provides the "C" locale and puts the calling thread in it for as long as a Scope lives.
 */
#include "Platform/ClassicLocale.hpp"

namespace platform {

locale_t ClassicLocale::handle() {
    // Created on first use and shared by all scopes, so it is never freed.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

ClassicLocale::Scope::Scope()
    : previous_(uselocale(handle())) {}

ClassicLocale::Scope::~Scope() {
    uselocale(previous_);
}

} // namespace platform
