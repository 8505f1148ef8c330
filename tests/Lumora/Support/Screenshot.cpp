/*
 * Renders a widget to a PNG file. A null picture or a failed save is recorded as a non-fatal test
 * failure, so the path is returned in either case.
 */
#include "Lumora/Support/Screenshot.hpp"

#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>

#include <cstdlib>

namespace testsupport {

std::filesystem::path Screenshot::folder() {
    const char* binary = std::getenv("LUMORA_BINARY_DIR");
    // An empty variable counts as unset; used as it is, it would give a path relative to the
    // current folder.
    auto path = std::filesystem::path(binary && *binary ? binary : LUMORA_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(path);
    return path;
}

std::filesystem::path Screenshot::write(QWidget& widget, const std::string& name) {
    // Pending events run first, so that the grab shows their effect.
    pumpEvents();
    const QPixmap picture = widget.grab();
    const auto path = folder() / (name + ".png");
    EXPECT_FALSE(picture.isNull()) << name;
    EXPECT_TRUE(picture.save(QString::fromStdString(path.string()), "PNG")) << path;
    return path;
}

} // namespace testsupport
