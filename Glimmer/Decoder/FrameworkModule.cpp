#include "Glimmer/Decoder/FrameworkModule.hpp"

#include <dlfcn.h>

#include <filesystem>

namespace {

/// lib/liblumora_decoder_module.so beside the folder of the program, in the build tree as when installed.
std::filesystem::path modulePath() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return program.parent_path().parent_path() / "lib" / "liblumora_decoder_module.so";
}

FrameworkModule::Entry loadedEntry() {
    void* module = dlopen(modulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    return module ? reinterpret_cast<FrameworkModule::Entry>(dlsym(module, FrameworkModule::entryName)) : nullptr;
}

} // namespace

std::optional<platform::PictureAnswer> FrameworkModule::answer(const platform::PictureRequest& request,
                                                               const std::string& bytes) {
    static const Entry entry = loadedEntry();
    if (!entry)
        return std::nullopt;
    platform::PictureAnswer answer;
    entry(request, bytes, answer);
    return answer;
}
