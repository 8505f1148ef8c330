/*
 * Builds small TIFF pictures through the TIFF writer and lists, through exiftool, the tags that
 * say how a picture is stored, so that a test can compare the listing before and after an edit.
 */
#include "Support/TiffPictures.hpp"

#include "Support/Command.hpp"

#include <vector>

namespace testsupport {

// The strip is left empty for the caller to fill with data that fits the compression; until then
// writeTiff adds no strip tags. Three samples give tag 258 the values 8, 8, 8.
TiffDirectory tiffPicture(std::uint32_t width, std::uint32_t height, std::uint16_t samples, std::uint16_t compression,
                          std::uint16_t photometric) {
    TiffDirectory image;
    image.longs(256, {width});
    image.longs(257, {height});
    image.shorts(258, std::vector<std::uint16_t>(samples, 8));
    image.shorts(259, {compression});
    image.shorts(262, {photometric});
    image.shorts(277, {samples});
    image.longs(278, {height});
    return image;
}

std::string packBitsTiff() {
    auto image = tiffPicture(160, 120, 1, 32773, 1);
    for (int row = 0; row < 120; ++row)
        for (int start = 0; start < 160; start += 80) {
            // A PackBits header n from 0 to 127 announces n + 1 literal bytes, so 79 stands for
            // 80. One run holds at most 128, hence two for a row of 160. A row takes 162 bytes and
            // the strip 19440.
            image.strip += static_cast<char>(79);
            for (int column = start; column < start + 80; ++column)
                image.strip += static_cast<char>((row + column) & 0xff);
        }
    return writeTiff({image});
}

std::string pictureLayout(const std::filesystem::path& file) {
    // StripOffsets is not asked for, so a strip that merely moved in the file gives the same text.
    return exiftool({"-s", "-n", "-IFD0:ImageWidth", "-IFD0:ImageHeight", "-IFD0:Compression", "-IFD0:BitsPerSample",
                     "-IFD0:SamplesPerPixel", "-IFD0:PhotometricInterpretation", "-IFD0:RowsPerStrip",
                     "-IFD0:StripByteCounts", "-IFD0:PlanarConfiguration", "-IFD0:ExtraSamples", file.string()});
}

} // namespace testsupport
