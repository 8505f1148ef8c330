/*
 * Keeps one process-wide maker: a later registration replaces it, an empty one clears it, and each
 * make() runs it again or gives null.
 */
#include "Lumora/Shared/DownloadInfoSheet.hpp"

namespace {

DownloadInfoSheet::Factory& downloadInfoSheetFactory() {
    static DownloadInfoSheet::Factory factory;
    return factory;
}

} // namespace

void DownloadInfoSheet::registerFactory(Factory factory) {
    downloadInfoSheetFactory() = std::move(factory);
}

bool DownloadInfoSheet::isRegistered() {
    return static_cast<bool>(downloadInfoSheetFactory());
}

std::shared_ptr<DownloadInfoSheet> DownloadInfoSheet::make() {
    return downloadInfoSheetFactory() ? downloadInfoSheetFactory()() : nullptr;
}
