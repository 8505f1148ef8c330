#pragma once

#include "ToolListing.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace carriedvalues {

/// Compares what the tool lists of a file after a path with what it should list: the file as it was, or, for a
/// copy stripped of its tags, the source's values where the path carries them.
class ListingComparison {
public:
    /// A tag whose texts differ, each as the listing gives it ("none" for a tag it lacks): as printed, and as a
    /// number where that differs (empty where it does not).
    struct Difference {
        std::string tag;
        std::string expected;
        std::string found;
        std::string expectedNumber;
        std::string foundNumber;

        /// "expected → found", the numbers in parentheses.
        std::string text() const;
    };

    /// The tags that differ between a file's listing before a path and after it, but for what the README says a
    /// save adds: the IPTC UTF-8 marker (with the envelope record the tool writes it in); the positions of the
    /// file's data (thumbnail, preview, strips) not compared, since the tool lays them out anew when it writes.
    static std::vector<Difference> sameFile(const ToolListing& before, const ToolListing& after);

    /// The texts a tag ("IFD0:XResolution" or "IFD0:XResolution#") reads with on the stripped copy once the
    /// source's number is written into it, as `ToolFraction` gives them.
    using Fraction =
        std::function<std::optional<std::vector<std::string>>(const std::string& tag, const std::string& number)>;

    /// The tags of a copy stripped of its tags that differ from what a path should give it: each tag of the source
    /// that the path carries with the source's text (a rational as the fraction the tool finds for its decimal,
    /// `fraction`; an empty text only where `emptyTexts`; a value of a second IPTC block in the standard one),
    /// unless `named` says that the path named it as left out;
    /// its own texts for the others (the
    /// tool's warnings about it, and what the README says is never carried onto another file: the EXIF thumbnail's
    /// directory, the tags that describe the file's own picture, which ExifTool calls unsafe or protected, the tags
    /// outside the catalogue or not writable, and, without `pictureTags`, the size, resolution and colour space the
    /// source records, which a paste takes for another picture's) but for the tags ExifTool gives an EXIF directory
    /// or a JFIF segment it
    /// makes (ExifVersion, ComponentsConfiguration, YCbCrPositioning, JFIFVersion …) with its values; the positions
    /// and sizes of its data, and the values of its embedded documents, which follow its main image as the tool
    /// writes them (a Panasonic raw file's JPEG), not compared either.
    static std::vector<Difference> strippedCopy(const ToolListing& source, const ToolListing& stripped,
                                                const ToolListing& after,
                                                const std::function<bool(const std::string& tag)>& named,
                                                const Fraction& fraction, bool emptyTexts, bool pictureTags);

    /// The tags of a copy stripped of its tags that differ from what the import of a block sidecar should give it:
    /// each tag of the sidecar with the sidecar's text (a rational as the fraction the tool finds for its decimal),
    /// unless `named` says the import named it as left out or the copy keeps the value it holds of its own
    /// structure; its own texts for the others (the tool's warnings among them), but for the tags ExifTool gives a
    /// directory it makes; the positions and sizes of its data not compared.
    static std::vector<Difference> sidecarCopy(const ToolListing& sidecar, const ToolListing& stripped,
                                               const ToolListing& after,
                                               const std::function<bool(const std::string& tag)>& named,
                                               const Fraction& fraction);

    /// The tags of a copy of `target` that differ from what Import Values from Another File with `source` should give
    /// it: the source's text (a rational as the fraction the tool finds for its decimal) for each tag of the source
    /// that the copy can take, its own for the others (those `strippedCopy` keeps, the size, resolution and colour
    /// space of the source's picture, and another camera's maker notes); a tag that `named` says was left out keeps the
    /// copy's own (or the tool's of a directory it makes), and so does a number whose printed text is the copy's own;
    /// the marker of an extended XMP part is the tool's.
    static std::vector<Difference> importedCopy(const ToolListing& source, const ToolListing& target,
                                                const ToolListing& after,
                                                const std::function<bool(const std::string& tag)>& named,
                                                const Fraction& fraction);

private:
    /// The texts a tag should have, or whether it need not be compared.
    struct Expectation {
        const std::vector<std::string>* texts;
        bool excused;
    };
    /// The tags of the listings (and of `other`) whose texts after a path are not those expected.
    static std::vector<Difference> differences(const ToolListing& expected, const ToolListing& after,
                                               const std::function<Expectation(const std::string&)>& expectation,
                                               const ToolListing* other = nullptr);
};

} // namespace carriedvalues
