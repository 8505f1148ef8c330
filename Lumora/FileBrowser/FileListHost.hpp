#pragma once

#include <memory>
#include <vector>

class TagEditor;

/// What the file cells ask of the window that shows them: saving files, with the window's own checks, alerts and
/// settings. The editor window is one.
class FileListHost {
public:
    virtual ~FileListHost() = default;

    /// Saves the edited ones among the editors; nothing when none is edited.
    virtual void saveFiles(const std::vector<std::shared_ptr<TagEditor>>& editors) = 0;
};
