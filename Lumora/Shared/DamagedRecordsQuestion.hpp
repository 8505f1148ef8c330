#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace platform {
class FolderPhotoLibrary;
}

/// The question a damaged library file of the folder photo library puts to the user: the alert names the file; the
/// user starts new records (the damaged file is kept beside it, and a second alert says where) or leaves the
/// library as it is, which then changes nothing until asked again.
class DamagedRecordsQuestion {
public:
    DamagedRecordsQuestion() = delete;

    /// Asks about the library's damaged file, as a sheet on `window` (modal to the application without one); `then`
    /// runs once answered, or at once when the file is not damaged. Main thread only.
    static void ask(const std::shared_ptr<platform::FolderPhotoLibrary>& library, QWidget* window,
                    std::function<void()> then = {});
};
