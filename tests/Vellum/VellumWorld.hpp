#pragma once

#include "Support/TempDir.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include "Platform/IndexSet.hpp"

#include <QSize>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PhotoEditingViewController;
class PhotoEditingWindowController;

namespace vellumtest {

/// A picture of `size` (a blue to orange gradient) written by Qt as a JPEG at `path`, then given the tags exiftool
/// sets from the arguments.
std::filesystem::path makePicture(const std::filesystem::path& path, QSize size,
                                  const std::vector<std::string>& exiftoolArguments = {});

/// The viewer's window over files of the test's own, with the viewer's tag set loaded as the program loads it;
/// the window is closed at the end.
class VellumWorld {
public:
    enum class TagSets { load, asLoaded };

    /// With `load`, the viewer's tag set is loaded first, as the program loads it, and must load.
    explicit VellumWorld(TagSets tagSets = TagSets::load);
    ~VellumWorld();
    VellumWorld(const VellumWorld&) = delete;
    VellumWorld& operator=(const VellumWorld&) = delete;

    const testsupport::TempDir& folder() const { return folder_; }

    /// Shows the window on the file and starts the editing, without waiting.
    void start(const std::filesystem::path& file);
    /// Starts, then waits until the file was read and the table shows it.
    bool open(const std::filesystem::path& file);
    /// Waits until the table has built the content of its latest request and the viewer shows it.
    bool waitForTable() const;

    PhotoEditingWindowController& window() const { return *window_; }
    PhotoEditingViewController& viewer() const;

    /// Waits until every scripted answer was given and the window shows no sheet any more, then runs what the
    /// answers queued.
    bool answered() const;
    /// Waits until the views have ended their fades, then pumps a little for the map, for a screenshot.
    bool settle() const;

    /// The row of the tag in the viewer's table, or none.
    std::optional<int> row(const TagName& name) const;
    /// The rows of the section headers, in order.
    std::vector<int> headerRows() const;
    /// Selects the rows in the table view and waits until the table has taken the selection.
    bool select(const platform::IndexSet& rows) const;

private:
    testsupport::TempDir folder_;
    std::shared_ptr<PhotoEditingWindowController> window_;
};

} // namespace vellumtest
