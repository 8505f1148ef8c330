/*
 * Works out the file's own EXIF version, with a stand-by for files without an ExifIFD, and names
 * the given version tags that contradict it. Empty given texts are never named.
 */
#include "Corvane/Kit/Sources/TaskSupport/ExifVersionValue.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <algorithm>
#include <optional>
#include <utility>

const std::string& ExifVersionValue::madeVersion() {
    static const std::string version = "0232";
    return version;
}

std::vector<TagName> ExifVersionValue::otherThanOwn(const TagEditor& editor,
                                                    const std::map<TagName, std::string>& values, bool anotherPicture) {
    const auto& exif = TagItems::itemEXIFExifVersion().name;
    const auto& xmp = TagItems::itemXMPExifVersion().name;
    auto ownExif = editor.originalValue(exif);
    // The version is a tag of the ExifIFD, which the tool makes where the file lacks one (a TIFF of IFD0 alone).
    const auto held = editor.storage().heldGroups();
    if (!ownExif && anotherPicture && std::find(held.begin(), held.end(), "ExifIFD") == held.end())
        ownExif = madeVersion();
    const auto ownXMP = editor.originalValue(xmp);
    std::vector<TagName> names;
    // The XMP copy falls back to the EXIF version, including the one assumed above. With own EXIF
    // "0230" and no XMP copy, "0232" given for both names both tags; if the file's XMP already
    // says "0232", only the EXIF tag is named.
    for (const auto& [name, own] : {std::pair{exif, ownExif}, std::pair{xmp, ownXMP ? ownXMP : ownExif}}) {
        const auto given = values.find(name);
        if (given != values.end() && !given->second.empty() && own && given->second != *own)
            names.push_back(name);
    }
    return names;
}
