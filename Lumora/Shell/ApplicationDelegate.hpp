#pragma once

#include <filesystem>
#include <vector>

/// What the application's controller answers while the program starts and runs.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    /// Before the first window: settings, stores, the application menu.
    virtual void applicationWillFinishLaunching() = 0;
    /// After it: the menus wired, the main window shown.
    virtual void applicationDidFinishLaunching() = 0;
    /// Documents to open (from the command line); delivered only after launch has finished.
    virtual void openFiles(const std::vector<std::filesystem::path>& files) = 0;
};
