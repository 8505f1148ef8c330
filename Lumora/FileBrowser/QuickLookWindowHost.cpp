/*
 * Keeps one process-wide factory in a function-local static, which setFactory replaces and make
 * calls; with an empty factory, make returns a null pointer.
 */
#include "Lumora/FileBrowser/QuickLookWindowHost.hpp"

namespace {

QuickLookWindowHost::Factory& windowHostFactory() {
    static QuickLookWindowHost::Factory made;
    return made;
}

} // namespace

void QuickLookWindowHost::setFactory(Factory made) {
    windowHostFactory() = std::move(made);
}

std::shared_ptr<QuickLookWindowHost> QuickLookWindowHost::make(const std::shared_ptr<MetadataFileList>& fileList) {
    return windowHostFactory() ? windowHostFactory()(fileList) : nullptr;
}
