#pragma once

#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <cstdint>
#include <filesystem>
#include <string>

namespace storagetest {

inline const std::string photoshopNamespace = R"(xmlns:photoshop="http://ns.adobe.com/photoshop/1.0/")";
inline const std::string dcNamespace = R"(xmlns:dc="http://purl.org/dc/elements/1.1/")";

/// An XMP packet of the toolkit text holding the rdf:Description elements given.
inline std::string xmpPacket(const std::string& descriptions, const std::string& toolkit = "Tool A") {
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\" x:xmptk=\"" +
           toolkit + "\">\n<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n" + descriptions +
           "</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
}

/// An rdf:Description element of the namespace declarations and the properties.
inline std::string xmpDescription(const std::string& namespaces, const std::string& properties) {
    return "<rdf:Description rdf:about=\"\" " + namespaces + ">\n" + properties + "\n</rdf:Description>\n";
}

/// A JPEG APP1 segment of the payload.
inline std::string app1Segment(const std::string& payload) {
    const auto size = payload.size() + 2;
    return std::string("\xFF\xE1") + static_cast<char>(size >> 8) + static_cast<char>(size & 0xFF) + payload;
}

/// The APP1 segment of a standard XMP packet, as a second packet of a JPEG.
inline std::string xmpSegment(const std::string& packet) {
    return app1Segment(std::string("http://ns.adobe.com/xap/1.0/\0", 29) + packet);
}

/// The APP1 segment of the whole extended part of a JPEG's XMP under its GUID (32 hexadecimal digits), which the
/// standard packet names in xmpNote:HasExtendedXMP.
inline std::string extendedXMPSegment(const std::string& guid, const std::string& packet) {
    std::string offsets;
    for (const auto number : {static_cast<uint32_t>(packet.size()), uint32_t{0}})
        for (int shift = 24; shift >= 0; shift -= 8)
            offsets += static_cast<char>((number >> shift) & 0xFF);
    return app1Segment(std::string("http://ns.adobe.com/xmp/extension/\0", 35) + guid + offsets + packet);
}

/// A `tinyJpeg` under the name whose XMP ExifTool writes from the packet as it stands, with the segments before it
/// (another packet, an extended part), which the tool does not write.
inline std::filesystem::path jpegWithXMP(const testsupport::TempDir& dir, const std::string& name,
                                         const std::string& packet, const std::string& segmentsBefore = {}) {
    const auto block = dir.write(name + ".xmp", packet);
    const auto file = testsupport::taggedTinyJpeg(dir, name, {"-XMP<=" + block.string()});
    std::filesystem::remove(block);
    if (segmentsBefore.empty())
        return file;
    const auto bytes = testsupport::readFile(file);
    return dir.write(name, bytes.substr(0, 2) + segmentsBefore + bytes.substr(2));
}

} // namespace storagetest
