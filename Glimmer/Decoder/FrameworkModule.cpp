/*
 * Asks the image framework's module for an answer through a function pointer looked up at run
 * time.
 */
#include "Glimmer/Decoder/FrameworkModule.hpp"

#include "Platform/DecoderPool.hpp"

#include <dlfcn.h>

namespace {

FrameworkModule::Entry loadedEntry() {
    void* module = dlopen(platform::DecoderPool::frameworkModule().c_str(), RTLD_NOW | RTLD_LOCAL);
    return module ? reinterpret_cast<FrameworkModule::Entry>(dlsym(module, FrameworkModule::entryName)) : nullptr;
}

} // namespace

std::optional<platform::PictureAnswer> FrameworkModule::answer(const platform::PictureRequest& request,
                                                               std::string_view bytes) {
    // Looked up once per process, and a failure is kept too, so later requests return none without
    // another attempt. The module is never closed, which keeps the pointer valid.
    static const Entry entry = loadedEntry();
    if (!entry)
        return std::nullopt;
    platform::PictureAnswer answer;
    entry(request, bytes, answer);
    return answer;
}
