// The document and file-format streams of the catalogue: HTML, VCard, XML, Font, JSON, Palm, RSRC, PDF, PLIST, EXE,
// ZIP, LNK and RTF.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Kit/Generated/StreamAll/EXEAll.hpp"
#include "Kit/Generated/StreamAll/FontAll.hpp"
#include "Kit/Generated/StreamAll/HTMLAll.hpp"
#include "Kit/Generated/StreamAll/JSONAll.hpp"
#include "Kit/Generated/StreamAll/LNKAll.hpp"
#include "Kit/Generated/StreamAll/PDFAll.hpp"
#include "Kit/Generated/StreamAll/PLISTAll.hpp"
#include "Kit/Generated/StreamAll/PalmAll.hpp"
#include "Kit/Generated/StreamAll/RSRCAll.hpp"
#include "Kit/Generated/StreamAll/RTFAll.hpp"
#include "Kit/Generated/StreamAll/VCardAll.hpp"
#include "Kit/Generated/StreamAll/XMLAll.hpp"
#include "Kit/Generated/StreamAll/ZIPAll.hpp"
#include "Kit/Generated/StreamItems/EXEItems.hpp"
#include "Kit/Generated/StreamItems/FontItems.hpp"
#include "Kit/Generated/StreamItems/HTMLItems.hpp"
#include "Kit/Generated/StreamItems/JSONItems.hpp"
#include "Kit/Generated/StreamItems/LNKItems.hpp"
#include "Kit/Generated/StreamItems/PDFItems.hpp"
#include "Kit/Generated/StreamItems/PLISTItems.hpp"
#include "Kit/Generated/StreamItems/PalmItems.hpp"
#include "Kit/Generated/StreamItems/RSRCItems.hpp"
#include "Kit/Generated/StreamItems/RTFItems.hpp"
#include "Kit/Generated/StreamItems/VCardItems.hpp"
#include "Kit/Generated/StreamItems/XMLItems.hpp"
#include "Kit/Generated/StreamItems/ZIPItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace catalogue;

namespace {

// Compares the generated tag tables of thirteen document and file-format streams with facts kept
// in constant tables. One table each covers stream sizes, totals, single items and array order,
// and the matching test loops over its rows and passes them one by one to a helper from
// StreamFacts.hpp. Two further tests call the stream and item functions directly, to compare array
// positions with item indexes and to probe long choice lists. Sizes, flags and choices recur
// between the tables, so an edit to one tag often needs the same change in several of them.
struct Stream {
    const char* name;
    StreamArray array;
    std::size_t items;
};

// Inside this unnamed namespace the name Stream finds the struct above before anything the using
// directive brings in. The array column holds the function uncalled; it yields the items when
// invoked, as the index test does with TagItems::allStreamsVCard(). All thirteen streams are
// listed, 616 items together, and each size is repeated in the totals table, so the two must be
// changed as a pair.
const Stream kStreams[] = {
    {"HTML", TagItems::allStreamsHTML, 102},  {"VCard", TagItems::allStreamsVCard, 95},
    {"XML", TagItems::allStreamsXML, 92},     {"Font", TagItems::allStreamsFont, 64},
    {"JSON", TagItems::allStreamsJSON, 7},    {"Palm", TagItems::allStreamsPalm, 58},
    {"RSRC", TagItems::allStreamsRSRC, 6},    {"PDF", TagItems::allStreamsPDF, 45},
    {"PLIST", TagItems::allStreamsPLIST, 12}, {"EXE", TagItems::allStreamsEXE, 46},
    {"ZIP", TagItems::allStreamsZIP, 21},     {"LNK", TagItems::allStreamsLNK, 44},
    {"RTF", TagItems::allStreamsRTF, 24},
};

const Totals kTotals[] = {
    {.stream = "HTML",
     .array = TagItems::allStreamsHTML,
     .items = 102,
     .types = {{"string", 102}},
     .lists = 10,
     .writable = 0,
     .withChoices = 0,
     .countZero = 102},
    {.stream = "VCard",
     .array = TagItems::allStreamsVCard,
     .items = 95,
     .types = {{"string", 95}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 2,
     .choiceTexts = 7,
     .countZero = 95},
    {.stream = "XML",
     .array = TagItems::allStreamsXML,
     .items = 92,
     .types = {{"string", 87}, {"date", 5}},
     .lists = 7,
     .writable = 0,
     .flattened = 0,
     .binary = 1,
     .unsafe = 0,
     .withChoices = 5,
     .countZero = 92},
    {.stream = "Font",
     .array = TagItems::allStreamsFont,
     .items = 64,
     .types = {{"string", 41}, {"int16u", 14}, {"int8u", 9}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 63,
     .countFixed = 1},
    {.stream = "JSON",
     .array = TagItems::allStreamsJSON,
     .items = 7,
     .types = {{"string", 7}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 7},
    {.stream = "Palm",
     .array = TagItems::allStreamsPalm,
     .items = 58,
     .lists = 1,
     .writable = 0,
     .withChoices = 7,
     .countFixed = 2},
    {.stream = "RSRC",
     .array = TagItems::allStreamsRSRC,
     .items = 6,
     .types = {{"string", 6}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 6},
    {.stream = "PDF",
     .array = TagItems::allStreamsPDF,
     .items = 45,
     .types = {{"string", 42}, {"date", 3}},
     .writable = 10,
     .flattened = 0,
     .binary = 1,
     .unsafe = 1,
     .withChoices = 6,
     .countZero = 45},
    {.stream = "PLIST",
     .array = TagItems::allStreamsPLIST,
     .items = 12,
     .types = {{"string", 12}},
     .lists = 6,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 12},
    {.stream = "EXE",
     .array = TagItems::allStreamsEXE,
     .items = 46,
     .lists = 2,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .countFixed = 8},
    {.stream = "ZIP",
     .array = TagItems::allStreamsZIP,
     .items = 21,
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 6,
     .countZero = 21},
    {.stream = "LNK",
     .array = TagItems::allStreamsLNK,
     .items = 44,
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 7,
     .countFixed = 5},
    {.stream = "RTF",
     .array = TagItems::allStreamsRTF,
     .items = 24,
     .types = {{"string", 20}, {"date", 4}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 24},
};

// Rows are samples in no particular index order. The flag L marks a list item: EXE has two lists
// in its totals, and its rows CPUType and CPUSubtype both carry L. The key is the stored text and
// can differ from the function name, since a C++ identifier cannot hold a hyphen:
// itemPalmTamper_proofKeys has the key "Tamper-proofKeys". The same key may differ in type by
// stream; CreateDate is a date in XML, a string in Font and int32u in Palm. A number after the
// choices is the full list length, with just the first entries written.
const Item kItems[] = {
    {TagItems::itemHTMLAbstract, "HTML", "Abstract", 0, "string", 0, ""},
    {TagItems::itemHTMLWords, "HTML", "Words", 41, "string", 0, ""},
    {TagItems::itemHTMLCacheControl, "HTML", "CacheControl", 54, "string", 0, ""},
    {TagItems::itemHTMLObjectType, "HTML", "ObjectType", 101, "string", 0, ""},
    {TagItems::itemHTMLDate, "HTML", "Date", 45, "string", 0, "L"},
    {TagItems::itemHTMLPages, "HTML", "Pages", 35, "string", 0, ""},
    {TagItems::itemHTMLTOCItems, "HTML", "TOCItems", 97, "string", 0, ""},
    {TagItems::itemHTMLKByteSize, "HTML", "KByteSize", 78, "string", 0, ""},
    {TagItems::itemHTMLKeywords, "HTML", "Keywords", 14, "string", 0, "L"},
    {TagItems::itemHTMLCoverage, "HTML", "Coverage", 43, "string", 0, ""},
    {TagItems::itemVCardABDate, "VCard", "ABDate", 24, "string", 0, ""},
    {TagItems::itemVCardVersion, "VCard", "Version", 94, "string", 0, ""},
    {TagItems::itemVCardAddress, "VCard", "Address", 0, "string", 0, ""},
    {TagItems::itemVCardVCardVersion, "VCard", "VCardVersion", 23, "string", 0, ""},
    {TagItems::itemVCardAB_UID, "VCard", "AB_UID", 27, "string", 0, ""},
    {TagItems::itemVCardImportance, "VCard", "Importance", 80, "string", 0, "", {"0", "1", "2"}},
    {TagItems::itemVCardInstanceType, "VCard", "InstanceType", 81, "string", 0, "", {"0", "1", "2", "3"}},
    {TagItems::itemVCardTimeZone, "VCard", "TimeZone", 20, "string", 0, ""},
    {TagItems::itemVCardTimeZone2, "VCard", "TimeZone2", 91, "string", 0, ""},
    {TagItems::itemVCardVCalendarVersion, "VCard", "VCalendarVersion", 73, "string", 0, ""},
    {TagItems::itemXMLAlbum, "XML", "Album", 1, "string", 0, ""},
    {TagItems::itemXMLXMLFileType, "XML", "XMLFileType", 79, "string", 0, ""},
    {TagItems::itemXMLXML, "XML", "XML", 0, "string", 0, "B"},
    {TagItems::itemXMLEditor, "XML", "Editor", 28, "string", 0, ""},
    {TagItems::itemXMLTool_Name, "XML", "Tool_Name", 8, "string", 0, ""},
    {TagItems::itemXMLDocSecurity, "XML", "DocSecurity", 26, "string", 0, "", {"0", "1", "2", "4", "8"}},
    {TagItems::itemXMLScaleCrop, "XML", "ScaleCrop", 55, "string", 0, "", {"false", "true"}},
    {TagItems::itemXMLCreateDate, "XML", "CreateDate", 67, "date", 0, ""},
    {TagItems::itemXMLDate, "XML", "Date", 3, "string", 0, ""},
    {TagItems::itemXMLCast, "XML", "Cast", 80, "string", 0, "L"},
    {TagItems::itemFontAscender, "Font", "Ascender", 0, "string", 0, ""},
    {TagItems::itemFontYResolution, "Font", "YResolution", 41, "int16u", 0, ""},
    {TagItems::itemFontAscent, "Font", "Ascent", 43, "int16u", 0, ""},
    {TagItems::itemFontIsFixedPitch, "Font", "IsFixedPitch", 63, "string", 0, ""},
    {TagItems::itemFontCopyright, "Font", "Copyright", 20, "string", 60, ""},
    {TagItems::itemFontCreateDate, "Font", "CreateDate", 4, "string", 0, ""},
    {TagItems::itemFontWeight, "Font", "Weight", 16, "int16u", 0, ""},
    {TagItems::itemFontItalic, "Font", "Italic", 46, "int8u", 0, ""},
    {TagItems::itemFontFontFamily, "Font", "FontFamily", 8, "string", 0, ""},
    {TagItems::itemJSONON1_SettingsMetadataCreated, "JSON", "ON1_SettingsMetadataCreated", 0, "string", 0, ""},
    {TagItems::itemJSONON1_SettingsMetadataVisibleToUser, "JSON", "ON1_SettingsMetadataVisibleToUser", 6, "string", 0,
     ""},
    {TagItems::itemJSONON1_SettingsMetadataPluginID, "JSON", "ON1_SettingsMetadataPluginID", 3, "string", 0, ""},
    {TagItems::itemPalmASIN, "Palm", "ASIN", 16, "string", 0, ""},
    {TagItems::itemPalmWatermark, "Palm", "Watermark", 30, "string", 0, ""},
    {TagItems::itemPalmDRMServerID, "Palm", "DRMServerID", 0, "string", 0, ""},
    {TagItems::itemPalmPalmFileType,
     "Palm",
     "PalmFileType",
     57,
     "string",
     8,
     "",
     {".pdfADBE", "BDOCWrdS", "BOOKMOBI", "BVokBDIC", "DATALSdb", "DB99DBOS"},
     28},
    {TagItems::itemPalmTamper_proofKeys, "Palm", "Tamper-proofKeys", 31, "string", 0, ""},
    {TagItems::itemPalmDRM_E_BookBaseID, "Palm", "DRM_E-BookBaseID", 2, "string", 0, ""},
    {TagItems::itemPalmSubject, "Palm", "Subject", 8, "string", 0, "L"},
    {TagItems::itemPalmDatabaseName, "Palm", "DatabaseName", 52, "string", 32, ""},
    {TagItems::itemPalmCompression, "Palm", "Compression", 44, "int16u", 0, "", {"1", "2", "17480"}},
    {TagItems::itemPalmCreateDate, "Palm", "CreateDate", 53, "int32u", 0, ""},
    {TagItems::itemPalmMobiType,
     "Palm",
     "MobiType",
     47,
     "int32u",
     0,
     "",
     {"2", "3", "4", "232", "248", "257", "258", "259", "513", "514", "515", "516", "517", "518"}},
    {TagItems::itemRSRCApplicationMissingMsg, "RSRC", "ApplicationMissingMsg", 0, "string", 0, ""},
    {TagItems::itemRSRCOpenWithApplication, "RSRC", "OpenWithApplication", 4, "string", 0, ""},
    {TagItems::itemRSRCApplicationVersion, "RSRC", "ApplicationVersion", 5, "string", 0, ""},
    {TagItems::itemRSRCKeywords, "RSRC", "Keywords", 2, "string", 0, ""},
    {TagItems::itemPDFAnnotationUsageRights, "PDF", "AnnotationUsageRights", 36, "string", 0, "L"},
    {TagItems::itemPDFUserAccess,
     "PDF",
     "UserAccess",
     5,
     "string",
     0,
     "",
     {"4", "8", "16", "32", "256", "512", "1024", "2048"}},
    {TagItems::itemPDFContainerVersion, "PDF", "ContainerVersion", 0, "string", 0, ""},
    {TagItems::itemPDFPDFVersion, "PDF", "PDFVersion", 27, "string", 0, ""},
    {TagItems::itemPDFEmbeddedImage, "PDF", "EmbeddedImage", 9, "string", 0, "B"},
    {TagItems::itemPDFEmbeddedImageColorSpace, "PDF", "EmbeddedImageColorSpace", 6, "string", 0, "L"},
    {TagItems::itemPDFAppleKeywords, "PDF", "AppleKeywords", 11, "string", 0, "LW"},
    {TagItems::itemPDFCreateDate, "PDF", "CreateDate", 13, "date", 0, "W"},
    {TagItems::itemPDFTrapped, "PDF", "Trapped", 20, "string", 0, "WU"},
    {TagItems::itemPDFSigningDate, "PDF", "SigningDate", 30, "date", 0, ""},
    {TagItems::itemPDFModificationPermissions,
     "PDF",
     "ModificationPermissions",
     43,
     "string",
     0,
     "",
     {"1", "2", "3", "false", "true"}},
    {TagItems::itemPDFFieldPermissions, "PDF", "FieldPermissions", 35, "string", 0, "", {"All", "Exclude", "Include"}},
    {TagItems::itemPDFPageCount, "PDF", "PageCount", 23, "string", 0, ""},
    {TagItems::itemPLISTCast, "PLIST", "Cast", 6, "string", 0, "L"},
    {TagItems::itemPLISTXMLFileType, "PLIST", "XMLFileType", 5, "string", 0, ""},
    {TagItems::itemPLISTDateTimeOriginal, "PLIST", "DateTimeOriginal", 0, "string", 0, ""},
    {TagItems::itemPLISTStudio, "PLIST", "Studio", 11, "string", 0, "L"},
    {TagItems::itemPLISTDuration, "PLIST", "Duration", 1, "string", 0, ""},
    {TagItems::itemEXEBuildDate, "EXE", "BuildDate", 24, "string", 0, ""},
    {TagItems::itemEXEUninitializedDataSize, "EXE", "UninitializedDataSize", 17, "int32u", 0, ""},
    {TagItems::itemEXECreateDate, "EXE", "CreateDate", 0, "string", 12, ""},
    {TagItems::itemEXECHMVersion, "EXE", "CHMVersion", 1, "int32u", 0, ""},
    {TagItems::itemEXECPUType, "EXE", "CPUType", 6, "int16u", 0, "L", {"-1", "0", "1", "10", "11", "12"}, 38},
    {TagItems::itemEXECPUSubtype,
     "EXE",
     "CPUSubtype",
     8,
     "string",
     0,
     "L",
     {"1 0", "1 1", "1 2", "1 3", "1 4", "1 5"},
     100},
    {TagItems::itemEXECPUArchitecture, "EXE", "CPUArchitecture", 3, "int8u", 4, "", {"1", "2", "m68k", "pwpc"}},
    {TagItems::itemEXEObjectFileType,
     "EXE",
     "ObjectFileType",
     5,
     "int32s",
     0,
     "",
     {"-1", "0", "1", "10", "11", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {TagItems::itemEXEImageFileCharacteristics,
     "EXE",
     "ImageFileCharacteristics",
     12,
     "int16u",
     0,
     "",
     {"1", "2", "4", "8", "16", "32"},
     15},
    {TagItems::itemEXELinkerVersion, "EXE", "LinkerVersion", 14, "int8u", 2, ""},
    {TagItems::itemZIPArchivedFileName, "ZIP", "ArchivedFileName", 5, "string", 0, ""},
    {TagItems::itemZIPZipUncompressedSize, "ZIP", "ZipUncompressedSize", 13, "int32u", 0, ""},
    {TagItems::itemZIPCompression, "ZIP", "Compression", 0, "int8u", 0, "", {"8"}},
    {TagItems::itemZIPOperatingSystem,
     "ZIP",
     "OperatingSystem",
     4,
     "int8u",
     0,
     "",
     {"0", "1", "10", "11", "12", "13"},
     15},
    {TagItems::itemZIPComment, "ZIP", "Comment", 6, "int8u", 0, ""},
    {TagItems::itemZIPZipFileComment, "ZIP", "ZipFileComment", 16, "int16u", 0, ""},
    {TagItems::itemZIPModifyDate, "ZIP", "ModifyDate", 2, "int32u", 0, ""},
    {TagItems::itemLNKAccessDate, "LNK", "AccessDate", 32, "int64u", 0, ""},
    {TagItems::itemLNKWorkingDirectory, "LNK", "WorkingDirectory", 40, "int8u", 0, ""},
    {TagItems::itemLNKFillAttributes, "LNK", "FillAttributes", 0, "int16u", 0, ""},
    {TagItems::itemLNKRunWindow,
     "LNK",
     "RunWindow",
     36,
     "int32u",
     0,
     "",
     {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
    {TagItems::itemLNKHotKey,
     "LNK",
     "HotKey",
     37,
     "int32u",
     0,
     "",
     {"0", "144", "145", "256", "512", "1024", "0x30'-'0x39", "0x41'-'0x5a", "0x70'-'0x87"}},
    {TagItems::itemLNKFlags, "LNK", "Flags", 29, "int32u", 0, "", {"1", "2", "4", "8", "16", "32"}, 25},
    {TagItems::itemLNKNetProviderType,
     "LNK",
     "NetProviderType",
     26,
     "int32u",
     0,
     "",
     {"1703936", "1769472", "1835008", "1900544", "1966080", "2031616"},
     33},
    {TagItems::itemLNKFontName, "LNK", "FontName", 8, "string", 64, ""},
    {TagItems::itemLNKFontSize, "LNK", "FontSize", 5, "int16u", 2, ""},
    {TagItems::itemLNKDescription, "LNK", "Description", 38, "int8u", 0, ""},
    {TagItems::itemRTFAuthor, "RTF", "Author", 0, "string", 0, ""},
    {TagItems::itemRTFWords, "RTF", "Words", 16, "string", 0, ""},
    {TagItems::itemRTFTotalEditTime, "RTF", "TotalEditTime", 8, "string", 0, ""},
    {TagItems::itemRTFBackupTime, "RTF", "BackupTime", 1, "date", 0, ""},
    {TagItems::itemRTFPages, "RTF", "Pages", 15, "string", 0, ""},
};

// Each row gives the opening keys, the last key, then optional runs of neighbours and zero-based
// positions. Keys sort by character code, so capitals precede '_' and '_' precedes small letters:
// VCard opens with "ABRelatedNames", "AB_UID", "AIM", "Acknowledged". The runs sit mostly where an
// alphabetical sort would differ, such as "PageSpecial" before "Pages". Positions agree with the
// sizes: XML stands at 90 and XMLFileType follows as the last of 92, at 91. JSON and RSRC name
// their whole array as opening keys.
const Order kOrders[] = {
    {"HTML",
     TagItems::allStreamsHTML,
     {"Abstract"},
     "Words",
     {{"CharacterSet", "Characters"}, {"PageSpecial", "Pages"}, {"TOCItems", "Template", "Title"}},
     {{"CacheControl", 2}, {"ObjectType", 52}}},
    {"VCard",
     TagItems::allStreamsVCard,
     {"ABDate", "ABLabel", "ABRelatedNames", "AB_UID", "AIM", "Acknowledged", "Action", "Address"},
     "Version",
     {{"IMPP", "Importance"},
      {"TimeZone", "TimeZone2", "TimeZoneURL", "TimezoneID", "TimezoneName", "TimezoneOffsetFrom",
       "TimezoneOffsetTo"}}},
    {"XML",
     TagItems::allStreamsXML,
     {"Album"},
     "XMLFileType",
     {{"Words", "XML", "XMLFileType"}, {"AppVersion", "Application"}, {"MMClips", "Mailstop", "Manager", "Matter"}},
     {{"XML", 90}, {"Editor", 28}}},
    {"Font",
     TagItems::allStreamsFont,
     {"Ascender", "Ascent"},
     "YResolution",
     {{"CharacterSet", "Characters"},
      {"FSType", "FirstChar", "FontFamily"},
      {"WWSFamilyName", "WWSSubfamilyName", "Weight", "WidthBytes"}},
     {{"IsFixedPitch", 28}}},
    {"JSON",
     TagItems::allStreamsJSON,
     {"ON1_SettingsMetadataCreated", "ON1_SettingsMetadataModified", "ON1_SettingsMetadataName",
      "ON1_SettingsMetadataPluginID", "ON1_SettingsMetadataTimestamp", "ON1_SettingsMetadataUsage",
      "ON1_SettingsMetadataVisibleToUser"},
     "ON1_SettingsMetadataVisibleToUser"},
    {"Palm",
     TagItems::allStreamsPalm,
     {"ASIN", "ASIN2", "Adult"},
     "Watermark",
     {{"DRMCommerceID", "DRMServerID", "DRM_E-BookBaseID", "DatabaseName"},
      {"ISBN", "Imprint"},
      {"Subject", "SubjectCode"},
      {"CreatorBuildNumber", "CreatorBuildNumber2"}},
     {{"DRMServerID", 20}, {"PalmFileType", 37}}},
    {"RSRC",
     TagItems::allStreamsRSRC,
     {"ApplicationMissingMsg", "ApplicationVersion", "CreatorApplication", "Description", "Keywords",
      "OpenWithApplication"},
     "OpenWithApplication"},
    {"PDF",
     TagItems::allStreamsPDF,
     {"AnnotationUsageRights"},
     "UserAccess",
     {{"ModifyDate", "PDFVersion", "PageCount", "PageLayout", "PageMode"},
      {"EmbeddedImage", "EmbeddedImageColorSpace"}},
     {{"ContainerVersion", 5}, {"PDFVersion", 27}}},
    {"PLIST", TagItems::allStreamsPLIST, {"Cast", "Codirectors", "DateTimeOriginal"}, "XMLFileType"},
    {"EXE",
     TagItems::allStreamsEXE,
     {"BuildDate", "BuildVersion", "CHMVersion"},
     "UninitializedDataSize",
     {{"CHMVersion", "CharacterSet"},
      {"OSVersion", "ObjectFileType"},
      {"FileFlags", "FileFlagsMask"},
      {"ProductVersion", "ProductVersionNumber"}},
     {{"CreateDate", 13}}},
    {"ZIP",
     TagItems::allStreamsZIP,
     {"ArchivedFileName", "Comment", "CompressedSize", "Compression"},
     "ZipUncompressedSize",
     {{"ZipCRC", "ZipCompressedSize", "ZipCompression"}, {"ZipFileName", "ZipFileNameLength"}}},
    {"LNK",
     TagItems::allStreamsLNK,
     {"AccessDate"},
     "WorkingDirectory",
     {{"FileAttributes", "FillAttributes", "Flags"}, {"WindowOrigin", "WindowOriginAuto", "WindowSize"}},
     {{"FillAttributes", 12}}},
    {"RTF",
     TagItems::allStreamsRTF,
     {"Author"},
     "Words",
     {{"Comment", "Comments"}, {"Characters", "CharactersWithSpaces"}, {"TotalEditTime", "Words"}},
     {{"TotalEditTime", 22}}},
};

} // namespace

// Every stream is checked against its expected size here, so a new stream belongs in kStreams
// first. A size that no longer matches means tags were added or removed, and the totals, order and
// index expectations then need another look.
TEST(DocumentStreams, ArraysAreWellFormed) {
    // The fields are passed separately because the row type is the struct local to this file, not
    // a type the helper's header could know.
    for (const auto& stream : kStreams)
        expectWellFormed(stream.name, stream.array, stream.items);
}

// The totals catch a changed flag or type even on items that have no row in kItems. PDF is the one
// stream here with writable items, 10 of them; the other twelve rows expect 0. Making a tag
// writable elsewhere therefore breaks its stream's row, and the same change has to reach the W in
// its item row if it has one.
TEST(DocumentStreams, TotalsPerStream) {
    for (const auto& totals : kTotals)
        expectTotals(totals);
}

// A sampled item must agree with its stream's totals. PDF expects one binary and one unsafe item,
// and those are the rows EmbeddedImage with "B" and Trapped with "WU". Palm expects two fixed
// counts, which are PalmFileType with 8 and DatabaseName with 32.
TEST(DocumentStreams, NamedItems) {
    for (const auto& item : kItems)
        expectItem(item);
}

// Order is tested apart from the item rows because an item's index says nothing about its place in
// the array: HTML's CacheControl has index 54 but stands at position 2. A new key shifts
// everything that sorts after it, so later numbered positions move as well.
TEST(DocumentStreams, ArrayOrder) {
    for (const auto& order : kOrders)
        expectOrder(order);
}

// An item's index and its array position are independent, and they coincide by chance or where
// both follow the same sequence. The test lists exactly which keys coincide. One inserted tag can
// therefore change the result for keys it has nothing to do with, by moving them onto or off their
// own index.
TEST(DocumentStreams, ItemsStandAtTheirIndexOnlyWhereStated) {
    // Version has index 94 and is the last of 95 items, so it stands at position 94. The opening
    // keys show the usual mismatch: Address has index 0 but position 7, and AB_UID has index 27
    // but position 3.
    EXPECT_EQ(keysAtTheirIndex(TagItems::allStreamsVCard()), (std::vector<std::string>{"Version"}));
    // Editor has index 28, and the order table places it at 28 too. The key XML, by contrast, has
    // index 0 and stands at 90.
    EXPECT_EQ(keysAtTheirIndex(TagItems::allStreamsXML()), (std::vector<std::string>{"Editor"}));
    // Ascender comes first in the array and has index 0. IsFixedPitch, with index 63 at position
    // 28, is one of the keys that do not coincide.
    EXPECT_EQ(keysAtTheirIndex(TagItems::allStreamsFont()), (std::vector<std::string>{"Ascender"}));
    // PDFVersion is at 27 by index and by position, while ContainerVersion has index 0 and stands
    // at 5.
    EXPECT_EQ(keysAtTheirIndex(TagItems::allStreamsPDF()), (std::vector<std::string>{"PDFVersion"}));
    // No key coincides here, although the index 0 exists: it belongs to DateTimeOriginal, which is
    // third in the array, at position 2. Cast opens the array with index 6, and XMLFileType closes
    // it at position 11 with index 5.
    EXPECT_TRUE(keysAtTheirIndex(TagItems::allStreamsPLIST()).empty());
    // Seven is the size of the whole stream, so here each key stands at its own index. The
    // comparison of sizes is enough, since the order table already names all seven keys in
    // sequence.
    EXPECT_EQ(keysAtTheirIndex(TagItems::allStreamsJSON()).size(), 7u);
}

// The stored sequence of choices is part of what is expected, and it follows no common rule. ZIP's
// operating systems run in text order, while the RunWindow choices in the item table run by number
// and end with "10". Lists too long to write out are checked by size, by their ends and by single
// probes.
TEST(DocumentStreams, ChoiceListsKeepTheirStoredOrder) {
    const auto& languages = TagItems::itemEXELanguageCode().choices;
    ASSERT_EQ(languages.size(), 112u);
    // Looks a code up by its exact text and returns its place in the list, or end() when it is
    // absent. Returning the iterator lets the same lookup serve both for comparing positions and
    // for testing presence.
    const auto at = [&](const char* code) { return std::find(languages.begin(), languages.end(), code); };
    // The stored list has "1009" ahead of "007F". Sorting would reverse them, by text because '0'
    // precedes '1' and by hexadecimal value because 007F is the smaller number, so a sorted list
    // would fail here.
    EXPECT_LT(at("1009"), at("007F"));
    // The match is by exact characters, so the small 'a' matters: "042A" would be a different code
    // to this lookup. The list mixes cases, as the capital F in "007F" above shows.
    EXPECT_NE(at("042a"), languages.end());
    const auto& cpuTypes = TagItems::itemEXECPUType().choices;
    // A fatal check, since the next comparison reads four entries from the front and the last one
    // after that reads the back; neither is defined on a list too short for it.
    ASSERT_EQ(cpuTypes.size(), 38u);
    EXPECT_EQ(std::vector<std::string>(cpuTypes.begin(), cpuTypes.begin() + 4),
              (std::vector<std::string>{"-1", "0", "1", "10"}));
    // "9" at the end of 38 entries goes with "10" directly after "1" at the front: the ends fit
    // text order, in which every number starting with 1 to 8 precedes "9".
    EXPECT_EQ(cpuTypes.back(), "9");
    const auto& systems = TagItems::itemZIPOperatingSystem().choices;
    // This list is short enough to compare whole, which also fixes its size at 15. In text order
    // "10" to "13" follow "1", and "255" falls between "2" and "3". The item table writes just the
    // first six of these entries along with the total of 15.
    EXPECT_EQ(systems, (std::vector<std::string>{"0", "1", "10", "11", "12", "13", "2", "255", "3", "4", "5", "6", "7",
                                                 "8", "9"}));
    const auto& hotKeys = TagItems::itemLNKHotKey().choices;
    ASSERT_EQ(hotKeys.size(), 9u);
    // The last three entries are ranges rather than single values, and the quotes around the
    // hyphen belong to the stored text. They must match character for character, here and in the
    // HotKey row of the item table. The fatal size check of 9 keeps end() - 3 inside the list.
    EXPECT_EQ(std::vector<std::string>(hotKeys.end() - 3, hotKeys.end()),
              (std::vector<std::string>{"0x30'-'0x39", "0x41'-'0x5a", "0x70'-'0x87"}));
    const auto& providers = TagItems::itemLNKNetProviderType().choices;
    // The size check need not be fatal here, because the search below works on a list of any
    // length, an empty one included.
    EXPECT_EQ(providers.size(), 33u);
    // This value is expected to be absent. The first entries in the item table rise in steps of
    // 65536, from 26 × 65536 = 1703936 to 31 × 65536 = 2031616, and 2621440 is 40 × 65536. It
    // would fit the same sequence, so filling the list in by rule instead of copying the stored
    // entries would fail here.
    EXPECT_EQ(std::find(providers.begin(), providers.end(), "2621440"), providers.end());
}
