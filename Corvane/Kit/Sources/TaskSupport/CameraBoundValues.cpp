/*
 * Compares the given EXIF Make and Model with the editor's original values and, if either differs
 * and the file has maker notes, collects the given values that must stay out. The two EXIF tags
 * alone decide this; the XMP copies are compared only afterwards and cannot start it.
 */
#include "Corvane/Kit/Sources/TaskSupport/CameraBoundValues.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagStream+CV.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <algorithm>

std::vector<TagName> CameraBoundValues::leftOut(const TagEditor& editor, const std::map<TagName, std::string>& values) {
    const std::vector<TagName> camera{TagItems::itemEXIFMake().name, TagItems::itemEXIFModel().name};
    std::vector<TagName> differing;
    for (const auto& name : camera)
        if (const auto given = values.find(name);
            given != values.end() && given->second != editor.originalValue(name).value_or(""))
            differing.push_back(name);
    std::vector<TagName> names;
    if (differing.empty() || !editor.originalStreams().contains(TagStream::streamMakerNotes()))
        return names;
    // The camera's XMP copies name the same camera.
    for (const auto& name : {TagItems::itemXMPMake().name, TagItems::itemXMPModel().name})
        if (const auto given = values.find(name);
            given != values.end() && given->second != editor.originalValue(name).value_or(""))
            differing.push_back(name);
    // The empty text of a maker-note value is left out where it would clear the file's own.
    for (const auto& [name, value] : values) {
        // Maker-note names go by family, without comparing their texts, while a camera name must
        // be in `differing`. With own Make "Canon", given Make "Nikon" and an equal Model, Make
        // and each non-empty maker-note value are left out, but Model is not.
        const bool maker = makerFamilyFixed(name.stream) == TagStream::streamMakerNotes();
        if ((!value.empty() || (maker && editor.originalValue(name))) &&
            (maker || std::find(differing.begin(), differing.end(), name) != differing.end()))
            names.push_back(name);
    }
    return names;
}
