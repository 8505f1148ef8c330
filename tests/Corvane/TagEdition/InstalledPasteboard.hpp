#pragma once

#include "Platform/Pasteboard.hpp"

#include <memory>
#include <string>

namespace testsupport {

/// A memory pasteboard that stands in for the general one while the object lives.
class InstalledPasteboard {
public:
    InstalledPasteboard();
    ~InstalledPasteboard();
    InstalledPasteboard(const InstalledPasteboard&) = delete;
    InstalledPasteboard& operator=(const InstalledPasteboard&) = delete;

    /// Replaces the contents with the text.
    void setText(const std::string& text);

    const std::shared_ptr<platform::MemoryPasteboard> memory;

private:
    const std::shared_ptr<platform::Pasteboard> previous_;
};

} // namespace testsupport
