#pragma once

#include "Platform/PhotoLibrary.hpp"

#include <memory>

namespace tasktest {

/// Makes a library the shared Photos library for one scope.
class ScopedPhotoLibrary {
public:
    explicit ScopedPhotoLibrary(std::shared_ptr<platform::PhotoLibrary> library)
        : previous_(platform::PhotoLibrary::installShared(std::move(library))) {}
    ~ScopedPhotoLibrary() { platform::PhotoLibrary::installShared(previous_); }
    ScopedPhotoLibrary(const ScopedPhotoLibrary&) = delete;
    ScopedPhotoLibrary& operator=(const ScopedPhotoLibrary&) = delete;

private:
    std::shared_ptr<platform::PhotoLibrary> previous_;
};

} // namespace tasktest
