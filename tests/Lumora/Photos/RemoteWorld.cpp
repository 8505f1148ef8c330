/*
 * Fills, reads and empties the shared profile manager for the window tests, and implements the
 * fixture that owns their window. The manager outlives any single test, so the fixture clears it
 * on construction and again on destruction. The window is made on the first window() call, and the
 * table, toolbar, touch bar and placeholder helpers all go through that call, so using one of them
 * is enough to bring the window up.
 */
#include "RemoteWorld.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Photos/RCProfilesViewController.hpp"
#include "Lumora/Photos/RCPropertiesViewController.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Platform/JSONDecoding.hpp"

#include <nlohmann/json.hpp>

#include <QTableView>

namespace remotetest {

PhotosRemoteManager& manager() {
    return PhotosRemoteManager::shared();
}

void clearManager() {
    // The selection goes first, so that it never refers to profiles already removed.
    manager().setSelectedProfiles({});
    const auto count = manager().profiles().size();
    if (count)
        manager().removeProfiles(platform::indexRange(0, count));
}

Profiles addProfiles(const Names& names) {
    Profiles made;
    for (const auto& name : names) {
        made.push_back(PhotosRemoteProfile::make());
        made.back()->setName(name);
    }
    // The current count is the insertion index, which appends: with two profiles present, the new
    // ones start at index 2.
    manager().insertProfiles(made, static_cast<std::int64_t>(manager().profiles().size()));
    return made;
}

Names names(const Profiles& profiles) {
    Names all;
    for (const auto& profile : profiles)
        all.push_back(profile->name());
    return all;
}

Names profileNames() {
    return names(manager().profiles());
}

Names selectedNames() {
    return names(manager().selectedProfiles());
}

// Reads the defaults, not the manager, so the result shows what a save really wrote.
std::optional<Names> storedNames() {
    const auto data =
        KitSettings::shared().userDefaults()->dataForKey(PhotosRemoteManager::profileSetUserDefaultsKey());
    if (!data)
        return std::nullopt;
    return names(PhotosRemoteProfile::decodeArray(platform::JSONDecoding::parse(*data), {}));
}

std::vector<int> selectedRowList(const QTableView& table) {
    std::vector<int> rows;
    for (const auto row : selectedRows(table))
        rows.push_back(static_cast<int>(row));
    return rows;
}

RemoteWindowTest::RemoteWindowTest() {
    clearManager();
}

// The window goes while the manager still has its profiles, and the events left by closing it run
// before the manager is emptied.
RemoteWindowTest::~RemoteWindowTest() {
    if (window_)
        window_->close();
    window_.reset();
    testsupport::pumpEvents();
    clearManager();
}

RCWindowController& RemoteWindowTest::window() {
    if (!window_) {
        window_ = RCWindowController::make();
        window_->showWindow();
        testsupport::pumpEvents();
    }
    return *window_;
}

QTableView& RemoteWindowTest::profilesTable() {
    return *window().profilesViewController()->tableView();
}

QTableView& RemoteWindowTest::propertiesTable() {
    return *window().propertiesViewController()->tableView();
}

// Finds the item by its localized title. A title that is not found also fails the test, so a
// mistyped key cannot pass as a disabled item.
bool RemoteWindowTest::toolbarItemEnabled(const char* labelKey) {
    for (const auto* item : window().dynamicToolbar().displayedItems())
        if (item->settings().title == TL(labelKey))
            return item->isEnabled();
    ADD_FAILURE() << "no toolbar item " << labelKey;
    return false;
}

bool RemoteWindowTest::touchBarButtonEnabled(const char* action) {
    // Items without a button are skipped, as they have no action to compare.
    for (const auto* item : window().dynamicTouchBar().displayedItems())
        if (item->button() && item->button()->action == action)
            return item->isEnabled();
    ADD_FAILURE() << "no touch bar button " << action;
    return false;
}

bool RemoteWindowTest::waitForPlaceholder(bool hidden) {
    return testsupport::pumpUntil([&] { return window().placeholderView()->isHidden() == hidden; });
}

} // namespace remotetest
