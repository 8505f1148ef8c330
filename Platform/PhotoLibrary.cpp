/*
 * Holds the one shared library pointer behind a mutex, starting with the unavailable library.
 */
#include "Platform/PhotoLibrary.hpp"

#include "Platform/UnavailablePhotoLibrary.hpp"

#include <mutex>
#include <utility>

namespace platform {

namespace {

std::mutex sharedMutex;

// Callers must hold sharedMutex for as long as they use the reference.
std::shared_ptr<PhotoLibrary>& installed() {
    static std::shared_ptr<PhotoLibrary> library = std::make_shared<UnavailablePhotoLibrary>();
    return library;
}

} // namespace

std::shared_ptr<PhotoLibrary> PhotoLibrary::shared() {
    std::lock_guard lock(sharedMutex);
    return installed();
}

std::shared_ptr<PhotoLibrary> PhotoLibrary::installShared(std::shared_ptr<PhotoLibrary> library) {
    if (!library)
        library = std::make_shared<UnavailablePhotoLibrary>();
    std::lock_guard lock(sharedMutex);
    // The old library goes to the caller, so its last release never happens under the lock.
    return std::exchange(installed(), std::move(library));
}

} // namespace platform
