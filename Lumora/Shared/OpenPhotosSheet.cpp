/*
 * Keeps the maker of the photo browser in one function-local static. Registering an empty function
 * clears it, after which isRegistered() is false and make() gives null.
 */
#include "Lumora/Shared/OpenPhotosSheet.hpp"

namespace {

OpenPhotosSheet::Factory& openPhotosSheetFactory() {
    static OpenPhotosSheet::Factory factory;
    return factory;
}

} // namespace

void OpenPhotosSheet::registerFactory(Factory factory) {
    openPhotosSheetFactory() = std::move(factory);
}

bool OpenPhotosSheet::isRegistered() {
    return static_cast<bool>(openPhotosSheetFactory());
}

std::shared_ptr<OpenPhotosSheet> OpenPhotosSheet::make() {
    return openPhotosSheetFactory() ? openPhotosSheetFactory()() : nullptr;
}
