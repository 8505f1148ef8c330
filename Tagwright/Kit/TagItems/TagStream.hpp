/*
 * Gives the first half of a tag name its own type and offers the known streams as shared
 * constants. The text, its comparison and its safe form come from the TagWord base, which TagKey
 * uses too, yet the two remain separate types. The accessors return references to single objects,
 * and two lists group them: the streams that own catalogue items and the maker-note streams. The
 * lists overlap, but neither contains the other. A stream made from any other text is just as
 * valid; it merely has no accessor here.
 */
#pragma once

#include "Tagwright/Kit/TagItems/TagWord.hpp"

#include <string>
#include <vector>

/// The metadata group of a tag, spelled as ExifTool spells it ("EXIF", "XMP", "Canon"): the first half of every
/// tag name. Any text is a stream; equal texts (canonically equivalent Unicode) make equal streams.
/// JSON: one string.
struct TagStream : TagWord<TagStream> {
    using TagWord::TagWord;

    /// "stream" followed by `safeValue()` ("SRF#" gives "streamSRF_").
    std::string constantName() const { return "stream" + safeValue(); }

    // One shared object for callers that need a reference to a stream without text.
    static const TagStream& empty();
    /// The 141 streams that own catalogue items, in ascending text order.
    static const std::vector<TagStream>& allCases();
    /// The 45 maker-note streams, which the storages address through `streamMakerNotes()`.
    static const std::vector<TagStream>& makerStreams();

    // One accessor for each stream known by name, 148 in all, in ascending text order. The part
    // after "stream" is the stream's text, with streamSRF_() as the one exception. Each
    // declaration needs its STREAM line in the source file, and being declared here puts a stream
    // in neither list.
    static const TagStream& streamAFCP();
    static const TagStream& streamAIFF();
    static const TagStream& streamAPE();
    static const TagStream& streamAPP0();
    static const TagStream& streamAPP1();
    // Text order, not number order: APP11 to APP15 stand before APP2.
    static const TagStream& streamAPP11();
    static const TagStream& streamAPP12();
    static const TagStream& streamAPP13();
    static const TagStream& streamAPP14();
    static const TagStream& streamAPP15();
    static const TagStream& streamAPP2();
    static const TagStream& streamAPP3();
    static const TagStream& streamAPP4();
    static const TagStream& streamAPP5();
    static const TagStream& streamAPP6();
    static const TagStream& streamAPP7();
    static const TagStream& streamAPP8();
    static const TagStream& streamAPP9();
    static const TagStream& streamASF();
    // Small letters sort after capitals, so this follows ASF. It is also one of the maker-note
    // streams.
    static const TagStream& streamAdobeDNG();
    static const TagStream& streamApple();
    static const TagStream& streamAudible();
    static const TagStream& streamCanon();
    static const TagStream& streamCanonCustom();
    static const TagStream& streamCanonRaw();
    // Owns catalogue items but is not among the maker-note streams, unlike the three Canon streams
    // above.
    static const TagStream& streamCanonVRD();
    static const TagStream& streamCasio();
    static const TagStream& streamComposite();
    static const TagStream& streamDICOM();
    static const TagStream& streamDJI();
    static const TagStream& streamDNG();
    static const TagStream& streamDV();
    static const TagStream& streamDjVu();
    static const TagStream& streamDucky();
    static const TagStream& streamEXE();
    static const TagStream& streamEXIF();
    static const TagStream& streamFITS();
    static const TagStream& streamFLAC();
    static const TagStream& streamFLIR();
    static const TagStream& streamFile();
    static const TagStream& streamFlash();
    static const TagStream& streamFlashPix();
    static const TagStream& streamFont();
    static const TagStream& streamFotoStation();
    static const TagStream& streamFujiFilm();
    static const TagStream& streamGE();
    static const TagStream& streamGIF();
    static const TagStream& streamGIMP();
    static const TagStream& streamGeoTiff();
    static const TagStream& streamGoPro();
    static const TagStream& streamH264();
    static const TagStream& streamHP();
    static const TagStream& streamHTML();
    static const TagStream& streamICC_Profile();
    static const TagStream& streamID3();
    // A maker-note stream that is missing from allCases().
    static const TagStream& streamIFD0();
    static const TagStream& streamIPTC();
    static const TagStream& streamISO();
    static const TagStream& streamITC();
    static const TagStream& streamJFIF();
    static const TagStream& streamJPEG();
    static const TagStream& streamJSON();
    static const TagStream& streamJUMBF();
    static const TagStream& streamJVC();
    static const TagStream& streamJpeg2000();
    // In makerStreams() only; its underscore belongs to the text itself.
    static const TagStream& streamKDC_IFD();
    static const TagStream& streamKodak();
    // In makerStreams() only, whereas streamKodak() is in both lists.
    static const TagStream& streamKodakIFD();
    static const TagStream& streamKyoceraRaw();
    static const TagStream& streamLNK();
    static const TagStream& streamLeaf();
    static const TagStream& streamLeica();
    static const TagStream& streamLytro();
    static const TagStream& streamM2TS();
    static const TagStream& streamMIE();
    static const TagStream& streamMIFF();
    static const TagStream& streamMISB();
    static const TagStream& streamMNG();
    static const TagStream& streamMOI();
    static const TagStream& streamMPC();
    static const TagStream& streamMPEG();
    static const TagStream& streamMPF();
    static const TagStream& streamMXF();
    // Stands for the maker-note streams as a group and is itself in neither allCases() nor
    // makerStreams(). Code that walks either list must handle it separately.
    static const TagStream& streamMakerNotes();
    static const TagStream& streamMatroska();
    static const TagStream& streamMeta();
    static const TagStream& streamMicrosoft();
    static const TagStream& streamMinolta();
    static const TagStream& streamMinoltaRaw();
    static const TagStream& streamMotorola();
    static const TagStream& streamNikon();
    static const TagStream& streamNikonCapture();
    static const TagStream& streamNikonCustom();
    static const TagStream& streamNikonScan();
    static const TagStream& streamNikonSettings();
    static const TagStream& streamNintendo();
    static const TagStream& streamOlympus();
    static const TagStream& streamOpenEXR();
    static const TagStream& streamOpus();
    static const TagStream& streamPDF();
    static const TagStream& streamPICT();
    static const TagStream& streamPLIST();
    static const TagStream& streamPNG();
    static const TagStream& streamPSP();
    static const TagStream& streamPalm();
    static const TagStream& streamPanasonic();
    // In allCases() only, whereas streamPanasonic() is also a maker-note stream.
    static const TagStream& streamPanasonicRaw();
    static const TagStream& streamParrot();
    static const TagStream& streamPentax();
    static const TagStream& streamPhaseOne();
    static const TagStream& streamPhotoCD();
    static const TagStream& streamPhotoMechanic();
    static const TagStream& streamPhotoshop();
    static const TagStream& streamPostScript();
    // In makerStreams() only, like the other streams whose text contains "IFD".
    static const TagStream& streamPreviewIFD();
    static const TagStream& streamPrintIM();
    static const TagStream& streamQualcomm();
    static const TagStream& streamQuickTime();
    static const TagStream& streamRAF();
    static const TagStream& streamRIFF();
    static const TagStream& streamRSRC();
    static const TagStream& streamRTF();
    static const TagStream& streamRadiance();
    static const TagStream& streamRawzor();
    static const TagStream& streamReal();
    static const TagStream& streamReconyx();
    static const TagStream& streamRed();
    static const TagStream& streamRicoh();
    static const TagStream& streamSR2();
    // This stream and the next are in makerStreams() only, whereas streamSR2() is in both lists.
    static const TagStream& streamSR2DataIFD();
    static const TagStream& streamSR2SubIFD();
    // The text is "SRF#", so a search for "SRF_" finds no such stream; the underscore only makes
    // the function name valid.
    static const TagStream& streamSRF_();
    static const TagStream& streamSVG();
    static const TagStream& streamSamsung();
    static const TagStream& streamSanyo();
    static const TagStream& streamSigma();
    // In allCases() only, whereas streamSigma() is also a maker-note stream.
    static const TagStream& streamSigmaRaw();
    static const TagStream& streamSony();
    static const TagStream& streamSonyIDC();
    static const TagStream& streamStim();
    static const TagStream& streamTheora();
    static const TagStream& streamTrailer();
    static const TagStream& streamVCard();
    static const TagStream& streamVorbis();
    static const TagStream& streamWTV();
    static const TagStream& streamXML();
    static const TagStream& streamXMP();
    static const TagStream& streamZIP();
};

// Lets streams be keys of the unordered containers and feeds the hash of TagName. It must be
// declared before any code that uses std::hash<TagStream>, and equal streams must give equal
// hashes, or look-ups by name would miss.
template <> struct std::hash<TagStream> : TagWordHash<TagStream> {};
