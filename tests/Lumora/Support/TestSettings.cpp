#include "Lumora/Support/TestSettings.hpp"

#include "Lumora/Support/Pump.hpp"
#include "Platform/Pasteboard.hpp"
#include "Platform/UserDefaults.hpp"
#include "Support/TempDir.hpp"

namespace testsupport {

TestSettings::TestSettings() = default;
TestSettings::~TestSettings() = default;

void TestSettings::OnTestStart(const ::testing::TestInfo&) {
    folder_ = std::make_unique<TempDir>();
    platform::UserDefaults::setDefaultFolder(folder_->path() / "settings");
    platform::Pasteboard::installGeneral(std::make_shared<platform::MemoryPasteboard>());
}

void TestSettings::OnTestEnd(const ::testing::TestInfo&) {
    pumpEvents();
    platform::UserDefaults::setDefaultFolder({});
    folder_.reset();
}

} // namespace testsupport
