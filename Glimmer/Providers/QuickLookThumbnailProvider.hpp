#pragma once

#include "Glimmer/QuickLook/QLFileThumbnailRequest.hpp"
#include "Glimmer/QuickLook/QLThumbnailReply.hpp"

#include <functional>
#include <optional>

/// Answers thumbnail requests with the first renderer's reply (raw, then image), or an error when neither can size
/// the file.
class QuickLookThumbnailProvider {
public:
    /// unsupportedFileFormat: no renderer takes the file.
    enum class GenerationError { unsupportedFileFormat };
    using CompletionHandler =
        std::function<void(std::optional<QLThumbnailReply> reply, std::optional<GenerationError> error)>;

    /// Calls the handler exactly once, before returning.
    void provideThumbnail(const QLFileThumbnailRequest& request, const CompletionHandler& handler) const;
};
