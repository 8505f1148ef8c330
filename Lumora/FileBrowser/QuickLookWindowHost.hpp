#pragma once

#include "Lumora/Kestrel/Views/WindowController.hpp"

#include <functional>
#include <memory>

class MetadataFileList;

/// The floating Quick Look window as the editor window uses it: a preview of the list's selected file, shown,
/// hidden and toggled by the window's Quick Look actions. The subsystem that draws previews registers a factory;
/// while none is registered the window has no Quick Look window and its Quick Look actions are disabled.
class QuickLookWindowHost : public WindowController {
public:
    using Factory = std::function<std::shared_ptr<QuickLookWindowHost>(const std::shared_ptr<MetadataFileList>&)>;

    static void setFactory(Factory factory);
    /// A new Quick Look window over the list's selection; none without a factory.
    static std::shared_ptr<QuickLookWindowHost> make(const std::shared_ptr<MetadataFileList>& fileList);

    /// The window is shown, key or main.
    virtual bool isQuickLookEnabled() const = 0;
    /// Makes the window key and orders it front, reloads its preview and plays its player, if any.
    virtual void showQuickLook() = 0;
    /// Shows the window when it is not enabled, closes it when it is.
    virtual void toggleQuicklook() = 0;
};
