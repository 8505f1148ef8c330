/*
 * Collects capture dates that are edited but not saved and encodes them as user parameters for the
 * tool. Edits are looked for on the editors first, and a storage is read only where one is found;
 * the resulting map then becomes argument pairs. A Date with an empty tag stands for a removed
 * date all the way through, while no Date at all leaves the file's saved date in force.
 */
#include "Corvane/Kit/Sources/TaskSupport/GeotagCaptureTimes.hpp"

#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <algorithm>
#include <array>

namespace {

std::string hexadecimal(const std::string& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned bytes keep the shifted value within 0 to 15: 0xC3 gives "c3", where a signed char
    // could give a negative index.
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

// The tags whose edits make a file's capture date unsaved.
const std::array<const TagName*, 3>& captureTags() {
    static const std::array<const TagName*, 3> tags{&TagItems::itemEXIFDateTimeOriginal().name,
                                                    &TagItems::itemEXIFOffsetTimeOriginal().name,
                                                    &TagItems::itemXMPDateTimeOriginal().name};
    return tags;
}

// Whether a file's storage or editor holds an edit of those tags; never a folder's.
template <class Values> bool editsCaptureDate(const Values& values) {
    return !values.isFolder() && std::any_of(captureTags().begin(), captureTags().end(),
                                             [&](const TagName* name) { return values.isValueEdited(*name); });
}

} // namespace

std::optional<GeotagCaptureTimes::Date> GeotagCaptureTimes::unsaved(const TagStorage& storage) {
    const TagName& exifDate = TagItems::itemEXIFDateTimeOriginal().name;
    const TagName& exifOffset = TagItems::itemEXIFOffsetTimeOriginal().name;
    const TagName& xmpDate = TagItems::itemXMPDateTimeOriginal().name;
    if (!editsCaptureDate(storage))
        return std::nullopt;
    // The tags the tool's GeotagCaptureTime takes first.
    for (const TagName* name : {&exifDate, &xmpDate}) {
        const auto text = storage.currentValue(*name);
        // An empty text counts as absent, so an emptied EXIF date falls back to the XMP one.
        if (!text || text->empty())
            continue;
        return Date{storage.valueGroup(*name).rawValue() + ":" + name->key.rawValue, *text,
                    name == &exifDate ? storage.currentValue(exifOffset) : std::nullopt};
    }
    // Reached when a tag is edited but neither date has text, also when the edit was to the offset
    // alone.
    return Date{};
}

GeotagCaptureTimes::Dates GeotagCaptureTimes::unsaved(const std::vector<std::shared_ptr<TagEditor>>& editors) {
    // Paths are normalised as keys; of two editors with the same path the first one's date stays,
    // as emplace does not overwrite.
    Dates dates;
    // Only the storages of the files with such edits are copied.
    for (const auto& editor : editors)
        if (editor && editsCaptureDate(*editor))
            if (auto date = unsaved(editor->storage()))
                dates.emplace(editor->source().url().lexically_normal(), std::move(*date));
    return dates;
}

std::vector<std::string> GeotagCaptureTimes::arguments(const Dates& dates) {
    std::vector<std::string> arguments;
    for (const auto& [file, date] : dates) {
        // Hexadecimal leaves only digits and a to f in the parameter name, so a path holding "="
        // or a space cannot end the name early.
        const auto name = hexadecimal(file.string());
        // A date removed is an empty text, which the tool keeps only when forced.
        if (date.tag.empty()) {
            arguments.insert(arguments.end(), {"-userParam", "LumoraCaptureTime" + name + "^="});
            continue;
        }
        arguments.insert(arguments.end(),
                         {"-userParam", "LumoraCaptureTime" + name + "=" + date.tag + " " + date.text});
        if (date.offset && !date.offset->empty())
            arguments.insert(arguments.end(), {"-userParam", "LumoraCaptureOffset" + name + "=" + *date.offset});
    }
    return arguments;
}
