#pragma once

#include "ToolListing.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace carriedvalues {

/// Why a value may be left out of a file, as LeftOutValues.tsv gives it: a kind the check verifies, a colon, and the
/// reason in words. The kinds:
/// - "maker notes": a maker-note group (or a tag of one) that the file lacks, or holds of another camera (its Make or
///   Model another): the tool writes maker-note values only into maker notes a file holds, by its camera;
/// - "camera": Make or Model of another camera than the file's own, which a file with maker notes keeps (they are
///   read by it);
/// - "empty": the source's empty text of a tag the file lacks (an empty text removes a tag);
/// - "version NNNN": a tag of EXIF version NNNN, later than the file's;
/// - "own version": an EXIF version (or its XMP copy) other than the file's own;
/// - "raw directory": a tag of a Panasonic raw file's own IFD0 (the source's or the file's), which is not the
///   standard tag of its name;
/// - "tool" (or "tool GROUP:TAG", the value it is about): the tool, given the source's value, writes none into a copy
///   of the file as it was; a message in quotes after the colon is one the tool then gives;
/// - "tool alters" (or "tool alters GROUP:TAG"): the tool, given the source's value, writes another in its place into a
///   copy of the file as it was (a day without the time beside it, a time without its fraction or with a zone added);
/// - "format": a value of a stream the file's format takes none of, by the formats' table of the frameworks (JFIF in
///   a TIFF, PNG's text chunks in another file);
/// - "lost directory": a value of a directory the file lacks (a copy stripped of its tags lost its JPEG's thumbnail
///   directory), which the source holds;
/// - "sidecar part": the parts a block sidecar does not hold, each of which the file holds;
/// - "no sidecar": the path's sidecar of the file does not exist;
/// - "warning": a warning the tool gives of the file as it was (reading or validating it), or of its sidecar;
/// - "new ExifIFD": a warning of the tool's validation about the EXIF directory it makes in a file without one.
class LeftOutReason {
public:
    /// What a reason is checked against: the listing of the values' source (the file itself for its own values), of
    /// the file as it was before the path, of its sidecar (where the path has one), the file as it was on disk, and
    /// whether the path's sidecar of it exists.
    struct Context {
        const ToolListing& source;
        const ToolListing& target;
        const ToolListing* sidecar = nullptr;
        std::filesystem::path targetFile;
        bool sidecarExists = true;
    };

    /// The reason of a list line; none with a message where its kind is none of the kinds.
    static std::optional<LeftOutReason> parse(const std::string& text, std::string& error);

    /// What makes the reason false for the name in the context; none where it holds.
    std::optional<std::string> falsehood(const std::string& name, const Context& context) const;
    /// Whether the reason is checked file by file, so that its line may name every file ("*").
    bool holdsForEveryFile() const { return kind_ != "sidecar part" && kind_ != "warning"; }

private:
    std::string kind_;
    std::string argument_;
    std::string text_;
};

} // namespace carriedvalues
