/*
 * Fills an RGB buffer row by row with three gradients plus pseudo-random grain, encodes it as a
 * JPEG and writes it to the given path. The noise starts from a constant, so equal dimensions give
 * the same pixels on each run.
 */
#include "CorpusImage.hpp"

#include "Develin/Fixtures/JpegFixture.hpp"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace bench {

void writeCorpusImage(const std::filesystem::path& path, int width, int height) {
    // Gradients under a little noise: about as costly to read and compress as a photograph.
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            // The top two of 32 bits remain, so grain is 0 to 3; the mask below wraps a sum such
            // as 256 to 0.
            const int grain = static_cast<int>(noise >> 30);
            rgb.push_back(static_cast<std::uint8_t>((x * 255 / width + grain) & 0xff));
            rgb.push_back(static_cast<std::uint8_t>((y * 255 / height + grain) & 0xff));
            rgb.push_back(static_cast<std::uint8_t>(((x + y) * 127 / (width + height) + 64 + grain) & 0xff));
        }
    std::ofstream out(path, std::ios::binary);
    out << develintest::encodeJpeg(width, height, rgb);
    // A failed open leaves the stream in error too, so this check covers it.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace bench
