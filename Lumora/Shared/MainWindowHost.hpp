#pragma once

#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

/// The application's main window as the shell uses it (the editor window): where opened documents go, whether
/// quitting would lose edits, and who applies the presets of the presets menus.
class MainWindowHost : public WindowController {
public:
    using Factory = std::function<std::shared_ptr<MainWindowHost>()>;

    /// How the application makes its main window (on first use): the program sets the editor window's factory.
    static void setFactory(Factory factory);
    /// The host of a factory call; none without a factory.
    static std::shared_ptr<MainWindowHost> make();

    /// Opens the files and folders in the window (the window is shown by the caller).
    virtual void openFiles(const std::vector<std::filesystem::path>& urls) = 0;
    /// Whether some open file has edits not saved yet.
    virtual bool hasUnsavedChanges() const = 0;
    /// Asks the user for files to open (the window is shown by the caller).
    virtual void openFilesFromFinder(QObject* sender) = 0;
    /// Asks the user for items of the Photos library to open.
    virtual void openFilesFromPhotos(QObject* sender) = 0;
    /// What the presets menus send their chosen preset to; none when the window applies no preset.
    virtual std::shared_ptr<Responder> presetTarget() = 0;
};
