/*
 * Converts a value's place between its text form and a stream with an optional group, and tells
 * which image a group belongs to. Parsing splits the text at colons, takes three parts only when
 * the middle one names a document, and otherwise lets the stream decide whether the group is kept.
 * A dropped group makes the parsed value's text shorter than the one given.
 */
#include "Corvane/Kit/Sources/TagStorages/ValueGroup.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Platform/ASCIIText.hpp"
#include "Tagwright/Kit/TagItems/TagText.hpp"

#include <algorithm>
#include <vector>

namespace {

bool isDigitRun(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), platform::ASCIIText::isDigit);
}

// Gives at least one part, even for an empty text, so the parser may read the front unchecked.
std::vector<std::string> trimmedParts(std::string_view text) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const auto colon = text.find(':', start);
        parts.emplace_back(TagText::trimmed(text.substr(start, colon - start)));
        if (colon == std::string_view::npos)
            return parts;
        start = colon + 1;
    }
}

} // namespace

std::string ValueGroup::rawValue() const {
    return group ? stream.rawValue + ":" + *group : stream.rawValue;
}

bool ValueGroup::isGroupName(const std::string& text) {
    return isToolWord(text) && text.find('#') == std::string::npos;
}

bool ValueGroup::isDocumentName(std::string_view text) {
    if (!text.starts_with("Doc"))
        return false;
    text.remove_prefix(3);
    // For "Doc1-2" the loop checks "1" and leaves "2" to the last test; "Doc1-" leaves nothing and
    // fails.
    for (std::size_t dash = text.find('-'); dash != std::string_view::npos; dash = text.find('-')) {
        if (!isDigitRun(text.substr(0, dash)))
            return false;
        text.remove_prefix(dash + 1);
    }
    return isDigitRun(text);
}

bool ValueGroup::isOtherImageGroup(const std::string& group) {
    const auto colon = group.find(':');
    if (colon != std::string::npos)
        return isDocumentName(std::string_view(group).substr(0, colon));
    // "IFD1" passes, "IFD0" and "IFD01" do not; the size test comes first so that the fourth
    // character exists.
    return group.size() > 3 && group.starts_with("IFD") && group[3] != '0' &&
           isDigitRun(std::string_view(group).substr(3));
}

bool ValueGroup::isWrittenByGroup(const TagStream& stream, const std::string& group) {
    if (stream == TagStream::streamXMP())
        return group.starts_with("XMP-");
    return stream == TagStream::streamEXIF() && !group.starts_with("XMP-");
}

std::optional<ValueGroup> ValueGroup::fromRaw(std::string_view text) {
    auto parts = trimmedParts(text);
    if (parts.front().empty())
        return std::nullopt;
    ValueGroup value{TagStream(parts.front()), std::nullopt};
    // A document and its directory, or a directory.
    const bool isEmbedded = parts.size() == 3 && isDocumentName(parts[1]);
    if (parts.size() != 2 && !isEmbedded)
        return parts.size() == 1 ? std::optional(value) : std::nullopt;
    const auto& directory = parts.back();
    if (isEmbedded) {
        // Every value of an embedded image keeps its place, to be told from the main image's.
        if (!isGroupName(directory))
            return std::nullopt;
        // The colon put back here is what isOtherImageGroup looks for.
        value.group = parts[1] + ":" + directory;
    } else if (isGroupName(directory) && isWrittenByGroup(value.stream, directory)) {
        // "XMP:IFD0" fails this test and yields the XMP stream alone, not none.
        value.group = directory;
    }
    return value;
}
