/*
 * Makes the picture and video files the tests work on, partly from bytes put together in memory
 * and partly by running exiftool or heif-enc. The byte helpers build on each other: big-endian
 * numbers, then boxes, TIFF directories and PNG chunks, then whole files, with tinyJpeg as the
 * base of the JPEG variants. Functions that return a string write nothing to disk, while those
 * given a folder or path put their files there. Several offsets are worked out from the sizes of
 * the parts before them, so the parts must be joined in the order the arithmetic assumes.
 */
#include "Support/Fixtures.hpp"

#include "Support/Command.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <vector>

namespace testsupport {

namespace {

// Takes ints so that values such as 0xFF need no cast; each keeps its low eight bits.
std::string bytes(std::initializer_list<int> values) {
    std::string result;
    for (const int value : values)
        result += static_cast<char>(value);
    return result;
}

std::string bigEndian32(uint32_t value) {
    return bytes({static_cast<int>(value >> 24), static_cast<int>((value >> 16) & 0xFF),
                  static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF)});
}

// The size counts the eight bytes of size and type as well, so an empty payload gives 8. The type
// must be four characters long.
std::string box(const std::string& type, const std::string& payload) {
    return bigEndian32(static_cast<uint32_t>(8 + payload.size())) + type + payload;
}

// Keeps the low 16 bits and drops the rest, so counts and lengths passed here must stay under
// 65536.
std::string bigEndian16(uint32_t value) {
    return bytes({static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF)});
}

// TIFF field types. Of these, only longType takes more than one byte per value, which directory()
// relies on when it counts.
constexpr uint32_t byteType = 1, asciiType = 2, longType = 4, undefinedType = 7;

struct IfdEntry {
    uint32_t tag, type;
    std::string value; // an ASCII value holds its NUL
};

// A big-endian TIFF directory at `offset` from the TIFF header, values over four bytes stored right after it.
std::string directory(const std::vector<IfdEntry>& entries, uint32_t offset) {
    // Entries are written in the order given; TIFF wants them by ascending tag, so callers list
    // them that way.
    std::string head = bigEndian16(static_cast<uint32_t>(entries.size())), data;
    // Two bytes of count, twelve for each entry and four for the next directory's offset come
    // first: three entries at offset 8 put the data at 8 + 2 + 36 + 4 = 50.
    const auto dataStart = offset + 2 + 12 * static_cast<uint32_t>(entries.size()) + 4;
    for (const auto& [tag, type, value] : entries) {
        const auto count = type == longType ? value.size() / 4 : value.size();
        head += bigEndian16(tag) + bigEndian16(type) + bigEndian32(static_cast<uint32_t>(count));
        // A value of up to four bytes sits in the entry itself, at the left and filled up with
        // zeros; a longer one is replaced by its offset.
        if (value.size() <= 4) {
            head += value + std::string(4 - value.size(), '\0');
        } else {
            head += bigEndian32(dataStart + static_cast<uint32_t>(data.size()));
            // The filler byte keeps the next value at an even offset, as TIFF asks, and is not
            // part of the count.
            data += value + std::string(value.size() % 2, '\0');
        }
    }
    // A zero offset says that no directory follows.
    return head + bigEndian32(0) + data;
}

} // namespace

std::string tinyJpeg() {
    return bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x01, 0x00, 0x48,
                  0x00, 0x48, 0x00, 0x00, 0xFF, 0xDB, 0x00, 0x43, 0x00, 0x03, 0x02, 0x02, 0x02, 0x02, 0x02, 0x03,
                  0x02, 0x02, 0x02, 0x03, 0x03, 0x03, 0x03, 0x04, 0x06, 0x04, 0x04, 0x04, 0x04, 0x04, 0x08, 0x06,
                  0x06, 0x05, 0x06, 0x09, 0x08, 0x0A, 0x0A, 0x09, 0x08, 0x09, 0x09, 0x0A, 0x0C, 0x0F, 0x0C, 0x0A,
                  0x0B, 0x0E, 0x0B, 0x09, 0x09, 0x0D, 0x11, 0x0D, 0x0E, 0x0F, 0x10, 0x10, 0x11, 0x10, 0x0A, 0x0C,
                  0x12, 0x13, 0x12, 0x10, 0x13, 0x0F, 0x10, 0x10, 0x10, 0xFF, 0xC9, 0x00, 0x0B, 0x08, 0x00, 0x01,
                  0x00, 0x01, 0x01, 0x01, 0x11, 0x00, 0xFF, 0xCC, 0x00, 0x06, 0x00, 0x10, 0x10, 0x05, 0xFF, 0xDA,
                  0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00, 0xD2, 0xCF, 0x20, 0xFF, 0xD9});
}

namespace {

// The tiny JPEG with an EXIF segment holding the TIFF.
std::string jpegWithExif(const std::string& tiff) {
    // The two NULs are added as a counted string, since a literal converted to std::string would
    // end at the first one.
    const std::string exif = "Exif" + std::string(2, '\0') + tiff;
    const std::string jpeg = tinyJpeg();
    // The segment goes right behind the two-byte start marker. Its length counts its own two bytes
    // but not the marker, so the EXIF data can be at most 65533 bytes.
    return jpeg.substr(0, 2) + bytes({0xFF, 0xE1}) + bigEndian16(static_cast<uint32_t>(exif.size() + 2)) + exif +
           jpeg.substr(2);
}

} // namespace

std::string makerNoteJpeg() {
    // The explicit length keeps the NUL. The size is even, so directory() adds no filler and the
    // offset below can use make.size() as it is.
    const std::string make("RICOH\0", 6);
    // TIFF header, a directory of two entries, then the make: 8 + 2 + 24 + 4 + 6 = 44.
    const uint32_t exifOffset = 8 + 2 + 2 * 12 + 4 + static_cast<uint32_t>(make.size());
    // The EXIF directory has one entry, so its data begins 18 bytes further on, at 62. The maker
    // note's directory follows its header at 70, and its offsets are right only while the note
    // stays there.
    const uint32_t makerNoteOffset = exifOffset + 2 + 12 + 4;
    // Ricoh's layout: an 8-byte header, then a directory whose offsets count from the TIFF header.
    const std::string makerNote =
        std::string("Ricoh\0\0\0", 8) + directory({{0x0001, asciiType, std::string("Rdc\0\0\0\0\0", 8)},
                                                   {0x0002, undefinedType, "0113"},
                                                   {0x0005, undefinedType, "0123456789ABCDEF"}},
                                                  makerNoteOffset + 8);
    // The header is the byte order mark, 42 and the first directory's offset, 8 bytes in all,
    // hence the 8 passed to directory().
    const std::string tiff = "MM" + bigEndian16(42) + bigEndian32(8) +
                             directory({{0x010F, asciiType, make}, {0x8769, longType, bigEndian32(exifOffset)}}, 8) +
                             directory({{0x927C, undefinedType, makerNote}}, exifOffset);
    return jpegWithExif(tiff);
}

std::string cameraMomentsJpeg() {
    const std::string make("NIKON CORPORATION\0", 18);
    // Nikon's layout: a 10-byte header, then a TIFF of its own whose offsets count from its header.
    const std::string powerUp = bigEndian16(2014) + bytes({12, 20, 11, 56, 16, 0});
    // The inner directory is at 8 from its own "MM", so this note could move within the file
    // without a change to its offsets, unlike the Ricoh one.
    const std::string makerNote = std::string("Nikon\0\x02\x10\0\0", 10) + "MM" + bigEndian16(42) + bigEndian32(8) +
                                  directory({{0x0001, undefinedType, "0210"}, {0x00B6, undefinedType, powerUp}}, 8);
    // Three entries and an 18-byte make put the EXIF directory at 8 + 2 + 36 + 4 + 18 = 68.
    const uint32_t exifOffset = 8 + 2 + 3 * 12 + 4 + static_cast<uint32_t>(make.size());
    const std::string exif = directory({{0x927C, undefinedType, makerNote}}, exifOffset);
    // The EXIF part must be finished before this offset is known: it takes 18 bytes and a 56-byte
    // maker note, so the GPS directory starts at 68 + 74 = 142.
    const uint32_t gpsOffset = exifOffset + static_cast<uint32_t>(exif.size());
    const std::string gps = directory(
        {{0x0000, byteType, bytes({2, 3, 0, 0})}, {0x001D, asciiType, std::string("2008:05:08 09:54:28\0", 20)}},
        gpsOffset);
    const std::string tiff = "MM" + bigEndian16(42) + bigEndian32(8) +
                             directory({{0x010F, asciiType, make},
                                        {0x8769, longType, bigEndian32(exifOffset)},
                                        {0x8825, longType, bigEndian32(gpsOffset)}},
                                       8) +
                             exif + gps;
    return jpegWithExif(tiff);
}

// The length counts the data alone, while the checksum covers the type and the data. An empty
// chunk such as IEND therefore still has a checksum over its type.
std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    uint32_t crc = 0xFFFFFFFF;
    for (const char c : typed) {
        crc ^= static_cast<unsigned char>(c);
        // CRC-32 a bit at a time: 0 - (crc & 1) is all ones when the low bit is set and zero
        // otherwise, so the polynomial is applied only for a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return bigEndian32(static_cast<uint32_t>(data.size())) + typed + bigEndian32(crc ^ 0xFFFFFFFF);
}

std::string tinyPng(const std::string& chunks) {
    // The explicit lengths here and below keep the NUL bytes, at which a plain literal would be
    // cut off.
    const std::string header("\0\0\0\1\0\0\0\1\x08\0\0\0\0", 13);
    const std::string pixels("\x78\x9C\x63\x60\x00\x00\x00\x02\x00\x01", 10);
    // The caller's chunks must be complete, as pngChunk() returns them. They go after IHDR, which
    // PNG requires to be first, and before the pixels; an empty string gives a plain picture.
    return std::string("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header) + chunks + pngChunk("IDAT", pixels) +
           pngChunk("IEND", "");
}

std::string rawProfileChunk(const std::string& type, const std::string& data) {
    static const char digits[] = "0123456789abcdef";
    char length[16];
    // The length is right-aligned to eight places and counts the bytes of the profile, not its hex
    // digits.
    std::snprintf(length, sizeof length, "%8zu", data.size());
    std::string text = "\n" + type + "\n" + length + "\n";
    for (size_t i = 0; i < data.size(); ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
        // A line holds 36 bytes, or 72 digits. Exactly 36 bytes end with one line break, not two,
        // and empty data adds none.
        if (i % 36 == 35 || i + 1 == data.size())
            text += '\n';
    }
    // The NUL separates the keyword of a tEXt chunk from its text.
    return pngChunk("tEXt", "Raw profile type " + type + std::string(1, '\0') + text);
}

std::string tinyMp4(uint32_t durationMilliseconds) {
    const std::string ftyp = box("ftyp", "isom" + bigEndian32(512) + "isomiso2mp41");
    std::string header = bigEndian32(0);                                             // version and flags
    // A time scale of 1000 makes the duration a count of milliseconds: 2500 means 2.5 seconds.
    header += bigEndian32(0) + bigEndian32(0) + bigEndian32(1000);                   // dates, time scale
    header += bigEndian32(durationMilliseconds);                                     // duration
    // Fixed-point numbers: 0x00010000 is a rate of 1.0 with 16 fraction bits, and 0x0100 a volume
    // of 1.0 with eight.
    header += bigEndian32(0x00010000) + bytes({0x01, 0x00}) + std::string(10, '\0'); // rate, volume, reserved
    // The last value has 30 fraction bits, so 0x40000000 is 1.0 there as 0x00010000 is elsewhere.
    for (const uint32_t value : {0x00010000u, 0u, 0u, 0u, 0x00010000u, 0u, 0u, 0u, 0x40000000u})
        header += bigEndian32(value);                 // unity matrix
    header += std::string(24, '\0') + bigEndian32(2); // pre-defined, next track
    // The movie box holds only its header and no track, and the media data box is empty.
    return ftyp + box("moov", box("mvhd", header)) + box("mdat", "");
}

std::string quickTimeWithOverlongUserData() {
    // The entry's own size is right, 4 + 4 + 392 = 400. The text inside should begin with a
    // two-byte length, but the first two letters stand there and read as 0x4141 = 16705, far past
    // the entry's end.
    const std::string entry = bigEndian32(400) + "\xa9nam" + std::string(392, 'A');
    return box("ftyp", "qt  " + bigEndian32(0x200) + "qt  ") + box("moov", box("udta", entry + std::string(16, '\0')));
}

// Only the 24-byte file type box: the brands say HEIC, but no meta box describes a picture.
std::string bareHeic() {
    return box("ftyp", "heic" + bigEndian32(0) + "mif1heic");
}

std::string oversizedMetaHeic() {
    // The meta box claims almost 4 GiB in a file of 100 bytes: 24 for the file type box, 8 for
    // this header and 68 zeros.
    std::string bytes = bareHeic() + bigEndian32(0xffffffffu) + "meta";
    return bytes + std::string(100 - bytes.size(), '\0');
}

std::string mp4WithGarbageAtTheEnd() {
    // The last box claims 2000 bytes but only 48 are there, its header and 40 of filler, so its
    // end lies beyond the file.
    return tinyMp4() + bigEndian32(2000) + "free" + std::string(40, '\x01');
}

std::filesystem::path sharedFixture(const std::string& name) {
    // A folder set here wins without a check that the file exists.
    if (const char* folder = std::getenv("LUMORA_FIXTURES_DIR"))
        return std::filesystem::path(folder) / name;
    // Beside the checkout, or beside a folder above it for a work tree in a sub-folder.
    const char* source = std::getenv("LUMORA_SOURCE_DIR");
    const auto checkout = std::filesystem::absolute(source ? source : ".").lexically_normal();
    // Goes up one folder at a time and stops at the root, which has no relative path and is not
    // searched itself. The nearest match wins.
    for (auto folder = checkout.parent_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (const auto candidate = folder / "shared" / "fixtures" / name; std::filesystem::exists(candidate))
            return candidate;
    // Nothing was found, so the path returned does not exist; a failure to open it then names the
    // first place that was searched.
    return checkout.parent_path() / "shared" / "fixtures" / name;
}

std::vector<std::filesystem::path> copiedCarriedFiles(const std::filesystem::path& folder, const std::string& carried) {
    std::vector<std::filesystem::path> files;
    // Takes only the regular files directly in the folder, not those in sub-folders. A missing
    // folder throws, and so does a copy whose target already exists.
    for (const auto& entry : std::filesystem::directory_iterator(sharedFixture(carried)))
        if (entry.is_regular_file()) {
            files.push_back(folder / entry.path().filename());
            std::filesystem::copy_file(entry.path(), files.back());
            // A copy takes over the permissions of its source, so one made from a read-only
            // fixture could not be edited without this.
            std::filesystem::permissions(files.back(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
        }
    // The order of a directory listing is unspecified; sorting makes the result the same on each
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> quadrants(int width, int height) {
    static constexpr std::uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The lower half adds 2 and the right half adds 1. At 16 × 12, the pixel x = 8, y = 5
            // gets colour 1, green, and the one below it colour 3, white. With an odd size the
            // middle row or column goes to the lower or right half.
            const auto& colour = colours[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
            rgb.insert(rgb.end(), colour, colour + 3);
        }
    return rgb;
}

std::filesystem::path taggedTinyJpeg(const TempDir& dir, const std::string& name,
                                     const std::vector<std::string>& toolArguments) {
    const auto file = dir.write(name, tinyJpeg());
    // Without -overwrite_original, exiftool would leave a backup of the untagged file beside the
    // result.
    std::vector<std::string> arguments{"-q", "-overwrite_original"};
    arguments.insert(arguments.end(), toolArguments.begin(), toolArguments.end());
    arguments.push_back(file.string());
    exiftool(arguments);
    return file;
}

// The same place is given in EXIF, XMP and IPTC. EXIF keeps the hemisphere in a tag of its own,
// while XMP-exif has it in the value, as in "45.4642 N". The list is made on first use and
// returned by reference.
const std::vector<std::string>& milanPlaceArguments() {
    static const std::vector<std::string> arguments{"-GPS:GPSLatitude=45.4642",
                                                    "-GPS:GPSLatitudeRef=N",
                                                    "-GPS:GPSLongitude=9.19",
                                                    "-GPS:GPSLongitudeRef=E",
                                                    "-GPS:GPSAltitude=120",
                                                    "-GPS:GPSAltitudeRef=0",
                                                    "-GPS:GPSImgDirection=90",
                                                    "-GPS:GPSImgDirectionRef=T",
                                                    "-GPS:GPSAreaInformation=Milano area",
                                                    "-GPS:GPSDestLatitude=45.47",
                                                    "-GPS:GPSDestLatitudeRef=N",
                                                    "-GPS:GPSDestLongitude=9.2",
                                                    "-GPS:GPSDestLongitudeRef=E",
                                                    "-GPS:GPSDestBearing=45",
                                                    "-GPS:GPSDestBearingRef=T",
                                                    "-GPS:GPSSpeed=4",
                                                    "-XMP-exif:GPSLatitude=45.4642 N",
                                                    "-XMP-exif:GPSLongitude=9.19 E",
                                                    "-XMP-exif:GPSAltitude=120",
                                                    "-XMP-exif:GPSAltitudeRef=0",
                                                    "-XMP-exif:GPSImgDirection=90",
                                                    "-XMP-exif:GPSImgDirectionRef=T",
                                                    "-XMP-exif:GPSAreaInformation=Milano area",
                                                    "-XMP-exif:GPSDestLatitude=45.47 N",
                                                    "-XMP-exif:GPSDestLongitude=9.2 E",
                                                    "-XMP-iptcExt:LocationCreatedCity=Milano",
                                                    "-XMP-iptcExt:LocationCreatedGPSLatitude=45.4642",
                                                    "-XMP-iptcExt:LocationShownCity=Milano",
                                                    "-XMP-iptcExt:LocationShownSublocation=Duomo",
                                                    "-IPTC:City=Milano",
                                                    "-IPTC:Country-PrimaryLocationName=Italy",
                                                    "-XMP-photoshop:City=Milano",
                                                    "-XMP-photoshop:Country=Italy"};
    return arguments;
}

// A marker byte, the record, the number and a 16-bit length precede the data: record 2, number 90
// with "Milano" gives 1C 02 5A 00 06 and the text. In IPTC a set top bit of the length means an
// extended size, so data must stay under 32768 bytes.
std::string iptcDataSet(int record, int number, const std::string& data) {
    return bytes({0x1C, record, number}) + bigEndian16(static_cast<uint16_t>(data.size())) + data;
}

std::filesystem::path jpegWithIPTCBlock(const TempDir& dir, const std::string& name, const std::string& dataSets) {
    const auto block = dir.write(name + ".iptc", dataSets);
    // "<=" makes exiftool read the value from the file, so the block can hold bytes that an
    // argument could not carry. The file is needed only until the call returns.
    const auto file = taggedTinyJpeg(dir, name, {"-IPTC<=" + block.string()});
    std::filesystem::remove(block);
    return file;
}

std::filesystem::path jpegWithFotoStationIPTC(const TempDir& dir, const std::string& name,
                                              const std::string& dataSets) {
    // A trailer record is its data, then its tag (1: IPTC), its size with these ten bytes, and the signature.
    const std::string record =
        dataSets + bigEndian16(1) + bigEndian32(static_cast<uint32_t>(dataSets.size() + 10)) + bigEndian32(0xA1B2C3D4);
    // The record goes after the JPEG's end marker. Six bytes of data give a stored size of 16.
    return dir.write(name, tinyJpeg() + record);
}

std::filesystem::path writePreviewOnlyRaw(const std::filesystem::path& path, const std::filesystem::path& previewJpeg,
                                          int orientation) {
    // exiftool chooses the kind of file to create from the extension, so the file is made as
    // ".exif" and gets its real name afterwards.
    const auto block = path.parent_path() / (path.filename().string() + ".exif");
    // With no source file, exiftool builds the output from the given tags alone. The '#' makes it
    // take the orientation as its number and not as a phrase.
    exiftool({"-q", "-o", block.string(), "-Make=Canon", "-Model=Canon EOS R6",
              "-IFD0:Orientation#=" + std::to_string(orientation), "-ThumbnailImage<=" + previewJpeg.string()});
    std::filesystem::rename(block, path);
    return path;
}

std::filesystem::path writeHeic(const std::filesystem::path& path, const std::filesystem::path& picture,
                                const std::string& mainBrand) {
    const auto result = runCommand({"heif-enc", "-q", "90", "-o", path.string(), picture.string()});
    EXPECT_EQ(result.status, 0) << "heif-enc (libheif-examples): " << result.err;
    // An empty brand keeps the one heif-enc wrote.
    if (!mainBrand.empty()) {
        EXPECT_EQ(mainBrand.size(), 4u);
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(8); // after the box's size and type
        // Four bytes replace four in place, so no box size or offset changes; a brand of another
        // length would break that.
        file.write(mainBrand.data(), 4);
        // Opening for both reading and writing does not create a file, so this also fails when
        // heif-enc left none.
        EXPECT_TRUE(file.good()) << path;
    }
    return path;
}

} // namespace testsupport
