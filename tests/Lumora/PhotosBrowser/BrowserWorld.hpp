#pragma once

#include "Lumora/Photos/OpenPhotosWindowController.hpp"
#include "Platform/FolderPhotoLibrary.hpp"
#include "Support/TempDir.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace browsertest {

/// One file of a library tree: its path under the root and the date its DateTimeOriginal holds (none: no date).
struct TreeFile {
    std::string path;
    std::optional<std::string> dateTimeOriginal;
};

/// A folder photo library over a tree of tiny JPEGs (and other files) written with the tool at test time, installed
/// as the shared library while the world lives, with a host window that presents the browser.
class BrowserWorld {
public:
    explicit BrowserWorld(const std::vector<TreeFile>& files);
    ~BrowserWorld();
    BrowserWorld(const BrowserWorld&) = delete;
    BrowserWorld& operator=(const BrowserWorld&) = delete;

    const testsupport::TempDir& folder() const { return folder_; }
    std::filesystem::path root() const { return folder_ / "Library"; }
    platform::FolderPhotoLibrary& library() const { return *library_; }

    /// Presents a new browser on the host and waits until it shows; the browser's answer goes to `response()`.
    std::shared_ptr<OpenPhotosWindowController> present();
    const std::optional<int>& response() const { return *response_; }

    /// The titles of the album rows, in order.
    static std::vector<std::string> albumTitles(const OpenPhotosWindowController& browser);
    /// The local identifiers the grid shows, in order.
    static std::vector<std::string> shownItems(const OpenPhotosWindowController& browser);
    /// Selects the album row (its table's selection, as a click does).
    static void selectAlbum(OpenPhotosWindowController& browser, int row);

private:
    testsupport::TempDir folder_;
    std::shared_ptr<platform::FolderPhotoLibrary> library_;
    std::shared_ptr<platform::PhotoLibrary> previous_;
    std::shared_ptr<WindowController> host_;
    std::shared_ptr<std::optional<int>> response_ = std::make_shared<std::optional<int>>();
};

/// Leaves the next modal window shown to the test instead of the script.
void skipNextModalWindow();

/// A small JPEG at `path` (folders made) with these tags set by the tool.
std::filesystem::path writeJpeg(const std::filesystem::path& path, const std::vector<std::string>& exiftoolArguments);

} // namespace browsertest
