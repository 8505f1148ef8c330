/*
 * Sets up the process-wide state a shell test depends on and puts it back to neutral afterwards.
 * The factory installed by the constructor makes the fake main window when one is asked for, and
 * the world keeps only a weak pointer to it, so mainWindow() works just as long as something else
 * owns the host. Controllers from makeController() report their ending to the world's counter.
 */
#include "ShellWorld.hpp"

#include "Corvane/Kit/Sources/KeywordSupport/KeywordManager.hpp"
#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/LocationSupport/LocationManager.hpp"
#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteManager.hpp"
#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"
#include "Lumora/Shared/AuxiliaryWindows.hpp"
#include "Lumora/Shared/MainBundle.hpp"
#include "Lumora/Shared/MenuSources.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Platform/BundleInfo.hpp"

#include <stdexcept>

namespace shelltest {

void emptyStores() {
    PresetManager::shared().setGroups({});
    PresetManager::shared().setSelectedItems({});
    KeywordManager::shared().setItems({});
    KeywordManager::shared().setSelectedItem(nullptr);
    auto& remote = PhotosRemoteManager::shared();
    // Profiles are removed by index, so the set collects every position: three profiles give 0, 1
    // and 2. With no profiles the call is left out.
    platform::IndexSet all;
    for (std::size_t index = 0; index < remote.profiles().size(); ++index)
        all.insert(index);
    if (!all.empty())
        remote.removeProfiles(all);
    remote.setSelectedProfiles({});
    LocationManager::shared().setItems({});
    LocationManager::shared().setSelectedItem(nullptr);
}

// data_ is declared before xdgData_, so the folder exists when its path goes into the variable,
// and both are in place before the body touches the shared managers.
ShellWorld::ShellWorld()
    : xdgData_("XDG_DATA_HOME", data_.path().c_str()) {
    platform::BundleInfo::setMain(platform::BundleInfo::read(mainBundleFolder()));
    emptyStores();
    KitDebugger::shared().disableLog();
    for (const auto window :
         {AuxiliaryWindow::photosRemoteControl, AuxiliaryWindow::presetManager, AuxiliaryWindow::keywordManager})
        AuxiliaryWindows::registerWindow(window, nullptr);
    MenuSources::setSectionMenuFactory(nullptr);
    MenuSources::setPresetMenuFactory(nullptr);
    MainWindowHost::setFactory([this] {
        auto host = std::make_shared<FakeHost>();
        host_ = host;
        return host;
    });
}

ShellWorld::~ShellWorld() {
    // The factory captures this, so it must not outlive the world.
    MainWindowHost::setFactory(nullptr);
    KitDebugger::shared().disableLog();
    KitSettings::shared().setUserDefaults(nullptr);
    emptyStores();
    // Members are destroyed after this body, so events still waiting are handled while the
    // temporary folder and the variable exist.
    testsupport::pumpEvents();
}

FakeHost& ShellWorld::mainWindow() const {
    const auto host = host_.lock();
    if (!host)
        throw std::logic_error("no main window was made");
    return *host;
}

std::filesystem::path ShellWorld::applicationSupport() const {
    return data_.path() / "com.orvelle.lumora";
}

std::shared_ptr<AppController> ShellWorld::makeController(std::vector<std::string> arguments) {
    auto controller = std::make_shared<AppController>(std::move(arguments));
    // The callback writes to this world, so a controller must not end the application after the
    // world is gone.
    controller->terminateApplication = [this] { ++terminations_; };
    return controller;
}

bool ShellWorld::willFinish(AppController& controller) {
    bool finished = false;
    controller.applicationWillFinishLaunching([&finished] { finished = true; });
    return testsupport::pumpUntil([&] { return finished; });
}

// The second step runs only once the first has reported its end. Otherwise it is skipped and the
// caller gets false.
bool ShellWorld::launch(AppController& controller) {
    if (!willFinish(controller))
        return false;
    controller.applicationDidFinishLaunching();
    return true;
}

} // namespace shelltest
