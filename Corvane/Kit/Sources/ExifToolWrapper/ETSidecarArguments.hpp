#pragma once

#include "Corvane/Kit/Sources/ExifToolWrapper/ETRestatedSidecar.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"

#include <string>
#include <vector>

/// The arguments of the tool commands that move a file's metadata into a sidecar of one of the tool's kinds (EXIF,
/// EXV, ICC, MIE, VRD, XMP) and back, as the file holds it: each block whole where both formats keep it as a block,
/// else its tags by number, each rational as its own fraction, with nothing the tool would make up for them.
class ETSidecarArguments {
public:
    ETSidecarArguments() = delete;

    /// What a command making a new sidecar of the kind from the storage's file gives after "-o SIDECAR", up to the
    /// file: the blocks of the kind as they are; the tags of an EXV file and of the EXIF of a TIFF-based file (its
    /// EXIF is no block), each into the group it comes from, without the tags the tool gives a directory it makes
    /// where the file has none of them; the XMP block, or of a file without XMP its EXIF, IPTC and GPS values by the
    /// tool's standard XMP mapping (for a raw file, `completing` adds those its block lacks). Never the values of an
    /// embedded image (in XMP, but those a Panasonic raw file keeps in its JPEG, below), nor in XMP those of the
    /// EXIF thumbnail's directory.
    static std::vector<std::string> exporting(const MediaType& type, const TagStorage& storage);
    /// What a command making an XMP file of the storage's file gives after "-o FILE", up to the file: its EXIF,
    /// IPTC and GPS values by the tool's standard XMP mapping (never the EXIF thumbnail's or an embedded image's; but
    /// of a Panasonic raw file those its embedded JPEG holds and its main image lacks, the artist and copyright the
    /// tool writes there, leaving out the JPEG's thumbnail and what describes its picture), and `withBlock`, its XMP
    /// block instead where it has one.
    static std::vector<std::string> mappedToXMP(const TagStorage& storage, bool withBlock);
    /// What a second command writing into that sidecar gives, up to the sidecar, to copy what the tool leaves out of
    /// a new file: the preview image of the file's maker notes where its EXIF was copied tag by tag; in the XMP
    /// sidecar of a raw file (whose EXIF is no block) with XMP, its EXIF, IPTC and GPS values by the standard mapping
    /// where the XMP lacks them. Empty when there is nothing of the kind.
    static std::vector<std::string> completing(const MediaType& type, const TagStorage& storage);
    /// What a command writing the sidecar (a path or a tool pattern) into the storage's file gives, up to the file:
    /// the sidecar's blocks whole where the file keeps them as blocks (but its XMP where the file's goes on in an
    /// extended part, which no sidecar holds, and its EXIF where the file has maker notes, which take the sidecar's
    /// tags one by one), its other tags by number, each into the group it comes from, with those the tool copies only
    /// when asked and a colour profile as the block it is; of an EXIF, MIE or EXV sidecar without what it restates of
    /// the file, and without deleting a tag the file holds. Empty where that leaves nothing to copy.
    static std::vector<std::string> importing(const MediaType& type, const TagStorage& storage,
                                              const std::string& sidecar,
                                              const ETRestatedSidecar::Restated& restated = {});

private:
    /// `mappedToXMP` with the values taken from the source (a path, or "@" for the file written).
    static std::vector<std::string> mappedFrom(const std::string& source, const TagStorage& storage, bool withBlock);
};
