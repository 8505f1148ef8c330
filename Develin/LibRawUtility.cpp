/*
 * Opens raw data with LibRaw and converts what it produces into RGBBitmap. Full images and
 * previews share developedImage, the two thumbnail methods share embeddedThumbnail, and LibRaw's
 * bitmaps all pass through createPreviewFromLibRawImage, which samples and narrows them to 8-bit
 * RGB. Each call builds its own processor, so calls share no state here. Failures reported by a
 * step, and standard exceptions caught by guarded, end as an empty result or a zero size.
 */
#include "Develin/LibRawUtility.hpp"

#include "Develin/Internal/ExifOrientation.hpp"
#include "Develin/Internal/JpegDecoder.hpp"
#include "Develin/Internal/LibRawProcessor.hpp"
#include "Platform/ConcurrentLoop.hpp"

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>

using develin::decodeJpeg;
using develin::LibRawProcessor;
using develin::ProcessedImage;

namespace {

// The bit of LibRaw's flip that exchanges width and height; set in the values 4 to 7.
constexpr unsigned flipQuarterTurn = 4;
constexpr std::size_t pixelsPerBand = std::size_t{1} << 18;

/// Runs `body(begin, end)` over consecutive bands of the rows [0, rows), spread over the cores when the work is
/// large enough to pay for the threads; returns when every band is done.
template <typename Body> void forEachRowBand(std::size_t rows, std::size_t pixelsPerRow, const Body& body) {
    // No rows would give no bands, and the division below would be by zero.
    if (rows == 0)
        return;
    // One band per 262144 pixels, at least one, capped by the loop width and the rows: 4000 rows
    // of 6000 pixels ask for 91 bands, and a loop width of 8 leaves 8 of 500 rows.
    const std::size_t bands =
        std::min({std::max<std::size_t>(rows * pixelsPerRow / pixelsPerBand, 1), platform::defaultLoopWidth(), rows});
    // Rounded up so that no row is left over. Trailing bands can then be empty, with begin past
    // end: 5 rows in 4 bands give 2 per band, and the last gets (6, 5). A body must treat that as
    // no rows, as a `y < end` loop does.
    const std::size_t rowsPerBand = (rows + bands - 1) / bands;
    platform::parallelFor(
        bands, bands, [&](std::size_t band) { body(band * rowsPerBand, std::min(rows, (band + 1) * rowsPerBand)); });
}

/// Develops the opened file; the processed image, or nothing when a step fails.
ProcessedImage develop(const LibRawProcessor& processor) {
    // The order matters: LibRaw processes only what it has unpacked, and the short circuit stops
    // at the first failure. Truncation is asked about after both steps have run.
    if (!processor.holdsImageData() || processor->unpack() != LIBRAW_SUCCESS ||
        processor->dcraw_process() != LIBRAW_SUCCESS || processor.truncated())
        return nullptr;
    int status = LIBRAW_SUCCESS;
    ProcessedImage image(processor->dcraw_make_mem_image(&status));
    if (status != LIBRAW_SUCCESS || !image)
        return nullptr;
    return image;
}

std::optional<RGBBitmap> developedImage(std::string_view data, bool halfSize, unsigned skip) {
    LibRawProcessor processor;
    // Set before open, because the sizes read below must already show whether LibRaw halves this
    // image.
    processor.params().half_size = halfSize ? 1 : 0;
    if (processor.open(data) != LIBRAW_SUCCESS)
        return std::nullopt;
    // LibRaw halves only colour mosaics; a linear or monochrome image comes back whole and is halved by sampling.
    const libraw_image_sizes_t& sizes = processor->imgdata.sizes;
    // When the working size is not smaller than the full one, LibRaw did not halve, so the
    // sampling step doubles to keep the promised reduction: a skip of 2 becomes 4, and 0 or 1
    // becomes 2. Very large skips saturate, as doubling would wrap; they later leave no pixels and
    // so no result.
    if (halfSize && sizes.iwidth >= sizes.width && sizes.iheight >= sizes.height)
        skip = skip > std::numeric_limits<unsigned>::max() / 2 ? std::numeric_limits<unsigned>::max()
                                                               : std::max(skip, 1u) * 2;
    const ProcessedImage image = develop(processor);
    if (!image)
        return std::nullopt;
    // A skip of 0 takes the unsampled path here, since createPreviewFromLibRawImage refuses it.
    return skip > 1 ? LibRawUtility::createPreviewFromLibRawImage(*image, skip)
                    : LibRawUtility::createImageFromLibRawImage(*image);
}

/// LibRaw's flip of an image as the orientation code that turns it the same way.
std::uint16_t orientationOfFlip(int flip) {
    // Indexed by flip, whose bits mirror left to right (1), mirror top to bottom (2) and exchange
    // the axes (4). Flip 3 is both mirrors, a half turn, hence code 3; flip 5 becomes 8 and flip 6
    // stays 6.
    static constexpr std::uint16_t orientations[] = {1, 2, 4, 3, 5, 8, 6, 7};
    return flip >= 0 && flip < 8 ? orientations[flip] : 1;
}

/// The thumbnail the file holds, a JPEG one decoded at full size; turned as stored (by the JPEG's own orientation)
/// or as developed (by the file's).
std::optional<RGBBitmap> embeddedThumbnail(std::string_view data, bool asDeveloped) {
    LibRawProcessor processor;
    if (processor.open(data) != LIBRAW_SUCCESS || !processor.thumbnailInsideData() ||
        processor->unpack_thumb() != LIBRAW_SUCCESS || processor.truncated())
        return std::nullopt;
    const libraw_thumbnail_t& thumbnail = processor->imgdata.thumbnail;
    std::optional<RGBBitmap> stored;
    if (thumbnail.tformat == LIBRAW_THUMBNAIL_JPEG) {
        if (!thumbnail.thumb)
            return std::nullopt;
        // Passing asDeveloped on keeps the two orientations from being combined: either the JPEG's
        // own is applied, or the file's flip at the end.
        stored =
            develin::decodeJpeg(reinterpret_cast<const std::uint8_t*>(thumbnail.thumb), thumbnail.tlength, asDeveloped);
    } else {
        int status = LIBRAW_SUCCESS;
        const ProcessedImage image(processor->dcraw_make_mem_thumb(&status));
        if (status != LIBRAW_SUCCESS || !image)
            return std::nullopt;
        stored = LibRawUtility::createImageFromLibRawImage(*image);
    }
    // A thumbnail that is not a JPEG has no orientation of its own, so without asDeveloped it is
    // returned as LibRaw gives it.
    if (!stored || !asDeveloped)
        return stored;
    return develin::orientedBitmap(*stored, orientationOfFlip(processor->imgdata.sizes.flip));
}

/// Runs one of the public methods, turning a failed allocation or thread start into the absence of a result.
template <typename Result, typename Body> Result guarded(Result failure, Body body) {
    // Local objects of the body are destroyed while the exception unwinds. Only std::exception and
    // its descendants are caught; anything else passes through.
    try {
        return body();
    } catch (const std::exception&) {
        return failure;
    }
}

} // namespace

std::optional<RGBBitmap> LibRawUtility::imageFromData(std::string_view data) {
    // The result type is spelled out because std::nullopt alone would deduce the wrong one.
    return guarded<std::optional<RGBBitmap>>(std::nullopt, [&] { return developedImage(data, false, 1); });
}

std::optional<RGBBitmap> LibRawUtility::previewImageFromData(std::string_view data, unsigned skip) {
    return guarded<std::optional<RGBBitmap>>(std::nullopt, [&] { return developedImage(data, true, skip); });
}

std::optional<RGBBitmap> LibRawUtility::preview2FromData(std::string_view data) {
    // The reduction is LibRaw's half size times the skip, so skips of 1, 2 and 4 give a half, a
    // quarter and an eighth: 6000 pixels across become 3000, 1500 and 750.
    return previewImageFromData(data, 1);
}

std::optional<RGBBitmap> LibRawUtility::preview4FromData(std::string_view data) {
    return previewImageFromData(data, 2);
}

std::optional<RGBBitmap> LibRawUtility::preview8FromData(std::string_view data) {
    return previewImageFromData(data, 4);
}

std::optional<RGBBitmap> LibRawUtility::embeddedThumbFromData(std::string_view data) {
    return guarded<std::optional<RGBBitmap>>(std::nullopt, [&] { return embeddedThumbnail(data, false); });
}

std::optional<RGBBitmap> LibRawUtility::embeddedPreviewFromData(std::string_view data) {
    return guarded<std::optional<RGBBitmap>>(std::nullopt, [&] { return embeddedThumbnail(data, true); });
}

PixelSize LibRawUtility::imageDimensionFromData(std::string_view data) {
    return guarded(PixelSize{}, [&] {
        LibRawProcessor processor;
        // Keeps iwidth and iheight at full size; with halving on they could be the reduced ones.
        processor.params().half_size = 0;
        if (processor.open(data) != LIBRAW_SUCCESS)
            return PixelSize{};
        const libraw_image_sizes_t& sizes = processor->imgdata.sizes;
        const double width = sizes.iwidth;
        const double height = sizes.iheight;
        // A file of 6000 × 4000 with flip 6 is reported as 4000 × 6000.
        return (static_cast<unsigned>(sizes.flip) & flipQuarterTurn) ? PixelSize{height, width}
                                                                     : PixelSize{width, height};
    });
}

std::optional<RGBBitmap> LibRawUtility::createImageFromLibRawImage(const libraw_processed_image_t& image) {
    return createPreviewFromLibRawImage(image, 1);
}

std::optional<RGBBitmap> LibRawUtility::createPreviewFromLibRawImage(const libraw_processed_image_t& image,
                                                                     unsigned skip) {
    // A skip of 0 would divide by zero below; other sample counts or depths would break the byte
    // arithmetic.
    if (skip == 0 || image.type != LIBRAW_IMAGE_BITMAP || (image.colors != 1 && image.colors != 3) ||
        (image.bits != 8 && image.bits != 16))
        return std::nullopt;
    const std::size_t sampleBytes = image.bits / 8;
    const std::size_t pixelBytes = image.colors * sampleBytes;
    // Rows are taken as packed without padding. At 6000 × 4000 with three 16-bit samples, a row is
    // 36000 bytes and the image must hold 144000000; the check protects every read in the loops.
    const std::size_t sourceStride = image.width * pixelBytes;
    if (sourceStride * image.height > image.data_size)
        return std::nullopt;

    return guarded<std::optional<RGBBitmap>>(std::nullopt, [&]() -> std::optional<RGBBitmap> {
        RGBBitmap bitmap;
        // The division drops leftover columns and rows, which keeps sampling inside the source: 10
        // pixels at skip 4 give 2, taken from 0 and 4. A skip beyond either side leaves nothing to
        // return.
        bitmap.width = image.width / skip;
        bitmap.height = image.height / skip;
        if (bitmap.width == 0 || bitmap.height == 0)
            return std::nullopt;
        bitmap.stride = std::size_t{bitmap.width} * 3;
        bitmap.pixels.resize(bitmap.stride * bitmap.height);
        // A step of 0 reads the single grey sample three times, giving equal red, green and blue.
        const std::size_t channelStep = image.colors == 1 ? 0 : sampleBytes;
        // Bands write separate rows of the target and only read the source, so they need no lock.
        forEachRowBand(bitmap.height, bitmap.width, [&](std::size_t begin, std::size_t end) {
            for (std::size_t y = begin; y < end; ++y) {
                const unsigned char* source = image.data + y * skip * sourceStride;
                std::uint8_t* target = bitmap.pixels.data() + y * bitmap.stride;
                for (std::size_t x = 0; x < bitmap.width; ++x, source += skip * pixelBytes, target += 3)
                    for (std::size_t channel = 0; channel < 3; ++channel) {
                        const unsigned char* sample = source + channel * channelStep;
                        if (sampleBytes == 1) {
                            target[channel] = *sample;
                        } else {
                            // Copied bytewise because the sample's address need not be aligned for
                            // 16 bits. The value is in the machine's byte order, and its high byte
                            // is kept: 0x80FF becomes 0x80.
                            std::uint16_t wide = 0;
                            std::memcpy(&wide, sample, sizeof wide);
                            target[channel] = static_cast<std::uint8_t>(wide >> 8);
                        }
                    }
            }
        });
        return bitmap;
    });
}

std::optional<RGBBitmap> LibRawUtility::createImageFromJpegThumb(const libraw_thumbnail_t& thumbnail) {
    // The descriptor must already have been filled by unpacking; without its bytes there is
    // nothing to decode.
    if (thumbnail.tformat != LIBRAW_THUMBNAIL_JPEG || !thumbnail.thumb)
        return std::nullopt;
    return guarded<std::optional<RGBBitmap>>(std::nullopt, [&] {
        return decodeJpeg(reinterpret_cast<const std::uint8_t*>(thumbnail.thumb), thumbnail.tlength);
    });
}
