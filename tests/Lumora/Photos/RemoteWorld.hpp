#pragma once

#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteManager.hpp"
#include "Corvane/PhotosScripting/FakeAppleScriptRunner.hpp"
#include "Lumora/Photos/RCWindowController.hpp"
#include "Support/Gate.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTableView;

namespace remotetest {

using Profile = std::shared_ptr<PhotosRemoteProfile>;
using Profiles = PhotosRemoteManager::Profiles;
using Names = std::vector<std::string>;

PhotosRemoteManager& manager();
/// Takes every profile out of the shared manager and empties its selection.
void clearManager();
/// New profiles of these names, appended to the manager's.
Profiles addProfiles(const Names& names);
Names names(const Profiles& profiles);
Names profileNames();
Names selectedNames();
/// The names of the profiles stored in the defaults; none when nothing is stored.
std::optional<Names> storedNames();
/// The rows of the table that have a selected cell, in order.
std::vector<int> selectedRowList(const QTableView& table);

/// A fake script runner whose scripts wait at a gate until the test opens it.
class GatedRunner : public photostest::FakeAppleScriptRunner {
public:
    platform::AppleScriptResult run(const std::string& source) override {
        gate.pass();
        return FakeAppleScriptRunner::run(source);
    }
    Gate gate;
};

/// Installs a gated runner for the lifetime of the object, then lets its scripts finish and puts the system's
/// runner back.
struct ScopedGatedRunner {
    ScopedGatedRunner() { platform::AppleScriptRunner::setShared(runner); }
    ~ScopedGatedRunner() {
        runner->gate.open();
        platform::AppleScriptRunner::setShared(nullptr);
    }
    std::shared_ptr<GatedRunner> runner = std::make_shared<GatedRunner>();
};

/// Every test of the remote control starts and ends with an empty manager, and has a shown window to work in.
class RemoteWindowTest : public ::testing::Test {
protected:
    RemoteWindowTest();
    ~RemoteWindowTest() override;

    /// The window, made and shown on first use.
    RCWindowController& window();
    QTableView& profilesTable();
    QTableView& propertiesTable();
    /// Whether the toolbar item whose label is the localized key is enabled now.
    bool toolbarItemEnabled(const char* labelKey);
    /// The enabled state of the touch bar's buttons, by action.
    bool touchBarButtonEnabled(const char* action);
    /// Pumps until the placeholder's fade (if any) is over.
    bool waitForPlaceholder(bool hidden);

private:
    std::shared_ptr<RCWindowController> window_;
};

} // namespace remotetest
