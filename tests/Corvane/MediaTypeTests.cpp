/*
 * Checks the table of media types: its rows and their order, the kind of each format, the access
 * it grants to each tag stream, and the lookups by format name, by path and by item on disk. Most
 * tests fetch rows through the helpers below and compare whole access maps, so an additional
 * stream fails as surely as a missing one. The closing tests cover the media kinds and access
 * levels on which the rows are built, with their raw values, JSON coding and localized names.
 */
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace {

using S = TagStream;
// Short names keep the expected tables below readable. None of those tables lists N: a stream
// without access is simply absent from a row's map, and asking the row for it answers N.
constexpr TagAccess N = TagAccess::n;
constexpr TagAccess R = TagAccess::r;
constexpr TagAccess RW = TagAccess::rw;
constexpr TagAccess RWC = TagAccess::rwc;

// Keeps the order of the given types, on which the checks of the table order rely.
std::vector<std::string> formats(const std::vector<MediaType>& types) {
    std::vector<std::string> result;
    for (const auto& type : types)
        result.push_back(type.format());
    return result;
}

// An absent format yields the size of the list. The checks for neighbouring rows still fail then:
// if both are absent, size + 1 is compared with size, and if only the second is absent, the first
// would have to be the last row, which is ZIP.
std::ptrdiff_t position(const std::vector<std::string>& list, const std::string& format) {
    return std::find(list.begin(), list.end(), format) - list.begin();
}

// EXPECT_TRUE records a failure without leaving the function, so an unknown format needs some row
// to return. The folder row stands in, and the caller goes on with its other formats instead of
// reading an empty optional.
MediaType mediaTypeRow(const std::string& format) {
    auto type = MediaType::type(format);
    EXPECT_TRUE(type) << format;
    return type.value_or(MediaType::typeFolder());
}

// Keying by the stream's name makes the comparison independent of the order in which a row lists
// its streams. If a row listed a stream twice, emplace would keep the first entry.
std::map<std::string, TagAccess> accessByName(const MediaType& type) {
    std::map<std::string, TagAccess> result;
    for (const auto& [stream, access] : type.access())
        result.emplace(stream.rawValue, access);
    return result;
}

} // namespace

TEST(MediaType, AllCasesHoldsEveryRowOnceInTableOrder) {
    const auto all = formats(MediaType::allCases());
    // This has to be an ASSERT: the next lines read the first, second and last element, which an
    // empty list would not have.
    ASSERT_EQ(all.size(), 291u);
    EXPECT_EQ(all.front(), "");
    EXPECT_EQ(all[1], "360");
    EXPECT_EQ(all.back(), "ZIP");
    // A set drops repeats, so an equal size proves that no format occurs twice.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 291u);
    // Plain string order would put 3GP before 3GP2, and PCT before PICT below. These pairs
    // therefore pin the table's own order, which a sorted list would break.
    EXPECT_EQ(position(all, "3GP2") + 1, position(all, "3GP"));
    EXPECT_EQ(position(all, "3GP") + 1, position(all, "3GPP"));
    EXPECT_EQ(position(all, "PICT") + 1, position(all, "PCT"));
    EXPECT_EQ(std::count(all.begin(), all.end(), "PICT"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "PCT"), 1);
    // Formats are held without small letters, which is what the lookups that ignore case have to
    // match. Digits and signs, as in DVR-MS, are allowed.
    for (const auto& format : all)
        EXPECT_TRUE(std::none_of(format.begin(), format.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << format;
}

TEST(MediaType, KindsOfTheRows) {
    std::map<MediaKind, int> counts;
    std::vector<std::string> sidecars;
    for (const auto& type : MediaType::allCases()) {
        ++counts[type.kind()];
        if (type.kind() == MediaKind::sidecar)
            sidecars.push_back(type.format());
    }
    // The five counts add up to the whole table: 24 + 130 + 48 + 6 + 83 = 291. A row added to the
    // table changes one of them as well as the totals in the other tests. The folder row is
    // counted among the others.
    EXPECT_EQ(counts[MediaKind::audio], 24);
    EXPECT_EQ(counts[MediaKind::image], 130) << "the 128 rows, with the icons and stereo pictures the tool reads";
    EXPECT_EQ(counts[MediaKind::movie], 48);
    EXPECT_EQ(counts[MediaKind::sidecar], 6);
    EXPECT_EQ(counts[MediaKind::other], 83);
    // The sidecars were collected while walking the table, so this comparison checks their order
    // too.
    EXPECT_EQ(sidecars, (std::vector<std::string>{"EXIF", "EXV", "ICC", "MIE", "VRD", "XMP"}));

    struct Case {
        std::string format;
        MediaKind kind;
    };
    // Many of these kinds can't be told from the extension: ZIP counts as an image while GZ and
    // RAR do not, M4A as a movie, and OGV as audio. Sorting the rows by what their names suggest
    // would break these cases.
    for (const auto& [format, kind] : std::vector<Case>{{"ZIP", MediaKind::image},
                                                        {"GZ", MediaKind::other},
                                                        {"GZIP", MediaKind::other},
                                                        {"RAR", MediaKind::other},
                                                        {"M4A", MediaKind::movie},
                                                        {"OGV", MediaKind::audio},
                                                        {"AAX", MediaKind::audio},
                                                        {"QTIF", MediaKind::image},
                                                        {"ACR", MediaKind::other},
                                                        {"CRM", MediaKind::movie},
                                                        {"WV", MediaKind::movie},
                                                        // Video containers: a build that opens no videos leaves
                                                        // them out.
                                                        {"ASF", MediaKind::movie},
                                                        {"MXF", MediaKind::movie},
                                                        {"CSV", MediaKind::other},
                                                        {"BMP", MediaKind::image},
                                                        {"ICO", MediaKind::image},
                                                        {"JPS", MediaKind::image}})
        EXPECT_EQ(mediaTypeRow(format).kind(), kind) << format;
    // A stereo pair is a JPEG to the tool, which writes it as one.
    for (const TagStream& stream : TagStream::allCases())
        EXPECT_EQ(mediaTypeRow("JPS").access(stream), mediaTypeRow("JPG").access(stream)) << stream.rawValue;
}

TEST(MediaType, JpegRowsMergeTheirOwnStreamsWithTheSegmentStreams) {
    // The Pentax maker notes of the EXIF block are the tool's to write: their dates move with the file's. The tool
    // makes a Photoshop block for the resources it writes on their own.
    const std::map<std::string, TagAccess> expected{{"JFIF", RWC},         {"EXIF", RWC},     {"IPTC", RWC},
                                                    {"Photoshop", RWC},
                                                    {"XMP", RWC},          {"FLIR", R},       {"ICC_Profile", RWC},
                                                    {"MPF", RWC},          {"Kodak", RW},     {"Stim", R},
                                                    {"Ricoh", R},          {"Samsung", R},    {"HP", R},
                                                    {"GoPro", R},          {"DJI", R},        {"Pentax", RW},
                                                    {"Qualcomm", R},       {"JPEG", R},       {"JUMBF", R},
                                                    {"AFCP", RW},          {"CanonVRD", RWC}, {"FotoStation", RW},
                                                    {"PhotoMechanic", RW}, {"MIE", RW}};
    // The seven formats share one set of streams, so a change to the JPEG streams has to reach
    // each of them.
    for (const auto* format : {"EXV", "INSP", "JPEG", "JPG", "JPE", "MPO", "THM"})
        EXPECT_EQ(accessByName(mediaTypeRow(format)), expected) << format;
    const auto jpeg = mediaTypeRow("JPEG");
    // Asking for a single stream must agree with the map above, for streams of the segment as well
    // as of the trailer. A stream the row does not hold, such as QuickTime, answers N.
    EXPECT_EQ(jpeg.access(S::streamIPTC()), RWC);
    EXPECT_EQ(jpeg.access(S::streamMPF()), RWC);
    EXPECT_EQ(jpeg.access(S::streamFotoStation()), RW);
    EXPECT_EQ(jpeg.access(S::streamQuickTime()), N);
    // Equal streams don't imply an equal kind: EXV has the access of a JPEG but is a sidecar.
    EXPECT_EQ(mediaTypeRow("EXV").kind(), MediaKind::sidecar);
}

TEST(MediaType, AccessOfRowsFromEachGroup) {
    struct Case {
        std::string format;
        std::map<std::string, TagAccess> access;
    };
    // Close relatives are listed side by side because they differ in a single level or more: MOV
    // can create XMP and QuickTime tags where QT can only edit them, AVIF can create an ICC
    // profile where HEIC can only edit one, and J2K is read-only where JP2 is largely writable.
    // The empty maps of BMP and ICAL stand for known formats that grant no access to any stream.
    const std::vector<Case> cases{
        {"AI",
         {{"EXIF", RWC},
          {"IPTC", RWC},
          {"XMP", RWC},
          {"ICC_Profile", RWC},
          {"PDF", RWC},
          {"PostScript", RWC},
          {"Photoshop", R}}},
        {"DNG", {{"EXIF", RWC}, {"IPTC", RWC}, {"XMP", RWC}, {"ICC_Profile", RWC}}},
        {"TIF", {{"EXIF", RWC}, {"IPTC", RWC}, {"XMP", RWC}, {"ICC_Profile", RWC}, {"GeoTiff", RWC}, {"Trailer", RW}}},
        {"RAW",
         {{"EXIF", RWC},
          {"IPTC", RWC},
          {"XMP", RWC},
          {"ICC_Profile", RWC},
          {"PanasonicRaw", RW},
          {"Panasonic", RW},
          {"KyoceraRaw", RW}}},
        {"MIE", {{"EXIF", RWC}, {"IPTC", RWC}, {"XMP", RWC}, {"ICC_Profile", RWC}, {"MIE", RWC}}},
        {"J2K", {{"EXIF", R}, {"IPTC", R}, {"XMP", R}, {"ICC_Profile", R}, {"Jpeg2000", R}, {"Photoshop", R}}},
        {"3FR", {{"EXIF", R}, {"IPTC", R}, {"XMP", R}, {"ICC_Profile", R}}},
        {"360", {{"EXIF", RW}, {"IPTC", RW}, {"XMP", RWC}, {"QuickTime", RWC}, {"GoPro", R}}},
        {"MOV", {{"EXIF", RW}, {"IPTC", RW}, {"XMP", RWC}, {"QuickTime", RWC}}},
        {"QT", {{"EXIF", RW}, {"IPTC", RW}, {"XMP", RW}, {"QuickTime", RW}}},
        {"AVIF", {{"EXIF", RWC}, {"XMP", RWC}, {"ICC_Profile", RWC}, {"QuickTime", RW}}},
        {"HEIC", {{"EXIF", RWC}, {"XMP", RWC}, {"ICC_Profile", RW}, {"QuickTime", RW}}},
        {"JP2", {{"EXIF", RWC}, {"IPTC", RWC}, {"XMP", RWC}, {"ICC_Profile", R}, {"Jpeg2000", RWC}, {"Photoshop", R}}},
        {"PDF", {{"EXIF", R}, {"IPTC", R}, {"XMP", RWC}, {"ICC_Profile", R}, {"PDF", RWC}, {"Photoshop", R}}},
        {"CR3", {{"EXIF", RWC}, {"XMP", RWC}, {"Canon", RW}, {"QuickTime", RW}, {"CanonVRD", RWC}}},
        {"DLL", {{"EXE", R}}},
        {"O", {{"EXE", R}}},
        {"RSRC", {{"RSRC", R}, {"Photoshop", R}, {"PostScript", R}, {"Font", R}}},
        {"OPUS", {{"FLAC", R}, {"ID3", R}, {"Opus", R}, {"Vorbis", R}}},
        {"DVR-MS", {{"XMP", R}, {"ASF", R}}},
        {"XLTM", {{"XML", R}, {"ZIP", R}}},
        {"BMP", {}},
        {"ICAL", {}},
    };
    for (const auto& [format, access] : cases)
        EXPECT_EQ(accessByName(mediaTypeRow(format)), access) << format;
}

TEST(MediaType, FolderRowGrantsEveryStreamWithItems) {
    const MediaType& folder = MediaType::typeFolder();
    EXPECT_EQ(folder.format(), "");
    EXPECT_EQ(folder.kind(), MediaKind::other);
    // Equal sizes together with the loop below show that the folder row covers the known streams
    // and nothing else; a made-up stream still answers N.
    EXPECT_EQ(folder.access().size(), TagStream::allCases().size());
    for (const auto& stream : TagStream::allCases())
        EXPECT_EQ(folder.access(stream), RWC) << stream.rawValue;
    EXPECT_EQ(folder.access(S::streamQuickTime()), RWC);
    EXPECT_EQ(folder.access(S::streamEXIF()), RWC);
    EXPECT_EQ(folder.access(TagStream("NoSuchStream")), N);
    EXPECT_EQ(MediaType::typeCSV().format(), "CSV");
    EXPECT_EQ(MediaType::typeJSON().format(), "JSON");
    EXPECT_EQ(MediaType::typeJSON().access(S::streamJSON()), R);
}

TEST(MediaType, LookupsByFormatAndPathIgnoreLetterCase) {
    for (const auto* text : {"jpeg", "JPEG", "Jpeg", "jPeG"})
        EXPECT_EQ(MediaType::type(text)->format(), "JPEG") << text;
    // A path may be relative or end in a slash; its last component still supplies the extension.
    for (const auto* path : {"/a/b/photo.jpeg", "/a/b/photo.JPEG", "/a/b/photo.Jpeg", "relative.jpeg", "/a/x.jpeg/"})
        EXPECT_EQ(MediaType::typeAt(path)->format(), "JPEG") << path;
    EXPECT_EQ(MediaType::typeAt("/a/movie.dvr-ms")->format(), "DVR-MS");
    // Trailing blanks of a name are not part of its extension, as for the tool.
    EXPECT_EQ(MediaType::typeAt("/a/trail.jpg ")->format(), "JPG");
    // Once the trailing blank is dropped, the name ends in a dot and its extension is empty, which
    // leads to the folder row.
    EXPECT_EQ(MediaType::typeAt("/a/name. "), MediaType::typeFolder());
    // Only the part after the last dot counts, so the tar in the name plays no role.
    EXPECT_EQ(MediaType::typeAt("/a/archive.tar.gz")->format(), "GZ");
    EXPECT_EQ(MediaType::type("3gp")->format(), "3GP");
    EXPECT_EQ(MediaType::type("o")->format(), "O");
    // The empty format belongs to the folder row, so this lookup succeeds and does not count as
    // unknown.
    EXPECT_EQ(MediaType::type("")->format(), "");

    // Apart from letter case, a format has to match exactly. The blank in "exe " is not trimmed
    // here, unlike the blank at the end of a path above, and neither a leading dot nor a double
    // extension is taken apart.
    for (const auto* unknown : {"jpgx", "exe ", " jpg", "tar.gz", "NOPE", ".jpg"})
        EXPECT_FALSE(MediaType::type(unknown)) << unknown;
    // An unknown extension gives no type, whereas a name without any extension gives the folder
    // row. Callers have to keep the two results apart.
    EXPECT_FALSE(MediaType::typeAt("/a/b/file.unknown"));

    // A leading dot marks a hidden name and starts no extension, and a final dot leaves the
    // extension empty.
    for (const auto* name : {"/a/folder", "/a/folder/", "/a/.hidden", "/a/name.", "Makefile"})
        EXPECT_EQ(MediaType::typeAt(name), MediaType::typeFolder()) << name;

    EXPECT_TRUE(mediaTypeRow("JPEG").isFormat("jpeg"));
    // A type answers only to its own format: JPG and JPEG share their streams and their kind but
    // remain separate rows.
    EXPECT_FALSE(mediaTypeRow("JPEG").isFormat("JPG"));
    EXPECT_TRUE(mediaTypeRow("JPEG").isFormatAt("/x/y.JpEg"));
    EXPECT_TRUE(MediaType::typeFolder().isFormatAt("/x/folder"));
}

TEST(MediaType, ItemsOnDiskAreToldFromFoldersByTheFileSystem) {
    testsupport::TempDir dir;
    // A file that exists and has no extension is known not to be a folder, so it gets no type. The
    // lookup by path alone can't tell and would answer with the folder row, as it does for
    // Makefile above.
    const auto file = dir.write("README", "text");
    const auto photo = dir.write("photo.JPG", "bytes");
    // The folder's name ends in a photo's extension on purpose: what lies on disk decides before
    // the name does.
    std::filesystem::create_directories(dir / "trip.jpg");
    std::filesystem::create_directories(dir / "plain");
    EXPECT_FALSE(MediaType::typeOfItemAt(file));
    EXPECT_EQ(MediaType::typeOfItemAt(photo)->format(), "JPG");
    EXPECT_EQ(MediaType::typeOfItemAt(dir / "trip.jpg"), MediaType::typeFolder());
    EXPECT_EQ(MediaType::typeOfItemAt(dir / "plain"), MediaType::typeFolder());
    // For an item that does not exist the name is all there is, so the answers equal those of the
    // lookup by path.
    EXPECT_EQ(MediaType::typeOfItemAt(dir / "missing.tif")->format(), "TIF");
    EXPECT_EQ(MediaType::typeOfItemAt(dir / "missing"), MediaType::typeFolder());
}

TEST(MediaType, EqualityAndHashByFormatAlone) {
    // The two types differ in kind and in access but share a format once the constructor has
    // turned it into capitals. Because equality looks at the format alone, the hash has to do the
    // same, and a set keeps just one of them.
    const MediaType a("jpeg", MediaKind::image, {{S::streamEXIF(), RWC}});
    const MediaType b("JPEG", MediaKind::movie, {});
    EXPECT_EQ(a.format(), "JPEG");
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.isType(b));
    EXPECT_EQ(std::hash<MediaType>()(a), std::hash<MediaType>()(b));
    EXPECT_EQ(std::unordered_set<MediaType>({a, b}).size(), 1u);
    EXPECT_EQ(MediaType("x", MediaKind::other, {}).access(S::streamXMP()), N);
}

TEST(MediaType, TypesForKinds) {
    EXPECT_TRUE(MediaType::types({}).empty());
    const auto images = MediaType::types({MediaKind::image});
    EXPECT_EQ(images.size(), 130u);
    // Naming a kind twice must not change the result.
    EXPECT_EQ(MediaType::types({MediaKind::image, MediaKind::image}), images);
    EXPECT_TRUE(images.count(mediaTypeRow("ZIP")));
    EXPECT_FALSE(images.count(mediaTypeRow("GZ")));
    const auto others = MediaType::types({MediaKind::other});
    EXPECT_TRUE(others.count(MediaType::typeFolder()));
    const auto all =
        MediaType::types({MediaKind::audio, MediaKind::image, MediaKind::movie, MediaKind::sidecar, MediaKind::other});
    // Each row has one of the five kinds, so asking for all of them returns the whole table.
    EXPECT_EQ(all.size(), 291u);
}

TEST(MediaKind, RawValuesAreCaseSensitive) {
    EXPECT_EQ(MediaKindAllCases().size(), 5u);
    for (MediaKind kind : MediaKindAllCases())
        EXPECT_EQ(MediaKindFromRaw(rawValue(kind)), kind);
    EXPECT_EQ(MediaKindFromRaw("image"), MediaKind::image);
    EXPECT_FALSE(MediaKindFromRaw("Image"));
    EXPECT_FALSE(MediaKindFromRaw(""));
}

TEST(TagAccess, LevelsAndCoding) {
    struct Case {
        TagAccess access;
        std::string raw;
        bool read, edit, create;
    };
    // The levels build on each other: whatever can be created can be edited, and whatever can be
    // edited can be read.
    for (const auto& [access, raw, read, edit, create] : std::vector<Case>{{N, "N", false, false, false},
                                                                           {R, "R", true, false, false},
                                                                           {RW, "RW", true, true, false},
                                                                           {RWC, "RWC", true, true, true}}) {
        EXPECT_EQ(rawValue(access), raw);
        EXPECT_EQ(TagAccessFromRaw(raw), access);
        EXPECT_EQ(canBeRead(access), read) << raw;
        EXPECT_EQ(canBeEdited(access), edit) << raw;
        EXPECT_EQ(canBeCreated(access), create) << raw;
        EXPECT_EQ(nlohmann::json(access), raw);
    }
    // Conversion from the raw value insists on capitals, in contrast to the JSON decoding below.
    EXPECT_FALSE(TagAccessFromRaw("rw"));

    struct Decoding {
        std::string text;
        TagAccess access;
    };
    // Decoding accepts any letter case and falls back to R for text it does not know. Blanks are
    // not trimmed, so " RW" ends up as R and not as RW.
    for (const auto& [text, access] : std::vector<Decoding>{
             {"rwc", RWC}, {"Rw", RW}, {"n", N}, {"R", R}, {"x", R}, {"", R}, {" RW", R}, {"RWCX", R}})
        EXPECT_EQ(nlohmann::json(text).get<TagAccess>(), access) << text;
    // The fallback covers strings only; a number or null is still a type error.
    EXPECT_THROW(nlohmann::json(3).get<TagAccess>(), nlohmann::json::type_error);
    EXPECT_THROW(nlohmann::json(nullptr).get<TagAccess>(), nlohmann::json::type_error);
}

TEST(MediaKind, LocalizedNamesComeFromTheTable) {
    for (MediaKind kind : MediaKindAllCases()) {
        std::string key(rawValue(kind));
        // Raw values begin with a small letter and table keys with a capital, so "image" gives 'i'
        // - 'a' + 'A' = 'I' and the key "MediaKindImage". A failed lookup would return such a key,
        // hence the comparison below.
        key.front() = static_cast<char>(key.front() - 'a' + 'A');
        const std::string name = localizedName(kind);
        EXPECT_FALSE(name.empty());
        EXPECT_NE(name, "MediaKind" + key);
    }
}
