/*
 * Builds the fixed list of known file formats and the separate set of camera raw formats. Small
 * helper functions make the access map of a row from groups of streams that many formats share, so
 * a row names only what it adds to its group. buildRows writes these rows down and turns them into
 * MediaType values. MediaTypeTable::rows runs it once and then hands out copies, from which
 * MediaType fills its own index. The raw set is written by hand and does not follow from the rows,
 * so the two have to be kept in step.
 */
#include "Corvane/Kit/Sources/TagValue/MediaTypeTable.hpp"

#include <initializer_list>

namespace {

// The short names the table is written in, kept to this file.
namespace mediaTypeRows {

using S = TagStream;
using Access = MediaType::AccessMap;

// The access levels in the spelling the rows use. Level n has no short name here because no row
// needs it: a stream that a row leaves out already gives n from MediaType::access. Leaving a
// stream out is therefore how the table says that it is not supported.
constexpr TagAccess R = TagAccess::r;
constexpr TagAccess RW = TagAccess::rw;
constexpr TagAccess RWC = TagAccess::rwc;

// The kind is what MediaType::types selects by, and each row states it on its own, apart from the
// access helper it uses. M4A, for example, is listed as movie, so asking for audio alone does not
// return it. The sidecar kind is held by six rows: EXIF, EXV, ICC, MIE, VRD and XMP.
constexpr MediaKind audio = MediaKind::audio;
constexpr MediaKind image = MediaKind::image;
constexpr MediaKind movie = MediaKind::movie;
constexpr MediaKind sidecar = MediaKind::sidecar;
constexpr MediaKind other = MediaKind::other;

// One stream with its access, as written in the braces of a row. It exists only to carry arguments
// into grants and is not stored in the table.
struct Grant {
    // A reference, so that writing a list does not copy streams. A Grant must therefore not
    // outlive the expression that creates it; grants copies the stream into the map's key before
    // that expression ends.
    const TagStream& stream;
    TagAccess access;
};

// Turns a braced list into an access map. The order of the list has no effect on lookups, but if a
// stream is named twice the first entry stays, because emplace does not overwrite. An empty list
// gives an empty map, which is what the image helpers get when a row adds nothing.
Access grants(std::initializer_list<Grant> list) {
    Access access;
    for (const Grant& grant : list)
        access.emplace(grant.stream, grant.access);
    return access;
}

/// `own` with every stream of `more` that it lacks; a stream both hold keeps its own access.
Access merged(Access own, const Access& more) {
    // emplace leaves an existing key alone, and that is what gives own its priority. With own
    // {EXIF: RWC} and more {EXIF: R, Canon: RW} the result is {EXIF: RWC, Canon: RW}. Assigning
    // through operator[] would reverse the priority and let more lower or raise the access of own.
    // Since own is taken by value, the caller's map is not changed.
    for (const auto& [stream, access] : more)
        own.emplace(stream, access);
    return own;
}

// Gives read access to each stream passed, for formats from which tags can be read but not
// written. The pack expands to one {stream, R} pair per argument, so reads(AIFF, ID3) makes a map
// of two entries, both R. A format that mixes levels cannot use it and goes through grants
// instead.
template <class... Streams> Access reads(const Streams&... streams) {
    return Access{{streams, R}...};
}

// Access for images whose EXIF, IPTC, XMP and ICC_Profile streams can all be written and created.
// The row's own streams come on top: CR2 passes Canon as RW and CanonVRD as RWC and ends with six
// entries. Because merged favours the first map, more cannot change the four base streams. A
// format that differs in one of them, such as HEIC with ICC_Profile at RW and no IPTC, has to list
// everything through grants.
Access writableImage(std::initializer_list<Grant> more) {
    return merged(
        grants({{S::streamEXIF(), RWC}, {S::streamIPTC(), RWC}, {S::streamXMP(), RWC}, {S::streamICC_Profile(), RWC}}),
        grants(more));
}

// The read-only counterpart of writableImage, with the same four base streams at R. J2K adds
// Jpeg2000 and Photoshop and so has six readable streams. The rows pass only R entries in more,
// but nothing here enforces it: an RW entry for a further stream would go into the map as written.
Access readOnlyImage(std::initializer_list<Grant> more) {
    return merged(reads(S::streamEXIF(), S::streamIPTC(), S::streamXMP(), S::streamICC_Profile()), grants(more));
}

// Access for the formats built on the QuickTime container: EXIF and IPTC can be changed but not
// created, while XMP and QuickTime can be both. The 360 row adds GoPro at R and gets five entries.
// The QT row needs XMP and QuickTime at RW, which more could not bring about here because the base
// entries win, so that row uses grants. Audio and image rows use this helper too, as AAX and QTIF
// do.
Access quickTime(std::initializer_list<Grant> more) {
    return merged(
        grants({{S::streamEXIF(), RW}, {S::streamIPTC(), RW}, {S::streamXMP(), RWC}, {S::streamQuickTime(), RWC}}),
        grants(more));
}

/// The streams of the segments a JPEG file may carry; the Pentax maker notes in the EXIF block are written by the
/// tool, so their dates move with the file's; the tool makes a Photoshop block for the resources it can write on their
/// own (a URL, a copyright flag).
Access jpegAccess() {
    // IPTC is not in this list; jpegLike brings it in from writableImage. Used on its own, this
    // map would give IPTC the access n. Of the 23 entries seven are RWC, six are RW and ten are R.
    return grants({{S::streamJFIF(), RWC},
                   {S::streamPhotoshop(), RWC},
                   {S::streamEXIF(), RWC},
                   {S::streamXMP(), RWC},
                   {S::streamFLIR(), R},
                   {S::streamICC_Profile(), RWC},
                   {S::streamMPF(), RWC},
                   {S::streamKodak(), RW},
                   {S::streamStim(), R},
                   {S::streamRicoh(), R},
                   {S::streamSamsung(), R},
                   {S::streamHP(), R},
                   {S::streamGoPro(), R},
                   {S::streamDJI(), R},
                   {S::streamPentax(), RW},
                   {S::streamQualcomm(), R},
                   {S::streamJPEG(), R},
                   {S::streamJUMBF(), R},
                   {S::streamAFCP(), RW},
                   {S::streamCanonVRD(), RWC},
                   {S::streamFotoStation(), RW},
                   {S::streamPhotoMechanic(), RW},
                   {S::streamMIE(), RW}});
}

// Access for JPEG files and for the formats treated like them, among them EXV, MPO and THM. The
// four base streams of writableImage meet the 23 entries of jpegAccess; EXIF, XMP and ICC_Profile
// are in both, so the result has 24 entries. For those three the base wins, which makes no visible
// difference while both sides say RWC. Lowering one of them in jpegAccess alone would have no
// effect.
Access jpegLike() {
    return merged(writableImage({}), jpegAccess());
}

// A folder can hold files of many formats, so no stream may be ruled out for it in advance. The
// map is filled from TagStream::allCases, which means that a stream added there reaches the folder
// row without a change here, whereas other rows grant it only once they or their helper name it.
Access folderAccess() {
    Access access;
    for (const TagStream& stream : TagStream::allCases())
        access.emplace(stream, RWC);
    return access;
}

// One line of the table before it becomes a MediaType. The members are filled by position from the
// braces, so their order here must match the order in which the rows are written.
struct Row {
    // Points to a string literal, which lives as long as the program, so the row does not own or
    // free it.
    const char* format;
    MediaKind kind;
    // Empty for rows written with {}, such as BMP and CSV. Such a format is still known, so a
    // lookup finds its row, but it answers n for each stream.
    Access access;
};

// Writes down the rows and converts them. Their order is visible to callers, since
// MediaType::allCases promises the folder row first and ZIP last. Each format should appear once:
// a second row would show up in the full list, while a lookup would keep returning the first.
// Spellings of the same format, such as JPG and JPEG, are separate rows with their own maps, so a
// change to one usually has to be made to its siblings too. A new camera raw format must also be
// added to cameraRawFormats.
std::vector<MediaType> buildRows() {
    // clang-format off
    const std::vector<Row> rows{
        {"", other, folderAccess()},
        {"360", movie, quickTime({{S::streamGoPro(), R}})},
        {"3FR", image, readOnlyImage({})},
        {"3G2", movie, quickTime({})},
        {"3GP2", movie, quickTime({})},
        {"3GP", movie, quickTime({})},
        {"3GPP", movie, quickTime({})},
        {"A", other, reads(S::streamEXE())},
        {"AA", audio, reads(S::streamAudible())},
        {"AAE", other, reads(S::streamPLIST())},
        {"AAX", audio, quickTime({})},
        {"ACR", other, grants({{S::streamDICOM(), RW}})},
        {"AFM", other, reads(S::streamFont())},
        {"ACFM", other, reads(S::streamFont())},
        {"AMFM", other, reads(S::streamFont())},
        {"AI", image, writableImage({{S::streamPDF(), RWC}, {S::streamPostScript(), RWC}, {S::streamPhotoshop(), R}})},
        {"AIT", image, writableImage({{S::streamPDF(), RWC}, {S::streamPostScript(), RWC}, {S::streamPhotoshop(), R}})},
        {"AIFF", audio, reads(S::streamAIFF(), S::streamID3())},
        {"AIF", audio, reads(S::streamAIFF(), S::streamID3())},
        {"AIFC", audio, reads(S::streamAIFF(), S::streamID3())},
        {"APE", audio, reads(S::streamAPE(), S::streamID3())},
        {"ARQ", image, writableImage({{S::streamSony(), RW}, {S::streamSonyIDC(), RW}})},
        {"ARW", image, writableImage({{S::streamSony(), RW}, {S::streamSonyIDC(), RW}})},
        {"ASF", movie, reads(S::streamXMP(), S::streamASF())},
        {"AVI", movie, reads(S::streamEXIF(), S::streamRIFF())},
        {"AVIF", image, grants({{S::streamEXIF(), RWC}, {S::streamXMP(), RWC}, {S::streamICC_Profile(), RWC}, {S::streamQuickTime(), RW}})},
        {"BMP", image, {}},
        {"DIB", image, {}},
        {"BPG", image, reads(S::streamEXIF(), S::streamXMP(), S::streamICC_Profile())},
        {"BTF", image, readOnlyImage({})},
        {"CHM", other, reads(S::streamEXE())},
        {"COS", image, reads(S::streamXML())},
        {"CR2", image, writableImage({{S::streamCanon(), RW}, {S::streamCanonVRD(), RWC}})},
        {"CR3", image, grants({{S::streamEXIF(), RWC}, {S::streamXMP(), RWC}, {S::streamCanon(), RW}, {S::streamQuickTime(), RW}, {S::streamCanonVRD(), RWC}})},
        {"CRM", movie, grants({{S::streamEXIF(), RWC}, {S::streamXMP(), RWC}, {S::streamCanon(), RW}, {S::streamQuickTime(), RW}})},
        {"CRW", image, grants({{S::streamXMP(), RWC}, {S::streamCanonRaw(), RW}, {S::streamCanonVRD(), RWC}})},
        {"CIFF", image, grants({{S::streamXMP(), RWC}, {S::streamCanonRaw(), RW}, {S::streamCanonVRD(), RWC}})},
        {"CS1", image, writableImage({{S::streamPhotoshop(), R}})},
        {"CSV", other, {}},
        {"CZI", image, reads(S::streamXML())},
        {"DCM", image, reads(S::streamDICOM())},
        {"DC3", image, reads(S::streamDICOM())},
        {"DIC", image, reads(S::streamDICOM())},
        {"DICM", image, reads(S::streamDICOM())},
        {"DCP", image, writableImage({})},
        {"DCR", image, readOnlyImage({})},
        {"DFONT", other, reads(S::streamFont())},
        {"DVIX", movie, reads(S::streamXMP(), S::streamASF())},
        {"DJVU", image, reads(S::streamDjVu())},
        {"DJV", image, reads(S::streamDjVu())},
        {"DNG", image, writableImage({})},
        {"DOC", other, reads(S::streamXMP(), S::streamICC_Profile(), S::streamFlashPix())},
        {"DOT", other, reads(S::streamXMP(), S::streamICC_Profile(), S::streamFlashPix())},
        {"DOCX", other, reads(S::streamXML(), S::streamZIP())},
        {"DOCM", other, reads(S::streamXML(), S::streamZIP())},
        {"DOTM", other, reads(S::streamXML(), S::streamZIP())},
        {"DPX", image, {}},
        {"DR4", image, grants({{S::streamCanonVRD(), RWC}})},
        {"DSS", audio, reads(S::streamOlympus())},
        {"DS2", audio, reads(S::streamOlympus())},
        {"DYLIB", other, reads(S::streamEXE())},
        {"DV", movie, reads(S::streamDV())},
        {"DVB", movie, quickTime({})},
        {"DVR-MS", movie, reads(S::streamXMP(), S::streamASF())},
        {"EIP", image, reads(S::streamEXIF(), S::streamXML(), S::streamZIP())},
        {"EPS", image, writableImage({{S::streamPostScript(), RWC}, {S::streamPhotoshop(), R}})},
        {"EPSF", image, writableImage({{S::streamPostScript(), RWC}, {S::streamPhotoshop(), R}})},
        {"PS", image, writableImage({{S::streamPostScript(), RWC}, {S::streamPhotoshop(), R}})},
        {"EPUB", other, reads(S::streamXML(), S::streamZIP())},
        {"ERF", image, writableImage({{S::streamOlympus(), RW}})},
        {"EXE", other, reads(S::streamEXE())},
        {"DLL", other, reads(S::streamEXE())},
        {"EXIF", sidecar, grants({{S::streamEXIF(), RWC}})},
        {"EXR", other, reads(S::streamOpenEXR())},
        {"EXV", sidecar, jpegLike()},
        {"F4A", movie, quickTime({})},
        {"F4B", movie, quickTime({})},
        {"F4P", movie, quickTime({})},
        {"F4V", movie, quickTime({})},
        {"FFF", image, writableImage({{S::streamFLIR(), R}})},
        {"FITS", image, reads(S::streamFITS())},
        {"FLA", other, reads(S::streamXMP(), S::streamICC_Profile(), S::streamFlashPix())},
        {"FLAC", audio, reads(S::streamFLAC(), S::streamID3())},
        {"FLIF", image, grants({{S::streamEXIF(), RWC}, {S::streamXMP(), RWC}, {S::streamICC_Profile(), RWC}})},
        {"FLV", movie, reads(S::streamXMP(), S::streamFlash())},
        {"FPF", image, reads(S::streamFLIR())},
        {"FPX", image, reads(S::streamXMP(), S::streamICC_Profile(), S::streamFlashPix())},
        {"GIF", image, grants({{S::streamXMP(), RWC}, {S::streamICC_Profile(), RWC}, {S::streamGIF(), RWC}})},
        {"GPR", image, writableImage({})},
        {"GZ", other, reads(S::streamZIP())},
        {"GZIP", other, reads(S::streamZIP())},
        {"HDP", image, writableImage({})},
        {"WDP", image, writableImage({})},
        {"JXR", image, writableImage({})},
        {"HDR", image, reads(S::streamRadiance())},
        {"HEIC", image, grants({{S::streamEXIF(), RWC}, {S::streamXMP(), RWC}, {S::streamICC_Profile(), RW}, {S::streamQuickTime(), RW}})},
        {"HEIF", image, grants({{S::streamEXIF(), RWC}, {S::streamXMP(), RWC}, {S::streamICC_Profile(), RW}, {S::streamQuickTime(), RW}})},
        {"HIF", image, grants({{S::streamEXIF(), RWC}, {S::streamXMP(), RWC}, {S::streamICC_Profile(), RW}, {S::streamQuickTime(), RW}})},
        {"HTML", other, reads(S::streamHTML())},
        {"HTM", other, reads(S::streamHTML())},
        {"XHTML", other, reads(S::streamHTML())},
        {"ICC", sidecar, grants({{S::streamICC_Profile(), RWC}})},
        {"ICM", image, grants({{S::streamICC_Profile(), RWC}})},
        {"ICO", image, {}},
        {"ICS", other, {}},
        {"ICAL", other, {}},
        {"IDML", image, reads(S::streamXML(), S::streamZIP())},
        {"IIQ", image, writableImage({{S::streamPhaseOne(), RW}})},
        {"IND", image, grants({{S::streamXMP(), RWC}})},
        {"INDD", image, grants({{S::streamXMP(), RWC}})},
        {"INDT", image, grants({{S::streamXMP(), RWC}})},
        {"INSP", image, jpegLike()},
        {"INSV", movie, reads(S::streamXMP(), S::streamQuickTime())},
        {"INX", image, reads(S::streamXMP())},
        {"ISO", image, reads(S::streamISO())},
        {"ITC", audio, reads(S::streamITC())},
        {"J2C", image, readOnlyImage({{S::streamJpeg2000(), R}, {S::streamPhotoshop(), R}})},
        {"J2K", image, readOnlyImage({{S::streamJpeg2000(), R}, {S::streamPhotoshop(), R}})},
        {"JPC", image, readOnlyImage({{S::streamJpeg2000(), R}, {S::streamPhotoshop(), R}})},
        {"JP2", image, grants({{S::streamEXIF(), RWC}, {S::streamIPTC(), RWC}, {S::streamXMP(), RWC}, {S::streamICC_Profile(), R}, {S::streamJpeg2000(), RWC}, {S::streamPhotoshop(), R}})},
        {"JPF", image, grants({{S::streamEXIF(), RWC}, {S::streamIPTC(), RWC}, {S::streamXMP(), RWC}, {S::streamICC_Profile(), R}, {S::streamJpeg2000(), RWC}, {S::streamPhotoshop(), R}})},
        {"JPM", image, grants({{S::streamEXIF(), RWC}, {S::streamIPTC(), RWC}, {S::streamXMP(), RWC}, {S::streamICC_Profile(), R}, {S::streamJpeg2000(), RWC}, {S::streamPhotoshop(), R}})},
        {"JPX", image, grants({{S::streamEXIF(), RWC}, {S::streamIPTC(), RWC}, {S::streamXMP(), RWC}, {S::streamICC_Profile(), R}, {S::streamJpeg2000(), RWC}, {S::streamPhotoshop(), R}})},
        {"JPEG", image, jpegLike()},
        {"JPG", image, jpegLike()},
        {"JPE", image, jpegLike()},
        {"JPS", image, jpegLike()},
        {"JSON", other, reads(S::streamJSON())},
        {"JXL", image, grants({{S::streamEXIF(), RWC}, {S::streamXMP(), RWC}})},
        {"J25", image, readOnlyImage({})},
        {"KDC", image, readOnlyImage({{S::streamKodak(), R}})},
        {"KEY", other, reads(S::streamXML(), S::streamZIP())},
        {"KTH", other, reads(S::streamXML(), S::streamZIP())},
        {"LA", audio, reads(S::streamEXIF(), S::streamXMP(), S::streamRIFF())},
        {"LFP", image, reads(S::streamLytro())},
        {"LFR", image, reads(S::streamLytro())},
        {"LIF", image, {}},
        {"LNK", other, reads(S::streamLNK())},
        {"LRV", movie, quickTime({})},
        {"M2TS", movie, reads(S::streamM2TS(), S::streamH264(), S::streamMISB())},
        {"MTS", movie, reads(S::streamM2TS(), S::streamH264(), S::streamMISB())},
        {"M2T", movie, reads(S::streamM2TS(), S::streamH264(), S::streamMISB())},
        {"TS", movie, reads(S::streamM2TS(), S::streamH264(), S::streamMISB())},
        {"M4A", movie, quickTime({})},
        {"M4B", movie, quickTime({})},
        {"M4P", movie, quickTime({})},
        {"M4V", movie, quickTime({})},
        {"MACOS", other, reads(S::streamRSRC())},
        {"MAX", movie, reads(S::streamXMP(), S::streamICC_Profile(), S::streamFlashPix())},
        {"MEF", image, writableImage({})},
        {"MIE", sidecar, writableImage({{S::streamMIE(), RWC}})},
        {"MIFF", image, readOnlyImage({{S::streamMIFF(), R}, {S::streamPhotoshop(), R}})},
        {"MIF", image, readOnlyImage({{S::streamMIFF(), R}, {S::streamPhotoshop(), R}})},
        {"MKA", movie, reads(S::streamMatroska())},
        {"MKV", movie, reads(S::streamMatroska())},
        {"MKS", movie, reads(S::streamMatroska())},
        {"MOBI", image, reads(S::streamPalm())},
        {"AZW", image, reads(S::streamPalm())},
        {"AZW3", image, reads(S::streamPalm())},
        {"MODD", image, reads(S::streamPLIST())},
        {"MOI", other, reads(S::streamMOI())},
        {"MOS", image, writableImage({{S::streamLeaf(), R}})},
        {"MOV", movie, quickTime({})},
        {"QT", movie, grants({{S::streamEXIF(), RW}, {S::streamIPTC(), RW}, {S::streamXMP(), RW}, {S::streamQuickTime(), RW}})},
        {"MP3", audio, reads(S::streamMPEG(), S::streamID3(), S::streamAPE())},
        {"MP4", movie, quickTime({})},
        {"MPC", audio, reads(S::streamMPC(), S::streamID3(), S::streamAPE())},
        {"MPEG", movie, reads(S::streamMPEG(), S::streamID3())},
        {"MPG", movie, reads(S::streamMPEG(), S::streamID3())},
        {"M2V", movie, reads(S::streamMPEG(), S::streamID3())},
        {"MPO", image, jpegLike()},
        {"MQV", movie, quickTime({})},
        {"MRW", image, writableImage({{S::streamMinoltaRaw(), RWC}, {S::streamMinolta(), RWC}})},
        {"MRC", image, {}},
        {"MXF", movie, reads(S::streamMXF())},
        {"NEF", image, writableImage({{S::streamNikon(), RW}, {S::streamNikonCapture(), RW}})},
        {"NMTEMPLATE", other, reads(S::streamXML(), S::streamZIP())},
        {"NRW", image, writableImage({{S::streamNikon(), RW}, {S::streamNikonCapture(), RW}})},
        {"NUMBERS", other, reads(S::streamXML(), S::streamZIP())},
        {"O", other, reads(S::streamEXE())},
        {"ODB", other, reads(S::streamXML(), S::streamZIP())},
        {"ODC", other, reads(S::streamXML(), S::streamZIP())},
        {"ODF", other, reads(S::streamXML(), S::streamZIP())},
        {"ODG", other, reads(S::streamXML(), S::streamZIP())},
        {"ODI", other, reads(S::streamXML(), S::streamZIP())},
        {"ODP", other, reads(S::streamXML(), S::streamZIP())},
        {"ODS", other, reads(S::streamXML(), S::streamZIP())},
        {"ODT", other, reads(S::streamXML(), S::streamZIP())},
        {"OFR", audio, reads(S::streamEXIF(), S::streamXMP(), S::streamRIFF())},
        {"OGG", audio, reads(S::streamFLAC(), S::streamID3(), S::streamTheora(), S::streamVorbis())},
        {"OGV", audio, reads(S::streamFLAC(), S::streamID3(), S::streamTheora(), S::streamVorbis())},
        {"ONP", audio, reads(S::streamJSON(), S::streamPLIST())},
        {"OPUS", audio, reads(S::streamFLAC(), S::streamID3(), S::streamOpus(), S::streamVorbis())},
        {"ORF", image, writableImage({{S::streamOlympus(), RW}})},
        {"ORI", image, writableImage({{S::streamOlympus(), RW}})},
        {"OTF", other, reads(S::streamFont())},
        {"PAC", audio, reads(S::streamEXIF(), S::streamXMP(), S::streamRIFF())},
        {"PAGES", other, reads(S::streamXML(), S::streamZIP())},
        {"PCD", image, reads(S::streamPhotoCD())},
        {"PCX", image, {}},
        {"PDB", other, reads(S::streamPalm())},
        {"PRC", other, reads(S::streamPalm())},
        {"PDF", image, grants({{S::streamEXIF(), R}, {S::streamIPTC(), R}, {S::streamXMP(), RWC}, {S::streamICC_Profile(), R}, {S::streamPDF(), RWC}, {S::streamPhotoshop(), R}})},
        {"PEF", image, writableImage({{S::streamPentax(), RW}})},
        {"PFA", other, reads(S::streamFont())},
        {"PFB", other, reads(S::streamFont())},
        {"PFM", other, reads(S::streamFont())},
        {"PGF", image, reads(S::streamPNG())},
        {"PICT", image, reads(S::streamPICT(), S::streamPhotoshop())},
        {"PCT", image, reads(S::streamPICT(), S::streamPhotoshop())},
        {"PLIST", other, reads(S::streamPLIST())},
        {"PMP", image, reads(S::streamSony())},
        {"PNG", image, writableImage({{S::streamPNG(), RWC}})},
        {"JNG", image, writableImage({{S::streamPNG(), RWC}})},
        {"MNG", image, writableImage({{S::streamPNG(), RWC}})},
        {"PPM", image, {}},
        {"PBM", image, {}},
        {"PGM", image, {}},
        {"PPT", other, reads(S::streamXMP(), S::streamICC_Profile(), S::streamFlashPix())},
        {"PPS", other, reads(S::streamXMP(), S::streamICC_Profile(), S::streamFlashPix())},
        {"POT", other, reads(S::streamXMP(), S::streamICC_Profile(), S::streamFlashPix())},
        {"POTX", other, reads(S::streamXML(), S::streamZIP())},
        {"POTM", other, reads(S::streamXML(), S::streamZIP())},
        {"PPAX", other, reads(S::streamXML(), S::streamZIP())},
        {"PPAM", other, reads(S::streamXML(), S::streamZIP())},
        {"PPSX", other, reads(S::streamXML(), S::streamZIP())},
        {"PPSM", other, reads(S::streamXML(), S::streamZIP())},
        {"PPTX", other, reads(S::streamXML(), S::streamZIP())},
        {"PPTM", other, reads(S::streamXML(), S::streamZIP())},
        {"PSD", image, writableImage({{S::streamPhotoshop(), RWC}})},
        {"PSB", image, writableImage({{S::streamPhotoshop(), RWC}})},
        {"PSDT", image, writableImage({{S::streamPhotoshop(), RWC}})},
        {"PSP", image, reads(S::streamEXIF(), S::streamPSP())},
        {"PSPIMAGE", image, reads(S::streamEXIF(), S::streamPSP())},
        {"QTIF", image, quickTime({})},
        {"QTI", image, quickTime({})},
        {"QIF", image, quickTime({})},
        {"R3D", movie, reads(S::streamRed())},
        {"RA", audio, reads(S::streamReal(), S::streamID3())},
        {"RAF", image, writableImage({{S::streamFujiFilm(), RW}})},
        {"RAM", audio, reads(S::streamReal())},
        {"RPM", audio, reads(S::streamReal())},
        {"RAR", other, reads(S::streamZIP())},
        {"RAW", image, writableImage({{S::streamPanasonicRaw(), RW}, {S::streamPanasonic(), RW}, {S::streamKyoceraRaw(), RW}})},
        {"RIFF", other, reads(S::streamEXIF(), S::streamXMP(), S::streamRIFF())},
        {"RIF", other, reads(S::streamEXIF(), S::streamXMP(), S::streamRIFF())},
        {"RM", movie, reads(S::streamReal())},
        {"RV", movie, reads(S::streamReal())},
        {"RMVB", movie, reads(S::streamReal())},
        {"RSRC", other, reads(S::streamRSRC(), S::streamPhotoshop(), S::streamPostScript(), S::streamFont())},
        {"RTF", other, reads(S::streamRTF())},
        {"RW2", image, writableImage({{S::streamPanasonicRaw(), RW}, {S::streamPanasonic(), RW}})},
        {"RWL", image, writableImage({{S::streamPanasonicRaw(), RW}, {S::streamPanasonic(), RW}})},
        {"RWZ", image, readOnlyImage({{S::streamRawzor(), R}})},
        {"SEQ", image, reads(S::streamFLIR())},
        {"SKETCH", image, reads(S::streamJSON(), S::streamZIP())},
        {"SO", other, reads(S::streamEXE())},
        {"SR2", image, writableImage({{S::streamSony(), RW}})},
        {"SRF", image, readOnlyImage({{S::streamSony(), R}})},
        {"SRW", image, writableImage({{S::streamSamsung(), RW}})},
        {"SVG", image, reads(S::streamSVG())},
        {"SWF", other, reads(S::streamXMP(), S::streamFlash())},
        {"THM", image, jpegLike()},
        {"THMX", other, reads(S::streamXML(), S::streamZIP())},
        {"TIFF", image, writableImage({{S::streamGeoTiff(), RWC}, {S::streamTrailer(), RW}})},
        {"TIF", image, writableImage({{S::streamGeoTiff(), RWC}, {S::streamTrailer(), RW}})},
        {"TTF", other, reads(S::streamFont())},
        {"TTC", other, reads(S::streamFont())},
        {"VCF", other, reads(S::streamVCard())},
        {"VCARD", other, reads(S::streamVCard())},
        {"VOB", movie, reads(S::streamMPEG())},
        {"VRD", sidecar, grants({{S::streamXMP(), RWC}, {S::streamCanonVRD(), RWC}})},
        {"VSD", image, reads(S::streamXMP(), S::streamICC_Profile(), S::streamFlashPix())},
        {"WAV", audio, reads(S::streamEXIF(), S::streamXMP(), S::streamRIFF())},
        {"WEBM", movie, reads(S::streamMatroska())},
        {"WEBP", image, grants({{S::streamEXIF(), RWC}, {S::streamXMP(), RWC}, {S::streamICC_Profile(), RWC}, {S::streamRIFF(), R}})},
        {"WMA", audio, reads(S::streamXMP(), S::streamASF())},
        {"WMV", movie, reads(S::streamXMP(), S::streamASF())},
        {"WTV", movie, reads(S::streamWTV())},
        {"WV", movie, reads(S::streamEXIF(), S::streamXMP(), S::streamRIFF())},
        {"X3F", image, writableImage({{S::streamSigma(), RW}, {S::streamSigmaRaw(), R}})},
        {"XCF", image, readOnlyImage({{S::streamGIMP(), R}})},
        {"XLS", other, reads(S::streamXMP(), S::streamICC_Profile(), S::streamFlashPix())},
        {"XLT", other, reads(S::streamXMP(), S::streamICC_Profile(), S::streamFlashPix())},
        {"XLSX", other, reads(S::streamXML(), S::streamZIP())},
        {"XLSM", other, reads(S::streamXML(), S::streamZIP())},
        {"XLSB", other, reads(S::streamXML(), S::streamZIP())},
        {"XLTX", other, reads(S::streamXML(), S::streamZIP())},
        {"XLTM", other, reads(S::streamXML(), S::streamZIP())},
        {"XMP", sidecar, grants({{S::streamXMP(), RWC}})},
        {"ZIP", image, reads(S::streamZIP())},
    };
    // clang-format on
    std::vector<MediaType> types;
    // The number of rows is known here, so one allocation is enough and no finished element has to
    // be moved while the vector grows.
    types.reserve(rows.size());
    // The rows are const, so each access map is copied into the constructor's parameter and from
    // there moved behind the shared pointer of the MediaType. The table of Row values is then
    // dropped when the function returns, and nothing in the result refers to its maps.
    for (const Row& row : rows)
        types.emplace_back(row.format, row.kind, row.access);
    return types;
}

} // namespace mediaTypeRows

} // namespace

std::vector<MediaType> MediaTypeTable::rows() {
    // The language makes this initialization happen once even when several threads arrive
    // together; the others wait for it. Code reached from buildRows must not call rows or a
    // MediaType lookup that leads back here, because entering the initialization of a static again
    // from within itself is undefined behaviour.
    static const std::vector<MediaType> rows = mediaTypeRows::buildRows();
    // The caller owns this vector and may sort or filter it without touching the table. The copy
    // duplicates the format texts but only shares the access maps, as each MediaType holds its map
    // through a shared pointer.
    return rows;
}

// Backs MediaType::isCameraRaw, which looks up its stored format here. That format is upper-case
// and the search is exact, so an entry in lower case would not match. Unlike rows, this returns a
// reference to the one set, which stays valid while the program runs normally.
const std::unordered_set<std::string>& MediaTypeTable::cameraRawFormats() {
    // Membership is independent of kind and access: DCR and SRF are read-only rows and still
    // belong here, while TIFF is a writable image and does not. A raw format added to the rows
    // alone would be found by lookups, yet isCameraRaw would answer false for it.
    static const std::unordered_set<std::string> formats = {
        "3FR", "ARQ", "ARW", "CR2", "CR3", "CRW", "CIFF", "DCR", "DNG", "ERF", "FFF", "GPR", "IIQ", "KDC", "MEF",
        "MOS", "MRW", "NEF", "NRW", "ORF", "ORI", "PEF",  "RAF", "RAW", "RW2", "RWL", "SR2", "SRF", "SRW", "X3F"};
    return formats;
}
