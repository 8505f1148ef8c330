#include "Corvane/Kit/Sources/TaskSupport/ExifVersionValue.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

const TagName& ExifVersionValue::name() {
    return TagItems::itemEXIFExifVersion().name;
}

bool ExifVersionValue::isOtherThanOwn(const TagEditor& editor, const std::map<TagName, std::string>& values) {
    const auto given = values.find(name());
    const auto own = editor.originalValue(name());
    return given != values.end() && !given->second.empty() && own && given->second != *own;
}
