#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"

#include "Corvane/Kit/Sources/Helpers/RegularExpression.hpp"
#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/TagStorages/ExifDirectoryPlacement.hpp"
#include "Corvane/Kit/Sources/TagStorages/GroupValues.hpp"
#include "Corvane/Kit/Sources/TagStorages/GroupedTagName.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateParser.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateWriter.hpp"
#include "Platform/Pasteboard.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace {

constexpr const char* multipleValuesPattern = R"re(\s*(.*)\s*:\s*"(.*)"\s*)re";

// Runs on the main thread; without a main loop the pasteboard cannot be reached and reads as empty.
template <class F> void onMain(F&& block) {
    try {
        AtomicPropertyQueue::mainSync(std::forward<F>(block));
    } catch (const platform::MainQueueUnavailable&) {
        KitDebugger::shared().log([] { return std::string("TagPasteboard: no main loop to reach the pasteboard"); });
    }
}

// The value between double quotes, escaped as a JSON string: its quotes, backslashes and every line break (the
// line terminators of a regular expression's dot, U+0085, U+2028 and U+2029 included) keep the line one line.
std::string quoted(const std::string& value) {
    auto text = nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\xC2\x85", "\\u0085"},
                                   {"\xE2\x80\xA8", "\\u2028"},
                                   {"\xE2\x80\xA9", "\\u2029"}})
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

// The value of a quoted text; a text that is no JSON string body (typed by hand: "C:\Users") is the value itself.
std::string unquoted(const std::string& text) {
    try {
        return nlohmann::json::parse("\"" + text + "\"").get<std::string>();
    } catch (const nlohmann::json::exception&) {
        return text;
    }
}

// The lines as another picture's values go: the lines of a tag that a raw format's own directory may hold
// (`ExifDirectoryPlacement::isRawDirectoryValue`; the lines do not say which file they come from) are refused, once
// per tag; of the others, a line of an EXIF directory the standard does not put its tag in is left out, and where no
// line of the tag is left, the first is taken without its group, to go where the standard puts the tag.
TagPasteboard::ParsedValues placed(TagPasteboard::ParsedValues parsed) {
    std::map<TagName, GroupValues> groups;
    for (const auto& pair : parsed.pairs)
        if (pair.group)
            groups[pair.name].set(*pair.group, pair.value);
    TagPasteboard::ParsedValues result{{}, std::move(parsed.refused)};
    std::set<TagName> taken;
    for (auto& pair : parsed.pairs) {
        const auto found = groups.find(pair.name);
        if (found == groups.end()) {
            result.pairs.push_back(std::move(pair));
            continue;
        }
        if (ExifDirectoryPlacement::isRawDirectoryValue(pair.name, found->second)) {
            if (taken.insert(pair.name).second)
                result.refused.push_back(std::move(pair));
            continue;
        }
        const auto standard = ExifDirectoryPlacement::standardGroups(pair.name, found->second);
        if (standard.empty()) {
            if (taken.insert(pair.name).second)
                result.pairs.emplace_back(pair.name, std::move(pair.value));
        } else if (!pair.group || standard.value(*pair.group)) {
            result.pairs.push_back(std::move(pair));
        }
    }
    return result;
}

} // namespace

TagPasteboard& TagPasteboard::shared() {
    static TagPasteboard* const pasteboard = new TagPasteboard();
    return *pasteboard;
}

std::optional<std::string> TagPasteboard::readStringValueFromPasteboard() const {
    std::optional<std::string> text;
    onMain([&] {
        const auto strings = platform::Pasteboard::general()->readStrings();
        if (!strings.empty())
            text = strings.front();
    });
    return text;
}

void TagPasteboard::writeStringValueToPasteboard(const std::string& text) const {
    onMain([&] {
        const auto pasteboard = platform::Pasteboard::general();
        pasteboard->clearContents();
        pasteboard->writeString(text);
    });
}

std::optional<Coordinate> TagPasteboard::readGPSCoordinate() const {
    const auto text = readStringValueFromPasteboard();
    return text ? CoordinateParser::coordinate(*text) : std::nullopt;
}

void TagPasteboard::writeGPSCoordinate(const Coordinate& coordinate) const {
    writeStringValueToPasteboard(CoordinateWriter().preDDMMSSs(coordinate));
}

bool TagPasteboard::hasSingleValue(const TagItem& tagItem) const {
    return readSingleSwiftValue(tagItem).has_value();
}

std::optional<std::string> TagPasteboard::readSingleSwiftValue(const TagItem& tagItem) const {
    const auto text = readStringValueFromPasteboard();
    return text ? converter(tagItem)->keptStringValueFromStringValue(text) : std::nullopt;
}

void TagPasteboard::writeSingleSwiftValue(const std::string& value) const {
    writeStringValueToPasteboard(value);
}

bool TagPasteboard::hasMultipleValues() const {
    return !readMultipleValues().empty();
}

std::vector<TagPair> TagPasteboard::readMultipleValues() const {
    const auto text = readStringValueFromPasteboard();
    return text ? parseMultipleValues(*text) : std::vector<TagPair>();
}

PresetItem::Entries TagPasteboard::readPresetEntries() const {
    PresetItem::Entries entries;
    for (const auto& pair : readMultipleValues())
        if (auto entry = pair.convertToPresetEntry())
            entries.push_back(std::move(entry));
    return entries;
}

void TagPasteboard::writeMultipleValues(const std::vector<TagPair>& pairs) const {
    writeStringValueToPasteboard(multipleValuesText(pairs));
}

std::string TagPasteboard::multipleValuesText(const std::vector<TagPair>& pairs) {
    std::string text;
    for (const auto& pair : pairs) {
        if (!text.empty())
            text += '\n';
        text += GroupedTagName{{pair.name.stream, pair.group}, pair.name.key}.rawValue() + ": " + quoted(pair.value);
    }
    return text;
}

std::vector<TagPair> TagPasteboard::parseMultipleValues(const std::string& text) {
    return parseValues(text).pairs;
}

TagPasteboard::ParsedValues TagPasteboard::readValues() const {
    const auto text = readStringValueFromPasteboard();
    return text ? parseValues(*text) : ParsedValues();
}

TagPasteboard::ParsedValues TagPasteboard::parseValues(const std::string& text) {
    static const auto& expression = RegularExpression::constant(multipleValuesPattern);
    ParsedValues parsed;
    for (const auto& groups : expression.allMatchCaptures(text)) {
        if (groups.size() != 2)
            continue;
        // Another image's value (the EXIF thumbnail's) would land in the main image.
        const auto grouped = GroupedTagName::fromRaw(groups[0]);
        if (!grouped || grouped->place.isOtherImage())
            continue;
        const auto* tagItem = item(grouped->name());
        // The lines are another picture's, or the file's own, which are no edit.
        if (tagItem == nullptr || !isTakenFromAnotherPicture(tagItem->name))
            continue;
        const auto pasted = unquoted(groups[1]);
        auto value = converter(*tagItem)->pastedStringValue(pasted);
        if (!value) {
            if (!pasted.empty())
                parsed.refused.emplace_back(tagItem->name, pasted, grouped->place.group);
            continue;
        }
        parsed.pairs.emplace_back(tagItem->name, std::move(*value), grouped->place.group);
    }
    return placed(std::move(parsed));
}
