/*
 * Takes the first reply the ordered renderers give to a thumbnail request and hands it, or an
 * error, to the handler synchronously.
 */
#include "Glimmer/Providers/QuickLookThumbnailProvider.hpp"

#include "Glimmer/Providers/QuickLookRenderers.hpp"
#include "Lumora/Kestrel/Core/CompactFirst.hpp"

void QuickLookThumbnailProvider::provideThumbnail(const QLFileThumbnailRequest& request,
                                                  const CompletionHandler& handler) const {
    // The renderers die with this statement while the reply lives on, so its routine must not
    // refer to them.
    auto reply = compactFirst(makeQuickLookRenderers(),
                              [&](const auto& renderer) { return renderer->makeThumbnailReply(request); });
    if (reply)
        handler(std::move(reply), std::nullopt);
    else
        handler(std::nullopt, GenerationError::unsupportedFileFormat);
}
