#pragma once

#include "Platform/PhotoChange.hpp"

namespace platform {

/// Receives the changes of a photo library, on the library's thread.
class PhotoLibraryChangeObserver {
public:
    virtual ~PhotoLibraryChangeObserver() = default;
    virtual void photoLibraryDidChange(const PhotoChange& change) = 0;
};

} // namespace platform
