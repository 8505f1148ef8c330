#include "Lumora/Shared/OpenPhotosSheet.hpp"

namespace {

OpenPhotosSheet::Factory& registeredFactory() {
    static OpenPhotosSheet::Factory factory;
    return factory;
}

} // namespace

void OpenPhotosSheet::registerFactory(Factory factory) {
    registeredFactory() = std::move(factory);
}

bool OpenPhotosSheet::isRegistered() {
    return static_cast<bool>(registeredFactory());
}

std::shared_ptr<OpenPhotosSheet> OpenPhotosSheet::make() {
    return registeredFactory() ? registeredFactory()() : nullptr;
}
