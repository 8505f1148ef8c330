/*
 * Turns a picture request into bytes and back: a fixed header with the lengths, then the path, the
 * input bytes and the key and value texts, in that order. requestHeaderOf bounds every length
 * before it is used, so encodedLength can tell from the header alone how much to read. fromEncoded
 * then takes the parts off the front one by one and accepts only input that is used up exactly.
 * encoded does not check these limits itself; a request beyond them is refused on reading.
 */
#include "Platform/PictureRequest.hpp"

#include <array>
#include <cstring>

namespace platform {

namespace {

constexpr std::array<char, 4> requestMagic{'L', 'D', 'Q', '1'};
constexpr std::size_t maxPathBytes = 4096;
constexpr std::uint32_t maxTexts = 16;
constexpr std::size_t maxTextBytes = 65536;

/// The header, in the machine's own byte order: the request never leaves it.
struct RequestHeader {
    std::array<char, 4> requestMagic;
    std::int32_t kind;
    std::int32_t size;
    std::int32_t allocationMegabytes;
    std::uint32_t pathLength;
    std::uint32_t bytesLength;
    std::uint32_t textsLength;
    std::uint32_t textCount;
};
// The header is copied as raw memory, so its eight 4-byte fields must fill exactly the 32 bytes
// announced to readers.
static_assert(sizeof(RequestHeader) == PictureRequest::headerLength);

// A length goes before the text instead of a terminator, so the text may hold null bytes.
void appendText(std::string& out, std::string_view text) {
    const auto length = static_cast<std::uint32_t>(text.size());
    out.append(reinterpret_cast<const char*>(&length), sizeof length);
    out.append(text);
}

/// The next length-led text of `rest`, taken off it; none when it does not fit.
std::optional<std::string> takeText(std::string_view& rest) {
    std::uint32_t length = 0;
    if (rest.size() < sizeof length)
        return std::nullopt;
    std::memcpy(&length, rest.data(), sizeof length);
    rest.remove_prefix(sizeof length);
    // The length comes from the input, so it is checked against what is left before anything is
    // copied. On failure `rest` has already lost the length, so the caller must give up.
    if (length > maxTextBytes || length > rest.size())
        return std::nullopt;
    std::string text(rest.substr(0, length));
    rest.remove_prefix(length);
    return text;
}

std::optional<RequestHeader> requestHeaderOf(std::string_view bytes) {
    RequestHeader header{};
    if (bytes.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    // The longest text part allowed is 16 pairs of two texts, each 65536 bytes plus its 4-byte
    // length: 2097280 bytes.
    if (header.requestMagic != requestMagic || header.kind < 0 ||
        header.kind > static_cast<int>(PictureRequest::Kind::cacheEntry) || header.size < 0 ||
        header.allocationMegabytes < 0 || header.pathLength > maxPathBytes ||
        header.bytesLength > PictureRequest::maxBytes || header.textCount > maxTexts ||
        header.textsLength > maxTexts * 2 * (maxTextBytes + sizeof(std::uint32_t)))
        return std::nullopt;
    return header;
}

} // namespace

bool PictureRequest::declaresTooMany(std::int64_t width, std::int64_t height) {
    // Dividing avoids the overflow that width × height could cause. With height 8192 the quotient
    // is 16384, so width 16384 is accepted and 16385 refused. Zero or negative sizes are not
    // refused here.
    return width > 0 && height > 0 && width > maxDeclaredPixels / height;
}

// Leaves `bytes` empty, as fromEncoded needs exactly one of file and bytes; the path must
// therefore not be empty.
PictureRequest PictureRequest::ofFile(Kind kind, int size, std::filesystem::path file) {
    PictureRequest request;
    request.kind = kind;
    request.size = size;
    request.file = std::move(file);
    return request;
}

PictureRequest PictureRequest::ofBytes(Kind kind, int size, std::string bytes) {
    PictureRequest request;
    request.kind = kind;
    request.size = size;
    request.bytes = std::move(bytes);
    return request;
}

std::string PictureRequest::encoded() const {
    std::string textBytes;
    // Keys and values alternate, and fromEncoded takes them off in the same order.
    for (const auto& [key, value] : texts) {
        appendText(textBytes, key);
        appendText(textBytes, value);
    }
    const RequestHeader header{requestMagic,
                               static_cast<std::int32_t>(kind),
                               size,
                               allocationMegabytes,
                               static_cast<std::uint32_t>(file.native().size()),
                               static_cast<std::uint32_t>(bytes.size()),
                               static_cast<std::uint32_t>(textBytes.size()),
                               static_cast<std::uint32_t>(texts.size())};
    std::string out(reinterpret_cast<const char*>(&header), sizeof header);
    out.append(file.native());
    out.append(bytes);
    out.append(textBytes);
    return out;
}

std::optional<std::size_t> PictureRequest::encodedLength(std::string_view head) {
    const auto header = requestHeaderOf(head);
    if (!header)
        return std::nullopt;
    return sizeof(RequestHeader) + std::size_t{header->pathLength} + header->bytesLength + header->textsLength;
}

std::optional<PictureRequest> PictureRequest::fromEncoded(std::string_view bytes) {
    const auto header = requestHeaderOf(bytes);
    // With the total equal to the declared lengths, the path and bytes cut off below lie within
    // the input.
    if (!header || encodedLength(bytes) != bytes.size())
        return std::nullopt;
    bytes.remove_prefix(sizeof(RequestHeader));
    PictureRequest request;
    request.kind = static_cast<Kind>(header->kind);
    request.size = header->size;
    request.allocationMegabytes = header->allocationMegabytes;
    request.file = std::string(bytes.substr(0, header->pathLength));
    bytes.remove_prefix(header->pathLength);
    request.bytes = std::string(bytes.substr(0, header->bytesLength));
    bytes.remove_prefix(header->bytesLength);
    for (std::uint32_t index = 0; index < header->textCount; ++index) {
        auto key = takeText(bytes);
        // A missing key leaves the value empty too, so one check covers both.
        auto value = key ? takeText(bytes) : std::nullopt;
        if (!value)
            return std::nullopt;
        request.texts.emplace_back(std::move(*key), std::move(*value));
    }
    // Bytes left over mean that the declared text length and text count disagree. The comparison
    // of the two empty() results refuses a request with both a file and bytes, and one with
    // neither.
    if (!bytes.empty() || request.file.empty() == request.bytes.empty())
        return std::nullopt;
    return request;
}

} // namespace platform
