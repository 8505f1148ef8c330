#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"

#include <functional>
#include <memory>
#include <vector>

/// The photo library browser as the editor window opens it: once the user chose (1), `sources()` holds the chosen
/// items. The browser registers its maker; until then Open from Photos says that the library is not available.
class OpenPhotosSheet : public WindowController {
public:
    using Factory = std::function<std::shared_ptr<OpenPhotosSheet>()>;

    /// Registers (none: unregisters) the maker of the sheet.
    static void registerFactory(Factory factory);
    static bool isRegistered();
    /// A new sheet; none while no maker is registered.
    static std::shared_ptr<OpenPhotosSheet> make();

    /// The chosen items, one per file found.
    virtual const std::vector<TagStorageSource>& sources() const = 0;
};
