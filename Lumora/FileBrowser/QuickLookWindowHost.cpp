#include "Lumora/FileBrowser/QuickLookWindowHost.hpp"

namespace {

QuickLookWindowHost::Factory& factory() {
    static QuickLookWindowHost::Factory made;
    return made;
}

} // namespace

void QuickLookWindowHost::setFactory(Factory made) {
    factory() = std::move(made);
}

std::shared_ptr<QuickLookWindowHost> QuickLookWindowHost::make(const std::shared_ptr<MetadataFileList>& fileList) {
    return factory() ? factory()(fileList) : nullptr;
}
