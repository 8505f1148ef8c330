#pragma once

#include <filesystem>
#include <string>

class QWidget;

namespace testsupport {

/// Pictures of what the interface tests build, for a person to look at.
class Screenshot {
public:
    Screenshot() = delete;

    /// The folder of the pictures: `screenshots` in the build folder ($LUMORA_BINARY_DIR, else the folder the suite
    /// was built in, never the current one), created on demand.
    static std::filesystem::path folder();

    /// Grabs the widget as it is drawn now and writes `<folder>/<name>.png`; gives the file's path. Fails the
    /// current test when the picture cannot be written or is empty.
    static std::filesystem::path write(QWidget& widget, const std::string& name);
};

} // namespace testsupport
