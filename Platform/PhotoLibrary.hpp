#pragma once

#include "Platform/PhotoAsset.hpp"
#include "Platform/PhotoAssetCollection.hpp"
#include "Platform/PhotoContentEditingInput.hpp"
#include "Platform/PhotoFetchOptions.hpp"
#include "Platform/PhotoFetchResult.hpp"
#include "Platform/PhotoLibraryChange.hpp"
#include "Platform/PhotoLibraryChangeObserver.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

enum class PhotoAccessLevel { addOnly, readWrite };
enum class PhotoAuthorizationStatus { notDetermined, restricted, denied, authorized, limited };

/// A failure of a photo library; the message says what failed.
class PhotoLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The user's photo library: its permissions, its items and the changes that add and delete them. Every call may
/// block and never runs on the main thread; answers come to handlers on a thread of the library's own. The shared
/// library is unavailable unless a program or test installs another one.
class PhotoLibrary {
public:
    virtual ~PhotoLibrary() = default;

    static std::shared_ptr<PhotoLibrary> shared();
    /// Makes `library` the shared one (none: the unavailable library) and gives back the previous one.
    static std::shared_ptr<PhotoLibrary> installShared(std::shared_ptr<PhotoLibrary> library);

    virtual PhotoAuthorizationStatus authorizationStatus(PhotoAccessLevel level) const = 0;
    /// Asks the user for the level; the answer reaches the handler later.
    virtual void requestAuthorization(PhotoAccessLevel level,
                                      std::function<void(PhotoAuthorizationStatus)> handler) = 0;

    /// Runs the block, which gathers requests into the change, then applies them all or none; returns once they
    /// are applied. Throws PhotoLibraryError when the change fails (nothing is applied then); what the block
    /// throws is passed on and nothing is applied.
    virtual void performChangesAndWait(const std::function<void(PhotoLibraryChange&)>& block) = 0;

    /// The items of the identifiers, in the given order; unknown identifiers are absent, hidden items are left out
    /// unless asked for.
    virtual std::vector<std::shared_ptr<const PhotoAsset>> fetchAssets(const std::vector<std::string>& localIdentifiers,
                                                                       bool includeHiddenAssets) const = 0;

    /// The albums of the type and subtype (`any`: every subtype), in the library's order.
    virtual std::vector<PhotoAssetCollection> fetchAssetCollections(PhotoAssetCollectionType type,
                                                                    PhotoAssetCollectionSubtype subtype) const = 0;
    /// The items of the whole library, or of one album, that the options keep, in their order.
    virtual PhotoFetchResult fetchAssets(const PhotoFetchOptions& options) const = 0;
    virtual PhotoFetchResult fetchAssets(const PhotoAssetCollection& collection,
                                         const PhotoFetchOptions& options) const = 0;

    /// The observer, held weakly, receives every later change on the library's thread until it is unregistered or
    /// gone.
    virtual void registerChangeObserver(const std::shared_ptr<PhotoLibraryChangeObserver>& observer) = 0;
    /// Once this returns, the observer receives no change any more (unless one is being delivered on the
    /// library's thread, which is where an observer must not call it from).
    virtual void unregisterChangeObserver(const PhotoLibraryChangeObserver* observer) = 0;

    /// Asks for what editing the item needs; the answer (none when the item is gone) reaches the handler later.
    virtual void requestContentEditingInput(const std::shared_ptr<const PhotoAsset>& asset, bool networkAccessAllowed,
                                            std::function<void(std::optional<PhotoContentEditingInput>)> handler) = 0;
};

} // namespace platform
