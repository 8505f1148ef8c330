#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class TempDir;

/// The bytes of a valid 1x1 JPEG (JFIF, no metadata): a fixture to write tags into with exiftool.
std::string tinyJpeg();

/// A `tinyJpeg` written under the name into the folder, then given its tags by exiftool ("-EXIF:Artist=Ann" ...).
std::filesystem::path taggedTinyJpeg(const TempDir& dir, const std::string& name,
                                     const std::vector<std::string>& toolArguments);

/// The exiftool arguments that place a picture in Milan in EXIF, XMP and IPTC: a position with altitude and a true
/// direction of 90° in EXIF and XMP, and the tags that describe the place besides it (area information, a
/// destination, XMP's created and shown locations), plus a speed, which describes none.
const std::vector<std::string>& milanPlaceArguments();

/// A 1x1 JPEG whose EXIF block holds RICOH maker notes stored as cameras write them: their values sit at offsets
/// counted from the TIFF header, so moving the block without rewriting them breaks them.
std::string makerNoteJpeg();

/// A 1x1 JPEG whose EXIF block holds NIKON maker notes with a PowerUpTime of 2014:12:20 11:56:16, and a GPS directory
/// whose GPSDateStamp holds "2008:05:08 09:54:28", a time after its date, which the tool itself would not write.
std::string cameraMomentsJpeg();

/// One PNG chunk: length, type, data and CRC.
std::string pngChunk(const std::string& type, const std::string& data);

/// A 1x1 grey PNG with the given chunks between its header and its image data.
std::string tinyPng(const std::string& chunks = {});

/// A "Raw profile type TYPE" text chunk of the data, hex encoded as ImageMagick writes its profiles ("exif" with an
/// EXIF block after "Exif\0\0", "xmp" with an XMP packet).
std::string rawProfileChunk(const std::string& type, const std::string& data);

/// The bytes of a minimal MP4 (ftyp, moov with a movie header, empty mdat) that exiftool and AtomicParsley accept;
/// its duration is given in thousandths of a second.
std::string tinyMp4(uint32_t durationMilliseconds = 0);

/// The bytes of a 100-byte HEIC: an "ftyp" box, then a "meta" box whose size field says 0xffffffff, filled with
/// zeros. The tool can write it only by cutting the "meta" box off.
std::string oversizedMetaHeic();

/// The bytes of a 440-byte QuickTime movie whose user data holds a name entry of 400 bytes: more than the buffer
/// exiv2 0.27's video reader reads it into, which that reader overruns.
std::string quickTimeWithOverlongUserData();

/// The bytes of an HEIC of its "ftyp" box alone: the tool reports it written but keeps none of the values.
std::string bareHeic();

/// A minimal MP4 (`tinyMp4`) followed by a box header that claims 2,000 bytes of which 40 follow: the tool takes
/// them for garbage and writes the file only by leaving them out.
std::string mp4WithGarbageAtTheEnd();

/// The path of a file of the fixtures shared from outside the project: in $LUMORA_FIXTURES_DIR when set, else in
/// "shared/fixtures" beside the checkout (or beside a folder above it). Never written: a test works on a copy.
std::filesystem::path sharedFixture(const std::string& name);

/// Writable copies, in the folder and in name order, of every file of a shared folder of carried camera and program
/// files ("carried", "carried-more", "carried-next").
std::vector<std::filesystem::path> copiedCarriedFiles(const std::filesystem::path& folder,
                                                      const std::string& carried = "carried");

/// One IPTC data set as a block holds it: the tag marker, record and number, the length and the bytes.
std::string iptcDataSet(int record, int number, const std::string& data);

/// A `tinyJpeg` written under the name into the folder whose IPTC block (APP13) is these data sets, byte for byte.
std::filesystem::path jpegWithIPTCBlock(const TempDir& dir, const std::string& name, const std::string& dataSets);

/// A `tinyJpeg` written under the name into the folder with a FotoStation trailer after its image that holds these
/// IPTC data sets, and no other IPTC.
std::filesystem::path jpegWithFotoStationIPTC(const TempDir& dir, const std::string& name, const std::string& dataSets);

/// A file the raw decoder cannot develop that holds a picture in its metadata, as a camera's raw file holds its
/// preview: an EXIF block (IFD0 with a camera's make and model and the orientation, IFD1 with `previewJpeg` as its
/// thumbnail) written by exiftool under the path's name (".cr3").
std::filesystem::path writePreviewOnlyRaw(const std::filesystem::path& path, const std::filesystem::path& previewJpeg,
                                          int orientation = 1);

/// The picture encoded as HEIC by libheif's heif-enc; with a main brand, that brand written over the one of its
/// "ftyp" box ("mif1", as some cameras and phones write).
std::filesystem::path writeHeic(const std::filesystem::path& path, const std::filesystem::path& picture,
                                const std::string& mainBrand = {});

/// A picture of four flat quadrants (8-bit RGB rows): red top left, green top right, blue bottom left, white
/// bottom right.
std::vector<std::uint8_t> quadrants(int width, int height);

} // namespace testsupport
