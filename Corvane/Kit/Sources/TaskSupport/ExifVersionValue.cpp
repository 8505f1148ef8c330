#include "Corvane/Kit/Sources/TaskSupport/ExifVersionValue.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

const TagName& ExifVersionValue::name() {
    return TagItems::itemEXIFExifVersion().name;
}

bool ExifVersionValue::isOlderThanOwn(const TagEditor& editor, const std::map<TagName, std::string>& values) {
    const auto given = values.find(name());
    const auto own = editor.originalValue(name());
    // Versions are four digits ("0220"): their texts order as their numbers.
    return given != values.end() && !given->second.empty() && own && given->second.size() == own->size() &&
           given->second < *own;
}
