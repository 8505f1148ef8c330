#pragma once

#include "Platform/PhotoAssetCreationRequest.hpp"
#include "Platform/PhotoLibraryChange.hpp"

#include <filesystem>
#include <memory>

/// Inside a change: a request to add the file as a photo when its extension names an image format, as a video
/// when it names a movie format, as the new version of `replaced` when given; none for any other kind or an
/// unknown extension.
platform::PhotoAssetCreationRequest*
creationRequestForAssetFromURL(platform::PhotoLibraryChange& change, const std::filesystem::path& url,
                               const std::shared_ptr<const platform::PhotoAsset>& replaced = nullptr);
