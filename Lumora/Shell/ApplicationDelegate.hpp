#pragma once

#include <filesystem>
#include <functional>
#include <vector>

/// What the application's controller answers while the program starts and runs.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    /// Before the first window: settings, stores, the application menu. Calls `finished` once done, possibly on a
    /// later turn (after questions to the user); never when the program is to end instead.
    virtual void applicationWillFinishLaunching(std::function<void()> finished) = 0;
    /// After it: the menus wired, the main window shown.
    virtual void applicationDidFinishLaunching() = 0;
    /// Documents to open (from the command line or a later launch); delivered only after launch has finished.
    virtual void openFiles(const std::vector<std::filesystem::path>& files) = 0;
    /// A later launch without documents: the main window shows again.
    virtual void applicationShouldHandleReopen() = 0;
};
