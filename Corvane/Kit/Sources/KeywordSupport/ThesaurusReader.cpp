#include "Corvane/Kit/Sources/KeywordSupport/ThesaurusReader.hpp"

#include "Corvane/Kit/Sources/Helpers/RegularExpression.hpp"
#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"
#include "Corvane/Kit/Sources/KeywordSupport/ThesaurusItem.hpp"
#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/Utilities/DocumentJSON.hpp"

#include <map>

namespace {

// The lines that are not empty, each with its number counted from 1.
std::vector<std::pair<std::size_t, std::string>> nonEmptyLines(const std::string& text) {
    std::vector<std::pair<std::size_t, std::string>> result;
    std::size_t start = 0;
    for (std::size_t number = 1; start <= text.size(); ++number) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        auto line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            result.emplace_back(number, std::move(line));
        start = end + 1;
    }
    return result;
}

bool isBlankLine(const std::string& line) {
    return UnicodeText::trimmingWhitespaceAndNewlines(line).empty();
}

// "Cat {Feline}", "Cat {Feline}{Kitty}": a group in braces ends the name, after text that is not blank.
bool endsInSynonym(const std::string& name) {
    const auto trimmed = UnicodeText::trimmingWhitespace(name);
    if (trimmed.empty() || trimmed.back() != '}')
        return false;
    const auto opening = trimmed.rfind('{');
    return opening != std::string::npos && opening + 2 < trimmed.size() && !isBlankLine(trimmed.substr(0, opening)) &&
           trimmed.front() != '{';
}

void collectNamesWithInlineSynonyms(const std::vector<KeywordItem::Pointer>& items, std::size_t depth,
                                    std::vector<std::string>& names) {
    if (depth > ThesaurusReader::maximumDepth)
        return;
    for (const auto& item : items) {
        if (!item)
            continue;
        if (endsInSynonym(item->name()))
            names.push_back(item->name());
        collectNamesWithInlineSynonyms(item->children(), depth + 1, names);
    }
}

} // namespace

const std::string& ThesaurusReader::linePattern() {
    static const std::string pattern = "^(\\t*)(?:(?:(\\[)(.+)(\\]))|(?:(\\{)(.+)(\\}))|(?:()(.+)()))$";
    return pattern;
}

ThesaurusReader::ReadingError ThesaurusReader::ReadingError::lineDoesNotMatchPattern(std::size_t line) {
    return ReadingError(TL("ThesaurusLineDoesNotMatchPattern", line), line);
}

ThesaurusReader::ReadingError ThesaurusReader::ReadingError::lineIndentationIsInvalid(std::size_t line) {
    return ReadingError(TL("ThesaurusLineIsTooDeep", line, maximumDepth), line);
}

ThesaurusReader::ReadingError ThesaurusReader::ReadingError::lineHasNoParent(std::size_t line, const std::string& name,
                                                                             std::size_t depth) {
    if (depth == 1)
        return ReadingError(TL("ThesaurusLineHasNoTopLevelKeyword", line, name), line);
    if (depth == 2)
        return ReadingError(TL("ThesaurusLineHasNoKeywordOneTabDeep", line, name), line);
    return ReadingError(TL("ThesaurusLineHasNoParent", line, name, depth, depth - 1), line);
}

ThesaurusReader::ReadingError
ThesaurusReader::ReadingError::synonymHasNoKeyword(std::size_t line, const std::string& name, std::size_t depth) {
    return ReadingError(TL(depth == 0 ? "ThesaurusSynonymAtTheTopLevel" : "ThesaurusSynonymHasNoKeyword", line, name),
                        line);
}

std::vector<KeywordItem::Pointer> ThesaurusReader::read(const std::string& string) const {
    static const auto& expression = RegularExpression::constant(linePattern());
    std::map<std::size_t, std::vector<std::shared_ptr<ThesaurusItem>>> byDepth;
    for (const auto& [number, line] : nonEmptyLines(string)) {
        if (isBlankLine(line))
            continue;
        const auto groups = expression.firstMatchCaptures(line);
        if (!groups || groups->size() != 10) {
            KitDebugger::shared().log([&] { return "Thesaurus line does not match the pattern: " + line; });
            throw ReadingError::lineDoesNotMatchPattern(number);
        }
        const auto depth = (*groups)[0].size();
        if (depth > maximumDepth)
            throw ReadingError::lineIndentationIsInvalid(number);
        const bool isHeader = (*groups)[1] == "[";
        const bool isSynonym = (*groups)[4] == "{";
        auto node = std::make_shared<ThesaurusItem>((*groups)[isHeader ? 2 : isSynonym ? 5 : 8]);
        node->isHeader = isHeader;
        // A line hangs below the last node made one level up; a line without one would be lost.
        const auto parentLevel = depth == 0 ? byDepth.end() : byDepth.find(depth - 1);
        const bool hasParent = parentLevel != byDepth.end() && !parentLevel->second.empty();
        if (isSynonym && !hasParent)
            throw ReadingError::synonymHasNoKeyword(number, node->name, depth);
        if (depth > 0 && !hasParent)
            throw ReadingError::lineHasNoParent(number, node->name, depth);
        if (!isSynonym)
            byDepth[depth].push_back(node);
        if (depth == 0)
            continue;
        auto& parent = *parentLevel->second.back();
        if (isSynonym)
            parent.synonyms.push_back(node->name);
        else
            parent.children.push_back(node);
    }
    std::vector<KeywordItem::Pointer> items;
    for (const auto& node : byDepth[0])
        items.push_back(KeywordItem::make(*node));
    return items;
}

std::vector<KeywordItem::Pointer> ThesaurusReader::read(const std::filesystem::path& url) const {
    auto text = DocumentJSON::readFile(url);
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    return read(text);
}

std::vector<std::string> ThesaurusReader::namesWithInlineSynonyms(const std::vector<KeywordItem::Pointer>& items) {
    std::vector<std::string> names;
    collectNamesWithInlineSynonyms(items, 0, names);
    return names;
}
