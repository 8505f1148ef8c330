/*
 * Defines the known streams as shared constants and gathers them into two lists. Each accessor
 * owns one function-local static, made on its first call, and the lists are made the same way by
 * calling the accessors. Initialisation therefore follows use, and code that runs during static
 * initialisation elsewhere can call these functions without depending on the order of source
 * files. A new stream needs a declaration in the class, a STREAM line below and, where it belongs,
 * a place in one or both lists.
 */
#include "Tagwright/Kit/TagItems/TagStream.hpp"

// Returns the same object on each call, so callers may keep the reference for as long as statics
// live.
const TagStream& TagStream::empty() {
    static const TagStream stream;
    return stream;
}

// Lists 141 of the 148 streams defined below. IFD0, KDC_IFD, KodakIFD, MakerNotes, PreviewIFD,
// SR2DataIFD and SR2SubIFD are left out, so a loop over this list does not meet them although
// their accessors work like the others.
const std::vector<TagStream>& TagStream::allCases() {
    // The order is that of the plain character codes, and nothing sorts the list at run time, so a
    // new entry must be put in its place by hand. Digits come before capitals and capitals before
    // small letters: APP11 stands before APP2, ASF before AdobeDNG, and SRF# before SVG and
    // Samsung. The vector holds copies of the accessors' streams, so compare entries by value and
    // not by address.
    static const std::vector<TagStream> streams{
        streamAFCP(),        streamAIFF(),        streamAPE(),           streamAPP0(),
        streamAPP1(),        streamAPP11(),       streamAPP12(),         streamAPP13(),
        streamAPP14(),       streamAPP15(),       streamAPP2(),          streamAPP3(),
        streamAPP4(),        streamAPP5(),        streamAPP6(),          streamAPP7(),
        streamAPP8(),        streamAPP9(),        streamASF(),           streamAdobeDNG(),
        streamApple(),       streamAudible(),     streamCanon(),         streamCanonCustom(),
        streamCanonRaw(),    streamCanonVRD(),    streamCasio(),         streamComposite(),
        streamDICOM(),       streamDJI(),         streamDNG(),           streamDV(),
        streamDjVu(),        streamDucky(),       streamEXE(),           streamEXIF(),
        streamFITS(),        streamFLAC(),        streamFLIR(),          streamFile(),
        streamFlash(),       streamFlashPix(),    streamFont(),          streamFotoStation(),
        streamFujiFilm(),    streamGE(),          streamGIF(),           streamGIMP(),
        streamGeoTiff(),     streamGoPro(),       streamH264(),          streamHP(),
        streamHTML(),        streamICC_Profile(), streamID3(),           streamIPTC(),
        streamISO(),         streamITC(),         streamJFIF(),          streamJPEG(),
        streamJSON(),        streamJUMBF(),       streamJVC(),           streamJpeg2000(),
        streamKodak(),       streamKyoceraRaw(),  streamLNK(),           streamLeaf(),
        streamLeica(),       streamLytro(),       streamM2TS(),          streamMIE(),
        streamMIFF(),        streamMISB(),        streamMNG(),           streamMOI(),
        streamMPC(),         streamMPEG(),        streamMPF(),           streamMXF(),
        streamMatroska(),    streamMeta(),        streamMicrosoft(),     streamMinolta(),
        streamMinoltaRaw(),  streamMotorola(),    streamNikon(),         streamNikonCapture(),
        streamNikonCustom(), streamNikonScan(),   streamNikonSettings(), streamNintendo(),
        streamOlympus(),     streamOpenEXR(),     streamOpus(),          streamPDF(),
        streamPICT(),        streamPLIST(),       streamPNG(),           streamPSP(),
        streamPalm(),        streamPanasonic(),   streamPanasonicRaw(),  streamParrot(),
        streamPentax(),      streamPhaseOne(),    streamPhotoCD(),       streamPhotoMechanic(),
        streamPhotoshop(),   streamPostScript(),  streamPrintIM(),       streamQualcomm(),
        streamQuickTime(),   streamRAF(),         streamRIFF(),          streamRSRC(),
        streamRTF(),         streamRadiance(),    streamRawzor(),        streamReal(),
        streamReconyx(),     streamRed(),         streamRicoh(),         streamSR2(),
        streamSRF_(),        streamSVG(),         streamSamsung(),       streamSanyo(),
        streamSigma(),       streamSigmaRaw(),    streamSony(),          streamSonyIDC(),
        streamStim(),        streamTheora(),      streamTrailer(),       streamVCard(),
        streamVorbis(),      streamWTV(),         streamXML(),           streamXMP(),
        streamZIP()};
    return streams;
}

// This is not a subset of allCases(): 39 of its 45 streams are there too, while IFD0, KDC_IFD,
// KodakIFD, PreviewIFD, SR2DataIFD and SR2SubIFD appear only here. MakerNotes itself is in neither
// list, so code that expands it into these streams does not meet it again.
const std::vector<TagStream>& TagStream::makerStreams() {
    // Kept in the same text order as the other list. A related name does not imply membership:
    // Canon, CanonCustom and CanonRaw are here but CanonVRD is not, and Panasonic and Sigma are
    // here without PanasonicRaw and SigmaRaw.
    static const std::vector<TagStream> streams{
        streamAdobeDNG(),   streamApple(),         streamCanon(),      streamCanonCustom(),  streamCanonRaw(),
        streamCasio(),      streamDJI(),           streamFLIR(),       streamFujiFilm(),     streamGE(),
        streamHP(),         streamIFD0(),          streamJVC(),        streamKDC_IFD(),      streamKodak(),
        streamKodakIFD(),   streamKyoceraRaw(),    streamLeica(),      streamMicrosoft(),    streamMinolta(),
        streamMinoltaRaw(), streamMotorola(),      streamNikon(),      streamNikonCapture(), streamNikonCustom(),
        streamNikonScan(),  streamNikonSettings(), streamNintendo(),   streamOlympus(),      streamPanasonic(),
        streamPentax(),     streamPhaseOne(),      streamPreviewIFD(), streamQualcomm(),     streamReconyx(),
        streamRicoh(),      streamSR2(),           streamSR2DataIFD(), streamSR2SubIFD(),    streamSRF_(),
        streamSamsung(),    streamSanyo(),         streamSigma(),      streamSony(),         streamSonyIDC()};
    return streams;
}

// Expands to the definition of one accessor. The first argument is pasted into the function name
// and so must be valid in an identifier, while the second is the stream's real text: STREAM(EXIF,
// "EXIF") defines streamEXIF(). The static inside is initialised once even when several threads
// make the first call, and later calls return the same object. A declaration in the class without
// its line here fails at link time once it is used; a line here without a declaration does not
// compile.
#define STREAM(safe, text)                                                                                             \
    const TagStream& TagStream::stream##safe() {                                                                       \
        static const TagStream stream(text);                                                                           \
        return stream;                                                                                                 \
    }

// The two arguments are the same word in each line but one: SRF_ stands for the text "SRF#",
// because "#" cannot be part of a function name. The text is what comparison, hashing and the
// written tag name use, so a slip in it compiles and yields a stream that matches no tag of the
// intended group. The order of these lines has no effect; it follows the declarations in the
// class.
STREAM(AFCP, "AFCP")
STREAM(AIFF, "AIFF")
STREAM(APE, "APE")
STREAM(APP0, "APP0")
STREAM(APP1, "APP1")
STREAM(APP11, "APP11")
STREAM(APP12, "APP12")
STREAM(APP13, "APP13")
STREAM(APP14, "APP14")
STREAM(APP15, "APP15")
STREAM(APP2, "APP2")
STREAM(APP3, "APP3")
STREAM(APP4, "APP4")
STREAM(APP5, "APP5")
STREAM(APP6, "APP6")
STREAM(APP7, "APP7")
STREAM(APP8, "APP8")
STREAM(APP9, "APP9")
STREAM(ASF, "ASF")
STREAM(AdobeDNG, "AdobeDNG")
STREAM(Apple, "Apple")
STREAM(Audible, "Audible")
STREAM(Canon, "Canon")
STREAM(CanonCustom, "CanonCustom")
STREAM(CanonRaw, "CanonRaw")
STREAM(CanonVRD, "CanonVRD")
STREAM(Casio, "Casio")
STREAM(Composite, "Composite")
STREAM(DICOM, "DICOM")
STREAM(DJI, "DJI")
STREAM(DNG, "DNG")
STREAM(DV, "DV")
STREAM(DjVu, "DjVu")
STREAM(Ducky, "Ducky")
STREAM(EXE, "EXE")
STREAM(EXIF, "EXIF")
STREAM(FITS, "FITS")
STREAM(FLAC, "FLAC")
STREAM(FLIR, "FLIR")
STREAM(File, "File")
STREAM(Flash, "Flash")
STREAM(FlashPix, "FlashPix")
STREAM(Font, "Font")
STREAM(FotoStation, "FotoStation")
STREAM(FujiFilm, "FujiFilm")
STREAM(GE, "GE")
STREAM(GIF, "GIF")
STREAM(GIMP, "GIMP")
STREAM(GeoTiff, "GeoTiff")
STREAM(GoPro, "GoPro")
STREAM(H264, "H264")
STREAM(HP, "HP")
STREAM(HTML, "HTML")
STREAM(ICC_Profile, "ICC_Profile")
STREAM(ID3, "ID3")
STREAM(IFD0, "IFD0")
STREAM(IPTC, "IPTC")
STREAM(ISO, "ISO")
STREAM(ITC, "ITC")
STREAM(JFIF, "JFIF")
STREAM(JPEG, "JPEG")
STREAM(JSON, "JSON")
STREAM(JUMBF, "JUMBF")
STREAM(JVC, "JVC")
STREAM(Jpeg2000, "Jpeg2000")
STREAM(KDC_IFD, "KDC_IFD")
STREAM(Kodak, "Kodak")
STREAM(KodakIFD, "KodakIFD")
STREAM(KyoceraRaw, "KyoceraRaw")
STREAM(LNK, "LNK")
STREAM(Leaf, "Leaf")
STREAM(Leica, "Leica")
STREAM(Lytro, "Lytro")
STREAM(M2TS, "M2TS")
STREAM(MIE, "MIE")
STREAM(MIFF, "MIFF")
STREAM(MISB, "MISB")
STREAM(MNG, "MNG")
STREAM(MOI, "MOI")
STREAM(MPC, "MPC")
STREAM(MPEG, "MPEG")
STREAM(MPF, "MPF")
STREAM(MXF, "MXF")
STREAM(MakerNotes, "MakerNotes")
STREAM(Matroska, "Matroska")
STREAM(Meta, "Meta")
STREAM(Microsoft, "Microsoft")
STREAM(Minolta, "Minolta")
STREAM(MinoltaRaw, "MinoltaRaw")
STREAM(Motorola, "Motorola")
STREAM(Nikon, "Nikon")
STREAM(NikonCapture, "NikonCapture")
STREAM(NikonCustom, "NikonCustom")
STREAM(NikonScan, "NikonScan")
STREAM(NikonSettings, "NikonSettings")
STREAM(Nintendo, "Nintendo")
STREAM(Olympus, "Olympus")
STREAM(OpenEXR, "OpenEXR")
STREAM(Opus, "Opus")
STREAM(PDF, "PDF")
STREAM(PICT, "PICT")
STREAM(PLIST, "PLIST")
STREAM(PNG, "PNG")
STREAM(PSP, "PSP")
STREAM(Palm, "Palm")
STREAM(Panasonic, "Panasonic")
STREAM(PanasonicRaw, "PanasonicRaw")
STREAM(Parrot, "Parrot")
STREAM(Pentax, "Pentax")
STREAM(PhaseOne, "PhaseOne")
STREAM(PhotoCD, "PhotoCD")
STREAM(PhotoMechanic, "PhotoMechanic")
STREAM(Photoshop, "Photoshop")
STREAM(PostScript, "PostScript")
STREAM(PreviewIFD, "PreviewIFD")
STREAM(PrintIM, "PrintIM")
STREAM(Qualcomm, "Qualcomm")
STREAM(QuickTime, "QuickTime")
STREAM(RAF, "RAF")
STREAM(RIFF, "RIFF")
STREAM(RSRC, "RSRC")
STREAM(RTF, "RTF")
STREAM(Radiance, "Radiance")
STREAM(Rawzor, "Rawzor")
STREAM(Real, "Real")
STREAM(Reconyx, "Reconyx")
STREAM(Red, "Red")
STREAM(Ricoh, "Ricoh")
STREAM(SR2, "SR2")
STREAM(SR2DataIFD, "SR2DataIFD")
STREAM(SR2SubIFD, "SR2SubIFD")
STREAM(SRF_, "SRF#")
STREAM(SVG, "SVG")
STREAM(Samsung, "Samsung")
STREAM(Sanyo, "Sanyo")
STREAM(Sigma, "Sigma")
STREAM(SigmaRaw, "SigmaRaw")
STREAM(Sony, "Sony")
STREAM(SonyIDC, "SonyIDC")
STREAM(Stim, "Stim")
STREAM(Theora, "Theora")
STREAM(Trailer, "Trailer")
STREAM(VCard, "VCard")
STREAM(Vorbis, "Vorbis")
STREAM(WTV, "WTV")
STREAM(XML, "XML")
STREAM(XMP, "XMP")
STREAM(ZIP, "ZIP")

#undef STREAM
