/*
 * Builds LibRaw bitmap structures by hand, filling interleaved samples from a callback, and hands
 * them out in a pointer that releases them with free to match calloc.
 */
#include "Develin/Fixtures/ProcessedImageFixture.hpp"

#include <cstdlib>
#include <cstring>
#include <new>

namespace develintest {

void FreeProcessedImage::operator()(libraw_processed_image_t* image) const {
    std::free(image);
}

ProcessedImageBuffer
processedImage(std::uint16_t width, std::uint16_t height, std::uint16_t colors, std::uint16_t bits,
               const std::function<std::uint16_t(std::uint16_t, std::uint16_t, std::uint16_t)>& sample,
               std::size_t missing) {
    // Only 8 and 16 bits fit this layout: any depth other than 8 is written as two bytes below.
    const std::size_t size = std::size_t{width} * height * colors * (bits / 8);
    ProcessedImageBuffer image(
        static_cast<libraw_processed_image_t*>(std::calloc(1, sizeof(libraw_processed_image_t) + size)));
    if (!image)
        throw std::bad_alloc();
    image->type = LIBRAW_IMAGE_BITMAP;
    image->width = width;
    image->height = height;
    image->colors = colors;
    image->bits = bits;
    // Only the declared count shrinks; the allocation still holds every sample, so the loop below
    // stays within it.
    image->data_size = static_cast<unsigned>(size - missing);
    unsigned char* out = image->data;
    for (std::uint16_t y = 0; y < height; ++y)
        for (std::uint16_t x = 0; x < width; ++x)
            for (std::uint16_t c = 0; c < colors; ++c) {
                const std::uint16_t value = sample(x, y, c);
                if (bits == 8) {
                    *out++ = static_cast<unsigned char>(value);
                } else {
                    std::memcpy(out, &value, 2);
                    out += 2;
                }
            }
    return image;
}

// For x = 200 and y = 100 the third channel is 300 & 255 = 44.
std::uint16_t positional(std::uint16_t x, std::uint16_t y, std::uint16_t channel) {
    return static_cast<std::uint16_t>((channel == 0 ? x : channel == 1 ? y : x + y) & 0xff);
}

} // namespace develintest
