#pragma once

#include "Platform/PhotoAsset.hpp"
#include "Platform/PhotoFetchOptions.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The items one fetch found, in its order, with the question it answered so that a library change can tell what
/// the same fetch finds afterwards. Immutable; copies share the items.
class PhotoFetchResult {
public:
    using Assets = std::vector<std::shared_ptr<const PhotoAsset>>;

    PhotoFetchResult() = default;
    /// `collectionIdentifier`: the album fetched; none for the whole library.
    PhotoFetchResult(std::optional<std::string> collectionIdentifier, PhotoFetchOptions options, Assets assets)
        : collectionIdentifier_(std::move(collectionIdentifier))
        , options_(options)
        , assets_(std::make_shared<const Assets>(std::move(assets))) {}

    std::size_t count() const { return assets_ ? assets_->size() : 0; }
    /// The item at the position; none outside the result.
    std::shared_ptr<const PhotoAsset> object(std::size_t index) const {
        return index < count() ? (*assets_)[index] : nullptr;
    }
    const Assets& objects() const {
        static const Assets none;
        return assets_ ? *assets_ : none;
    }

    const std::optional<std::string>& collectionIdentifier() const { return collectionIdentifier_; }
    const PhotoFetchOptions& options() const { return options_; }

private:
    std::optional<std::string> collectionIdentifier_;
    PhotoFetchOptions options_;
    std::shared_ptr<const Assets> assets_;
};

} // namespace platform
