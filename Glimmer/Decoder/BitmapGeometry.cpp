/*
 * Computes target sizes, shrinks pictures by area averaging and turns them by orientation code.
 * Shrinking is done in two passes, across and then down, both driven by the weights that spans
 * works out for one axis. Pixels are taken as packed rows of width × components bytes, with no
 * padding. The pictures passed in are left unchanged and a new one is returned.
 */
#include "Glimmer/Decoder/BitmapGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

/// One output sample's share of the input: from `first`, one weight per input sample, summing to one.
struct Span {
    std::uint32_t first = 0;
    std::vector<float> weights;
};

/// The input samples each of `to` outputs covers when `from` samples are reduced to them.
std::vector<Span> spans(std::uint32_t from, std::uint32_t to) {
    // Reducing 5 samples to 2 gives a step of 2.5. Output 0 covers 0 to 2.5 with weights 0.4, 0.4,
    // 0.2; output 1 starts at sample 2 with 0.2, 0.4, 0.4. The shared sample is split between
    // them, so none is lost or counted twice.
    std::vector<Span> result(to);
    const double step = static_cast<double>(from) / to;
    for (std::uint32_t index = 0; index < to; ++index) {
        const double start = index * step;
        // Capped because rounding in start + step could pass the last sample.
        const double end = std::min<double>(from, start + step);
        auto& span = result[index];
        span.first = static_cast<std::uint32_t>(start);
        for (auto sample = span.first; sample < from && sample < end; ++sample) {
            // The part of this sample, one unit wide, that lies between start and end.
            const double covered = std::min<double>(sample + 1, end) - std::max<double>(sample, start);
            span.weights.push_back(static_cast<float>(covered / step));
        }
    }
    return result;
}

} // namespace

void BitmapGeometry::fit(std::uint32_t& width, std::uint32_t& height, int maxPixelSize) {
    // Never enlarges. A limit of 1500 turns 6000 × 4000 into 1500 × 1000.
    const std::uint32_t longer = std::max(width, height);
    if (maxPixelSize <= 0 || longer <= static_cast<std::uint32_t>(maxPixelSize))
        return;
    const double scale = static_cast<double>(maxPixelSize) / longer;
    // At least 1, because a thin picture could round to nothing: 10000 × 3 within 256 gives 0.08
    // for the short side.
    width = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::lround(width * scale)));
    height = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::lround(height * scale)));
}

platform::BitmapImage BitmapGeometry::scaledDown(const platform::BitmapImage& picture, std::uint32_t width,
                                                 std::uint32_t height) {
    // The picture must have at least one pixel each way, since std::clamp needs its lower bound
    // not to exceed the upper one.
    width = std::clamp<std::uint32_t>(width, 1, picture.width);
    height = std::clamp<std::uint32_t>(height, 1, picture.height);
    if (width == picture.width && height == picture.height)
        return picture;
    const auto channels = static_cast<std::size_t>(picture.components);
    const auto columns = spans(picture.width, width);
    const auto rows = spans(picture.height, height);
    const std::size_t row = std::size_t{width} * channels;
    // Across first, one input row at a time, kept while the next output row starts on it too; then down.
    std::vector<float> across(row);
    // The input row now held in `across`, empty before the first. Going from 5 rows to 2, row 2
    // ends the first output row and begins the second, so it is reduced once and used twice.
    std::optional<std::uint32_t> acrossRow;
    const auto reduceAcross = [&](std::uint32_t y) {
        const std::uint8_t* source = picture.pixels.data() + std::size_t{y} * picture.width * channels;
        for (std::uint32_t x = 0; x < width; ++x) {
            const Span& span = columns[x];
            const std::uint8_t* first = source + std::size_t{span.first} * channels;
            for (std::size_t c = 0; c < channels; ++c) {
                float sum = 0;
                for (std::size_t k = 0; k < span.weights.size(); ++k)
                    sum += span.weights[k] * first[k * channels + c];
                across[x * channels + c] = sum;
            }
        }
        acrossRow = y;
    };
    platform::BitmapImage result{width, height, picture.components, {}};
    result.pixels.resize(row * height);
    std::vector<float> sums(row);
    for (std::uint32_t y = 0; y < height; ++y) {
        const Span& span = rows[y];
        // The sums gather one output row and must start from zero for each.
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (std::size_t k = 0; k < span.weights.size(); ++k) {
            const auto line = static_cast<std::uint32_t>(span.first + k);
            if (acrossRow != line)
                reduceAcross(line);
            const float weight = span.weights[k];
            for (std::size_t i = 0; i < row; ++i)
                sums[i] += weight * across[i];
        }
        std::uint8_t* target = result.pixels.data() + y * row;
        // Adding 0.5 before the cast rounds to the nearest value; the clamp keeps float error in
        // the weights from leaving the range of a byte.
        for (std::size_t i = 0; i < row; ++i)
            target[i] = static_cast<std::uint8_t>(std::clamp(sums[i] + 0.5f, 0.0f, 255.0f));
    }
    return result;
}

platform::BitmapImage BitmapGeometry::oriented(const platform::BitmapImage& picture, int orientation) {
    if (orientation < 2 || orientation > 8)
        return picture;
    // Codes 5 to 8 exchange the axes, so the result takes the stored height as its width.
    const bool turned = orientation >= 5;
    const std::uint32_t width = turned ? picture.height : picture.width;
    const std::uint32_t height = turned ? picture.width : picture.height;
    platform::BitmapImage result{width, height, picture.components, {}};
    const auto channels = static_cast<std::size_t>(picture.components);
    result.pixels.resize(picture.pixels.size());
    // These wrap for an empty picture, but then the loops below have no pixel to visit.
    const std::uint32_t lastX = picture.width - 1;
    const std::uint32_t lastY = picture.height - 1;
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            // The stored pixel that lands at (x, y) of the upright picture.
            std::uint32_t sx = x, sy = y;
            // Works backwards from the target so that each output pixel is written exactly once.
            // For code 6 and a stored 4 × 3 picture, the result is 3 × 4 and its (0, 0) comes from
            // (0, 2): the bottom left corner moves to the top left, a quarter turn clockwise.
            switch (orientation) {
            case 2:
                sx = lastX - x;
                break;
            case 3:
                sx = lastX - x;
                sy = lastY - y;
                break;
            case 4:
                sy = lastY - y;
                break;
            case 5:
                sx = y;
                sy = x;
                break;
            case 6:
                sx = y;
                sy = lastY - x;
                break;
            case 7:
                sx = lastX - y;
                sy = lastY - x;
                break;
            case 8:
                sx = lastX - y;
                sy = x;
                break;
            default:
                break;
            }
            const std::uint8_t* source = picture.pixels.data() + (std::size_t{sy} * picture.width + sx) * channels;
            std::copy(source, source + channels, result.pixels.data() + (std::size_t{y} * width + x) * channels);
        }
    return result;
}
