#include "Lumora/Support/TestSettings.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Lumora/Kestrel/Keychain/MemorySecretStore.hpp"
#include "Lumora/Kestrel/Keychain/UserKeychain.hpp"
#include "Lumora/Kestrel/Views/CurrentEvent.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Platform/Pasteboard.hpp"
#include "Platform/UserDefaults.hpp"
#include "Support/TempDir.hpp"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

namespace testsupport {

namespace {

// Lets go of every mouse button the application takes for held.
void releaseMouseButtons(Qt::MouseButtons held) {
    QWidget scratch;
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (held.testFlag(button))
            QTest::mouseRelease(&scratch, button);
}

} // namespace

TestSettings::TestSettings() = default;
TestSettings::~TestSettings() = default;

void TestSettings::OnTestStart(const ::testing::TestInfo&) {
    folder_ = std::make_unique<TempDir>();
    platform::UserDefaults::setDefaultFolder(folder_->path() / "settings");
    // The frameworks keep the settings object they were given: the one of this test's folder.
    KitSettings::shared().setUserDefaults(nullptr);
    platform::Pasteboard::installGeneral(std::make_shared<platform::MemoryPasteboard>());
    UserKeychain::standard().installStore(std::make_shared<MemorySecretStore>());
    ModalScript::current().reset();
    CurrentEvent::script(std::nullopt);
    CurrentEvent::scriptMouseButtons(std::nullopt);
    ModalSession::setObserver([](ModalKind kind, QWidget* window) { ModalScript::current().handle(kind, window); });
}

void TestSettings::OnTestEnd(const ::testing::TestInfo&) {
    pumpEvents();
    if (const auto left = ModalScript::current().unused())
        ADD_FAILURE() << left << " scripted answer(s) left unused";
    ModalScript::current().reset();
    // A button left held makes every later resize of a split view a drag.
    if (const Qt::MouseButtons held = QGuiApplication::mouseButtons()) {
        ADD_FAILURE() << "a mouse button is left held";
        releaseMouseButtons(held);
    }
    platform::UserDefaults::setDefaultFolder({});
    folder_.reset();
}

} // namespace testsupport
