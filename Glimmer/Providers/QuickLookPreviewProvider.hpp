#pragma once

#include "Glimmer/QuickLook/QLFilePreviewRequest.hpp"
#include "Glimmer/QuickLook/QLPreviewReply.hpp"

#include <functional>
#include <optional>

/// Answers preview requests with the first renderer's reply (raw, then image), or an error when neither can size
/// the file.
class QuickLookPreviewProvider {
public:
    /// unsupportedFileFormat: no renderer takes the file.
    enum class GenerationError { unsupportedFileFormat };
    using CompletionHandler =
        std::function<void(std::optional<QLPreviewReply> reply, std::optional<GenerationError> error)>;

    /// Calls the handler exactly once, before returning.
    void providePreview(const QLFilePreviewRequest& request, const CompletionHandler& handler) const;
};
