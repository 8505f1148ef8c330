#pragma once

#include "Lumora/Kestrel/Views/WindowController.hpp"

#include <functional>
#include <memory>
#include <vector>

class TagEditor;

/// The online catalogue search sheet as the editor window opens it: seeded from the movie titles of the editors, it
/// queues the edition of the chosen result into them once the user applied it (1). The catalogue search registers
/// its maker; until then the window's catalogue command stays disabled.
class DownloadInfoSheet : public WindowController {
public:
    using Factory = std::function<std::shared_ptr<DownloadInfoSheet>()>;

    /// Registers (none: unregisters) the maker of the sheet.
    static void registerFactory(Factory factory);
    static bool isRegistered();
    /// A new sheet; none while no maker is registered.
    static std::shared_ptr<DownloadInfoSheet> make();

    /// Seeds the search from the editors' movie title tags; the window is loaded first.
    virtual void setupInitialSearchTitle(const std::vector<std::shared_ptr<TagEditor>>& editors) = 0;
    /// Queues the edition that writes the chosen values into the editors.
    virtual void performEdition(const std::vector<std::shared_ptr<TagEditor>>& editors) = 0;
};
