#include "Glimmer/Providers/QuickLookPreviewProvider.hpp"

#include "Glimmer/Providers/QuickLookRenderers.hpp"
#include "Glimmer/Renderers/RendererDecoding.hpp"
#include "Lumora/Kestrel/Core/CompactFirst.hpp"

void QuickLookPreviewProvider::providePreview(const QLFilePreviewRequest& request,
                                              const CompletionHandler& handler) const {
    std::optional<QLPreviewReply> reply;
    try {
        reply = compactFirst(makeQuickLookRenderers(),
                             [&](const auto& renderer) { return renderer->makePreviewReply(request); });
    } catch (const RendererDecoding::TimedOut&) {
        handler(std::nullopt, GenerationError::timedOut);
        return;
    }
    if (reply)
        handler(std::move(reply), std::nullopt);
    else
        handler(std::nullopt, GenerationError::unsupportedFileFormat);
}
