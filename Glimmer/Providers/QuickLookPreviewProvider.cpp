/*
 * Offers the request to the renderers in their fixed order and passes the first reply, or an
 * error, to the handler within the same call.
 */
#include "Glimmer/Providers/QuickLookPreviewProvider.hpp"

#include "Glimmer/Providers/QuickLookRenderers.hpp"
#include "Lumora/Kestrel/Core/CompactFirst.hpp"

void QuickLookPreviewProvider::providePreview(const QLFilePreviewRequest& request,
                                              const CompletionHandler& handler) const {
    // The renderers are temporaries destroyed at the end of this statement, so a reply's drawing
    // routine must own what it draws.
    auto reply = compactFirst(makeQuickLookRenderers(),
                              [&](const auto& renderer) { return renderer->makePreviewReply(request); });
    if (reply)
        handler(std::move(reply), std::nullopt);
    else
        handler(std::nullopt, GenerationError::unsupportedFileFormat);
}
