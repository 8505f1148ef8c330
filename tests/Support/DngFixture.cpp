/*
 * Builds small TIFF-based raw files in memory. Each directory is filled as a TiffDirectory,
 * holding its tags and its image bytes, and writeTiff turns the list into the bytes of a file. The
 * DNG path puts the mosaic directory first and adds a thumbnail directory when one is asked for,
 * while the NEF path wraps bytes from the caller in a single directory. The tags that describe the
 * samples and the loop that writes them have to agree, so change them together.
 */
#include "Support/DngFixture.hpp"

#include "Support/Fixtures.hpp"
#include "Support/TiffWriter.hpp"

namespace testsupport {
namespace {

enum : std::uint16_t {
    tagNewSubfileType = 254,
    tagImageWidth = 256,
    tagImageLength = 257,
    tagBitsPerSample = 258,
    tagCompression = 259,
    tagPhotometric = 262,
    tagMake = 271,
    tagModel = 272,
    tagOrientation = 274,
    tagSamplesPerPixel = 277,
    tagRowsPerStrip = 278,
    tagPlanarConfiguration = 284,
    tagCfaRepeatPatternDim = 33421,
    tagCfaPattern = 33422,
    tagDngVersion = 50706,
    tagDngBackwardVersion = 50707,
    tagUniqueCameraModel = 50708,
    tagWhiteLevel = 50717,
    tagColorMatrix1 = 50721,
    tagAsShotNeutral = 50728,
    tagCalibrationIlluminant1 = 50778,
};

// The gradients stay under this level: 200 + 3600 * x / width is below 3800 for x < width, so no
// sample clips.
constexpr std::uint16_t whiteLevel = 4095;

// Writes the low byte first whatever the host's byte order: 4095 becomes FF 0F.
void put16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>(value >> 8);
}

TiffDirectory mosaic(const DngFixture& fixture) {
    TiffDirectory raw;
    raw.longs(tagNewSubfileType, {0});
    raw.longs(tagImageWidth, {fixture.width});
    raw.longs(tagImageLength, {fixture.height});
    raw.shorts(tagBitsPerSample, {16});
    raw.shorts(tagCompression, {fixture.compression});
    raw.shorts(tagPhotometric, {static_cast<std::uint16_t>(fixture.monochrome ? 34892 : 32803)});
    raw.ascii(tagMake, "Lumora");
    raw.ascii(tagModel, "Test Mosaic");
    raw.shorts(tagOrientation, {fixture.orientation});
    raw.shorts(tagSamplesPerPixel, {1});
    // The tile or strip tags only say how the data is laid out; the bytes go into raw.strip either
    // way.
    if (fixture.tiled)
        raw.tile.emplace(fixture.width, fixture.height);
    else
        raw.longs(tagRowsPerStrip, {fixture.height});
    raw.shorts(tagPlanarConfiguration, {1});
    if (!fixture.monochrome) {
        raw.shorts(tagCfaRepeatPatternDim, {2, 2});
        // Red and green on even rows, green and blue on odd ones, which the sample loop below
        // follows.
        raw.bytes(tagCfaPattern, {0, 1, 1, 2});
    }
    raw.bytes(tagDngVersion, {1, 4, 0, 0});
    raw.bytes(tagDngBackwardVersion, {1, 1, 0, 0});
    raw.ascii(tagUniqueCameraModel, "Lumora Test Mosaic");
    raw.longs(tagWhiteLevel, {whiteLevel});
    if (!fixture.monochrome) {
        // The nine fractions are the identity matrix, row by row.
        raw.signedRationals(tagColorMatrix1, {{1, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 1}});
        raw.shorts(tagCalibrationIlluminant1, {21});
        raw.rationals(tagAsShotNeutral, {{1, 1}, {1, 1}, {1, 1}});
    }

    // Given data goes in as it is, so writtenRows no longer counts and the caller must supply
    // bytes that suit the compression code.
    if (!fixture.storedData.empty()) {
        raw.strip = fixture.storedData;
        return raw;
    }
    // Fewer rows shorten the data while the length tag keeps the full height: at 64 × 48, ten rows
    // store 1280 bytes instead of 6144.
    const std::uint32_t rows = fixture.writtenRows ? fixture.writtenRows : fixture.height;
    raw.strip.reserve(static_cast<std::size_t>(fixture.width) * rows * 2);
    for (std::uint32_t y = 0; y < rows; ++y)
        for (std::uint32_t x = 0; x < fixture.width; ++x) {
            const bool evenRow = y % 2 == 0;
            const bool evenColumn = x % 2 == 0;
            // Green sites keep 4095 / 3 = 1365; red ones grow from left to right and blue ones
            // from top to bottom. At width 64, x = 32 gives 200 + 1800 = 2000.
            std::uint32_t value = whiteLevel / 3;
            if (fixture.monochrome || (evenRow && evenColumn))
                value = 200 + 3600 * x / fixture.width;
            else if (!evenRow && !evenColumn)
                value = 200 + 3600 * y / fixture.height;
            put16(raw.strip, static_cast<std::uint16_t>(value));
        }
    return raw;
}

TiffDirectory thumbnail(const DngFixture& fixture) {
    TiffDirectory thumb;
    const bool jpeg = fixture.thumbnail == DngFixture::Thumbnail::jpeg;
    // 1 marks a reduced-size picture, against the 0 of the mosaic's directory.
    thumb.longs(tagNewSubfileType, {1});
    thumb.longs(tagImageWidth, {fixture.thumbnailWidth});
    thumb.longs(tagImageLength, {fixture.thumbnailHeight});
    thumb.shorts(tagBitsPerSample, {8, 8, 8});
    thumb.shorts(tagCompression, {static_cast<std::uint16_t>(jpeg ? 7 : 1)});
    thumb.shorts(tagPhotometric, {static_cast<std::uint16_t>(jpeg ? 6 : 2)});
    thumb.shorts(tagSamplesPerPixel, {3});
    thumb.longs(tagRowsPerStrip, {fixture.thumbnailHeight});
    thumb.shorts(tagPlanarConfiguration, {1});
    if (jpeg) {
        thumb.strip = fixture.jpegThumbnail;
    } else {
        const auto pixels =
            quadrants(static_cast<int>(fixture.thumbnailWidth), static_cast<int>(fixture.thumbnailHeight));
        thumb.strip.assign(pixels.begin(), pixels.end());
    }
    return thumb;
}

} // namespace

std::string makeNikonRaw(const std::string& data, std::size_t padding) {
    TiffDirectory raw;
    raw.longs(tagNewSubfileType, {0});
    raw.longs(tagImageWidth, {3040});
    raw.longs(tagImageLength, {2014});
    raw.shorts(tagBitsPerSample, {12});
    raw.shorts(tagCompression, {34713});
    raw.shorts(tagPhotometric, {32803});
    raw.ascii(tagMake, "NIKON CORPORATION");
    raw.ascii(tagModel, "NIKON D70");
    raw.shorts(tagSamplesPerPixel, {1});
    raw.longs(tagRowsPerStrip, {2014});
    raw.shorts(tagCfaRepeatPatternDim, {2, 2});
    raw.bytes(tagCfaPattern, {0, 1, 1, 2});
    raw.strip = data;
    // The padding comes after the finished TIFF, so it shifts no offset inside it.
    return writeTiff({raw}) + std::string(padding, '\0');
}

std::string makeDng(const DngFixture& fixture) {
    std::vector<TiffDirectory> directories{mosaic(fixture)};
    if (fixture.thumbnail != DngFixture::Thumbnail::none)
        directories.push_back(thumbnail(fixture));
    return writeTiff(directories, fixture.thumbnailBytesFirst ? TiffDataPlacement::reversedAtEnd
                                                              : TiffDataPlacement::afterEachDirectory);
}

} // namespace testsupport
