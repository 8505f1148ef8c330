#include "Glimmer/Providers/QuickLookThumbnailProvider.hpp"

#include "Glimmer/Providers/QuickLookRenderers.hpp"
#include "Glimmer/Renderers/RendererDecoding.hpp"
#include "Lumora/Kestrel/Core/CompactFirst.hpp"

void QuickLookThumbnailProvider::provideThumbnail(const QLFileThumbnailRequest& request,
                                                  const CompletionHandler& handler) const {
    std::optional<QLThumbnailReply> reply;
    try {
        reply = compactFirst(makeQuickLookRenderers(),
                             [&](const auto& renderer) { return renderer->makeThumbnailReply(request); });
    } catch (const RendererDecoding::TimedOut&) {
        handler(std::nullopt, GenerationError::timedOut);
        return;
    }
    if (reply)
        handler(std::move(reply), std::nullopt);
    else
        handler(std::nullopt, GenerationError::unsupportedFileFormat);
}
