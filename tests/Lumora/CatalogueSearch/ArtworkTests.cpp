/*
 * Serves small pictures and faulty answers from a loopback server and checks what loadImage,
 * loadThumb and downloadImage make of them. Pictures differ in size and colour, so a result tells
 * which address it came from, and the server's request count tells whether a fallback was tried or
 * an address refused unasked.
 */
#include "ImageBytes.hpp"

#include "Lumora/CatalogueSearch/MetadataArtwork+Image.hpp"
#include "Support/LoopbackHttpServer.hpp"

#include <gtest/gtest.h>

#include <QColor>

namespace {

using Server = testsupport::LoopbackHttpServer;
using platform::MetadataArtwork;

// The content type is image/png whatever the bytes and status are, so a refusal cannot come from
// the header.
Server::Response image(const std::string& bytes, int status = 200) {
    Server::Response response;
    response.status = status;
    response.headers.emplace_back("Content-Type", "image/png");
    response.body = bytes;
    return response;
}

// Serves a 20×10 red image at "/image.png", a 4×4 blue one at "/thumb.png", other answers by path.
struct ArtworkServer {
    Server server;
    ArtworkServer() {
        server.setHandler([](const Server::Request& request) {
            if (request.path == "/image.png")
                return image(cataloguetest::imageBytes(20, 10, Qt::red));
            if (request.path == "/thumb.png")
                return image(cataloguetest::imageBytes(4, 4, Qt::blue));
            // A good picture under a status that means success but is not 200; only the status can
            // make it fail.
            if (request.path == "/accepted.png")
                return image(cataloguetest::imageBytes(4, 4, Qt::blue), 203);
            if (request.path == "/text.png")
                return image("not an image at all");
            if (request.path == "/huge.png") {
                // A valid picture followed by maximumImageBytes zeros, so the body passes the
                // limit by exactly the picture's length. The start would decode, so it is the size
                // that must reject it.
                auto response = image(cataloguetest::imageBytes(4, 4, Qt::blue) + std::string(maximumImageBytes, '\0'));
                response.unannounced = true;
                return response;
            }
            return image("", 404);
        });
    }
    std::string url(const std::string& path) const { return server.baseURL() + path; }
};

TEST(MetadataArtwork, LoadsTheImageElseItsFallback) {
    ArtworkServer world;
    // The addresses are, in order, the image, its thumbnail and the image's fallback.
    const MetadataArtwork artwork{world.url("/missing.png"), world.url("/thumb.png"), world.url("/image.png"),
                                  MetadataArtwork::Kind::poster};
    const auto loaded = loadImage(artwork);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->size(), QSize(20, 10));
    // One request for the missing image, answered 404, and one for the fallback.
    EXPECT_EQ(world.server.requests().size(), 2u);

    const auto thumb = loadThumb(artwork);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->size(), QSize(4, 4));
    EXPECT_EQ(QColor(thumb->pixel(0, 0)), QColor(Qt::blue));
}

TEST(MetadataArtwork, WithoutAFallbackAFailedImageIsOneRequest) {
    ArtworkServer world;
    const MetadataArtwork artwork{world.url("/missing.png"), world.url("/thumb.png"), std::nullopt,
                                  MetadataArtwork::Kind::backdrop};
    EXPECT_FALSE(loadImage(artwork));
    // The thumbnail address works, yet it does not stand in for the full image.
    EXPECT_EQ(world.server.requests().size(), 1u);
}

TEST(MetadataArtwork, ArtworksAreEqualByTheirAddress) {
    // The first two differ in thumbnail, fallback and kind but share the image address; the third
    // shares the first one's thumbnail and kind but not its image address.
    const MetadataArtwork a{"https://a.example/1.jpg", "https://a.example/t1.jpg", std::nullopt,
                            MetadataArtwork::Kind::poster};
    const MetadataArtwork b{"https://a.example/1.jpg", "https://a.example/t2.jpg", "https://b.example/1.jpg",
                            MetadataArtwork::Kind::season};
    const MetadataArtwork c{"https://a.example/2.jpg", a.thumbURL, std::nullopt, MetadataArtwork::Kind::poster};
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(DownloadImage, GivesAnImageOnlyForAWholeImageOfStatus200) {
    ArtworkServer world;
    EXPECT_TRUE(downloadImage(world.url("/image.png")));
    for (const char* path : {"/missing.png", "/accepted.png", "/text.png", "/huge.png"})
        EXPECT_FALSE(downloadImage(world.url(path))) << path;
    EXPECT_FALSE(downloadImage("file:///etc/hostname"));
    // One good path and four bad ones make five; the file address is refused without reaching the
    // server.
    EXPECT_EQ(world.server.requests().size(), 5u);

    // An absent address and an empty one are treated alike.
    EXPECT_FALSE(downloadImage(std::nullopt));
    EXPECT_FALSE(downloadImage(std::string()));
    EXPECT_EQ(world.server.connectionCount(), 5u) << "no address, no request";
}

} // namespace
