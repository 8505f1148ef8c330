#pragma once

#include "Lumora/Shell/ApplicationDelegate.hpp"

#include <filesystem>
#include <memory>
#include <vector>

/// Runs the launch of the application inside a running Qt application: the main queue on Qt's loop, the desktop
/// clipboard as the general pasteboard, the main bundle's information, then the delegate's will-finish step and,
/// on the turn after it has finished, its did-finish step. Documents and reopen requests handed over before launch
/// has finished wait until after it.
class ApplicationLauncher {
public:
    explicit ApplicationLauncher(std::shared_ptr<ApplicationDelegate> delegate);

    /// Starts the launch; returns before the did-finish step.
    void launch();
    bool hasFinishedLaunching() const { return finished_; }

    /// Hands documents to the delegate, at once after launch, else once it has finished.
    void openFiles(const std::vector<std::filesystem::path>& files);
    /// A later launch without documents: the delegate shows its main window (once launched; launch shows it).
    void reopen();

    /// The documents named by the command line's arguments after the program (options, and the folder after
    /// "--photo-library", are left out), absolute and lexically normal.
    static std::vector<std::filesystem::path> documentArguments(const std::vector<std::string>& arguments);

private:
    std::shared_ptr<ApplicationDelegate> delegate_;
    bool finished_ = false;
    std::vector<std::filesystem::path> waiting_;
};

/// The program's entry: makes the QApplication; hands the documents of the command line to an instance already
/// running for the user, or else launches with `delegate` (those documents follow) and runs the event loop until
/// the application quits; gives the program's exit status.
int ApplicationMain(int argc, char** argv, std::shared_ptr<ApplicationDelegate> delegate);
