/*
 * Tells from a file's leading bytes whether its content fits the expected media type. holdsKind()
 * gets up to 64 bytes from header() and compares them with the mark of the type's format, leaving
 * XMP to isXML(), which looks past leading blanks.
 */
#include "Corvane/Kit/Sources/SidecarSupport/SidecarSignature.hpp"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace {

// XML, after a byte order mark and blanks.
bool isXML(std::string_view bytes) {
    using namespace std::string_view_literals;
    for (const auto mark : {"\xEF\xBB\xBF"sv, "\xFE\xFF"sv, "\xFF\xFE"sv})
        if (bytes.starts_with(mark)) {
            bytes.remove_prefix(mark.size());
            break;
        }
    // Skipping NUL lets UTF-16 pass without decoding: in big-endian order "<" is the bytes 00 3C,
    // so a NUL comes first.
    const auto first = std::find_if(bytes.begin(), bytes.end(), [](char c) {
        return c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\0';
    });
    return first != bytes.end() && *first == '<';
}

} // namespace

std::string SidecarSignature::header(const std::filesystem::path& file, std::size_t size) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(size, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // gcount() is 0 when the file did not open, so the result is then empty rather than NUL
    // padding.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

bool SidecarSignature::holdsKind(const MediaType& type, const std::filesystem::path& file) {
    using namespace std::string_view_literals;
    const auto bytes = header(file, 64);
    const std::string_view view(bytes);
    if (view.empty())
        return true;
    if (type.isFormat("XMP"))
        return isXML(view);
    // The sv suffix counts the NUL; as a plain C string "MM\0*" would end after "MM" and match
    // more files.
    if (type.isFormat("EXIF"))
        return view.starts_with("II*\0"sv) || view.starts_with("MM\0*"sv);
    if (type.isFormat("MIE"))
        return view.starts_with("~") && view.substr(4, 4) == "0MIE";
    if (type.isFormat("EXV"))
        return view.starts_with("\xFF\x01"
                                "Exiv2"sv);
    if (type.isFormat("ICC"))
        return view.substr(36, 4) == "acsp";
    if (type.isFormat("VRD"))
        return view.starts_with("CANON OPTIONAL DATA\0"sv);
    return true;
}
