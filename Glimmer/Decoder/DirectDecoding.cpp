/*
 * Answers requests for JPEG data and for raw files without the image framework.
 * DirectDecoding::answer chooses by request kind and by the first bytes, jpegAnswer reads the
 * header, settles the size, checks the limits and only then decodes, and rawAnswer develops a
 * reduced picture through LibRawUtility. An empty optional means the request is not settled here
 * and may go to another decoder, while a tooLarge answer is final.
 */
#include "Glimmer/Decoder/DirectDecoding.hpp"

#include "Develin/LibRawUtility.hpp"
#include "Glimmer/Decoder/BitmapGeometry.hpp"
#include "Glimmer/Decoder/ExifOrientation.hpp"
#include "Platform/BitmapImage.hpp"

#include <algorithm>
#include <cmath>

namespace {

using platform::PictureAnswer;
using platform::PictureRequest;
using Kind = PictureRequest::Kind;

bool isJpeg(std::string_view bytes) {
    return bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF";
}

// Counts four bytes per pixel whatever the picture's real format. With 128 megabytes (134217728
// bytes), 8000 × 4000 needs 128000000 and fits, 8000 × 4200 does not. A negative limit counts as
// zero.
bool fitsAllocation(std::uint64_t width, std::uint64_t height, int allocationMegabytes) {
    return width * height * 4 <= std::uint64_t(std::max(allocationMegabytes, 0)) << 20;
}

PictureAnswer tooLarge(std::uint32_t width, std::uint32_t height) {
    PictureAnswer answer;
    answer.status = PictureAnswer::Status::tooLarge;
    answer.fullWidth = static_cast<int>(width);
    answer.fullHeight = static_cast<int>(height);
    return answer;
}

PictureAnswer pictureAnswer(const platform::BitmapImage& picture, PictureAnswer::Form form) {
    PictureAnswer answer;
    answer.status = PictureAnswer::Status::picture;
    answer.form = form;
    answer.format = picture.components == 1 ? PictureAnswer::Format::grey8 : PictureAnswer::Format::rgb888;
    answer.width = static_cast<int>(picture.width);
    answer.height = static_cast<int>(picture.height);
    // Rows are packed, so a line is exactly width × components bytes.
    answer.bytesPerLine = static_cast<int>(picture.width) * picture.components;
    answer.pixels.assign(picture.pixels.begin(), picture.pixels.end());
    return answer;
}

std::optional<PictureAnswer> jpegAnswer(const PictureRequest& request, std::string_view bytes) {
    const auto header = platform::BitmapImage::jpegHeader(bytes);
    // Zero sides are turned away here, before the covering case divides by the shorter one.
    if (!header || header->width == 0 || header->height == 0)
        return std::nullopt;
    if (PictureRequest::declaresTooMany(header->width, header->height))
        return tooLarge(header->width, header->height);
    const bool upright = request.kind == Kind::upright || request.kind == Kind::covering;
    // Code 1 makes the later call to oriented return the picture unturned.
    const int orientation = upright ? ExifOrientation::of(header->exif) : 1;
    std::uint32_t width = header->width;
    std::uint32_t height = header->height;
    if (request.kind == Kind::covering) {
        const std::uint32_t shorter = std::min(width, height);
        const std::uint32_t longer = std::max(width, height);
        // Here the requested size is for the shorter side, while fit limits the longer, so it is
        // scaled by their ratio: 6000 × 4000 covering 256 gives a limit of 384 and a picture of
        // 384 × 256. Rounding up keeps the shorter side from falling below the request.
        BitmapGeometry::fit(width, height,
                            static_cast<int>(std::ceil(static_cast<double>(request.size) * longer / shorter)));
    } else if (request.kind == Kind::reader || request.kind == Kind::upright) {
        // The limit is on the longer side, which is the same length before and after a quarter
        // turn, so the stored size can be used.
        BitmapGeometry::fit(width, height, request.size);
    }
    const bool checks = request.kind == Kind::check;
    // A check answers for the whole picture, which it decodes reduced: every scan is read all the same.
    if (checks ? !fitsAllocation(header->width, header->height, request.allocationMegabytes)
               : !fitsAllocation(width, height, request.allocationMegabytes))
        return tooLarge(header->width, header->height);
    // A check asks for 1 × 1, as its pixels are thrown away. For the others, scaledDown below
    // brings a larger result to the exact size.
    auto picture = platform::BitmapImage::fromData(bytes, nullptr, checks ? 1 : width, checks ? 1 : height);
    if (!picture)
        return std::nullopt;
    if (checks) {
        PictureAnswer answer;
        answer.status = PictureAnswer::Status::picture;
        return answer;
    }
    // Scaled before turning, because width and height still refer to the stored axes; it also
    // leaves fewer pixels to turn.
    auto fitted = BitmapGeometry::oriented(BitmapGeometry::scaledDown(*picture, width, height), orientation);
    auto answer = pictureAnswer(fitted, upright ? PictureAnswer::Form::upright : PictureAnswer::Form::stored);
    if (upright) {
        // The full size is given as displayed: a stored 6000 × 4000 with orientation 6 reports
        // 4000 × 6000.
        const bool turned = orientation >= 5;
        answer.fullWidth = static_cast<int>(turned ? header->height : header->width);
        answer.fullHeight = static_cast<int>(turned ? header->width : header->height);
    }
    return answer;
}

std::optional<PictureAnswer> rawAnswer(const PictureRequest& request, std::string_view bytes) {
    const PixelSize full = LibRawUtility::imageDimensionFromData(bytes);
    // Not developed: the image framework looks for the previews the file holds.
    if (PictureRequest::declaresTooMany(full.width, full.height))
        return std::nullopt;
    // For raw requests the size is a divisor, not a pixel count: 2 and 4 pick a half and a
    // quarter, anything else an eighth.
    const auto develop = request.size == 2   ? &LibRawUtility::preview2FromData
                         : request.size == 4 ? &LibRawUtility::preview4FromData
                                             : &LibRawUtility::preview8FromData;
    const auto bitmap = develop(bytes);
    // Confirms that the buffer really holds stride × height bytes, which the copy below relies on.
    if (!bitmap || bitmap->width == 0 || bitmap->height == 0 || bitmap->stride < std::size_t{bitmap->width} * 3 ||
        bitmap->pixels.size() < bitmap->stride * bitmap->height)
        return std::nullopt;
    PictureAnswer answer;
    answer.status = PictureAnswer::Status::picture;
    answer.form = PictureAnswer::Form::developed;
    answer.format = PictureAnswer::Format::rgb888;
    answer.width = static_cast<int>(bitmap->width);
    answer.height = static_cast<int>(bitmap->height);
    answer.bytesPerLine = static_cast<int>(bitmap->stride);
    answer.fullWidth = static_cast<int>(full.width);
    answer.fullHeight = static_cast<int>(full.height);
    answer.pixels.assign(bitmap->pixels.begin(), bitmap->pixels.begin() + bitmap->stride * bitmap->height);
    return answer;
}

} // namespace

std::optional<PictureAnswer> DirectDecoding::answer(const PictureRequest& request, std::string_view bytes) {
    switch (request.kind) {
    case Kind::reader:
    case Kind::upright:
    case Kind::covering:
    case Kind::image:
    case Kind::check:
        // Data that is not JPEG is declined here, leaving it to the next decoder.
        return isJpeg(bytes) ? jpegAnswer(request, bytes) : std::nullopt;
    case Kind::raw:
        // A JPEG sent as a raw request is not handed to LibRaw.
        return isJpeg(bytes) ? std::nullopt : rawAnswer(request, bytes);
    default:
        return std::nullopt;
    }
}
