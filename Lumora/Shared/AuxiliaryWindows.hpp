#pragma once

#include "Lumora/Kestrel/Views/WindowController.hpp"

#include <functional>
#include <map>
#include <memory>

/// The application-wide windows besides the main window and the preferences.
enum class AuxiliaryWindow { photosRemoteControl, presetManager, keywordManager };

/// How the auxiliary windows are made: the subsystem that owns one registers its factory; the application makes
/// each window's controller on first use and keeps it. The menu items of a window nobody registered are disabled.
class AuxiliaryWindows {
public:
    using Factory = std::function<std::shared_ptr<WindowController>()>;

    AuxiliaryWindows() = delete;

    /// Registers (none: unregisters) the factory of a window.
    static void registerWindow(AuxiliaryWindow window, Factory factory);
    static bool isRegistered(AuxiliaryWindow window);
    /// A new controller of the window; none when the window is not registered.
    static std::shared_ptr<WindowController> make(AuxiliaryWindow window);
};
