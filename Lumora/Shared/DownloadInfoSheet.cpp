#include "Lumora/Shared/DownloadInfoSheet.hpp"

namespace {

DownloadInfoSheet::Factory& registeredFactory() {
    static DownloadInfoSheet::Factory factory;
    return factory;
}

} // namespace

void DownloadInfoSheet::registerFactory(Factory factory) {
    registeredFactory() = std::move(factory);
}

bool DownloadInfoSheet::isRegistered() {
    return static_cast<bool>(registeredFactory());
}

std::shared_ptr<DownloadInfoSheet> DownloadInfoSheet::make() {
    return registeredFactory() ? registeredFactory()() : nullptr;
}
