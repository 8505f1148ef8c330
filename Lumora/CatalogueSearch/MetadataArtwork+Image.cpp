/*
 * Fetches artwork images by blocking GET requests; both loaders go through one download function
 * that turns each kind of failure into no image, so callers cannot tell the causes apart.
 */
#include "Lumora/CatalogueSearch/MetadataArtwork+Image.hpp"

#include "Lumora/Kestrel/Core/KestrelImage.hpp"
#include "Platform/HttpClient.hpp"

std::optional<QImage> loadImage(const platform::MetadataArtwork& artwork) {
    // The fallback is requested after the first download has failed, so one call can wait for two
    // requests in turn.
    if (auto image = downloadImage(artwork.url))
        return image;
    return downloadImage(artwork.fallbackURL);
}

std::optional<QImage> loadThumb(const platform::MetadataArtwork& artwork) {
    return downloadImage(artwork.thumbURL);
}

std::optional<QImage> downloadImage(const std::optional<std::string>& url) {
    if (!url || url->empty())
        return std::nullopt;
    platform::HttpRequest request;
    request.url = *url;
    request.maximumResponseBytes = maximumImageBytes;
    const auto answer = platform::HttpClient().send(request);
    const auto* response = std::get_if<platform::HttpResponse>(&answer);
    if (!response || response->status != 200)
        return std::nullopt;
    return KestrelImage::image(response->body);
}
