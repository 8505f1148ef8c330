/*
 * Turns thesaurus text into keyword trees in one pass over its lines. Each line that is not blank
 * has its indentation turned into a depth and its remaining text split by the pattern into header,
 * synonym or plain name, and is then attached to the latest node one level up. The tree grows from
 * ThesaurusItem nodes and is handed to KeywordItem only after the last line has passed, so an
 * error midway yields no partial result. The search for inline synonyms works apart from this, on
 * finished trees.
 */
#include "Corvane/Kit/Sources/KeywordSupport/ThesaurusReader.hpp"

#include "Corvane/Kit/Sources/Helpers/RegularExpression.hpp"
#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"
#include "Corvane/Kit/Sources/KeywordSupport/ThesaurusItem.hpp"
#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/Utilities/DocumentJSON.hpp"

#include <algorithm>
#include <map>
#include <string_view>

namespace {

// The lines that are not empty, each with its number counted from 1.
std::vector<std::pair<std::size_t, std::string>> nonEmptyLines(const std::string& text) {
    // Empty lines are dropped but still counted, so the numbers match the text as an editor shows
    // it: "A\n\nB" gives (1, "A") and (3, "B").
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

/// How the text's lines are indented: not yet, by tabs, or by spaces (`spaces` a level), as line `line` first was.
struct Indentation {
    enum class Kind { none, tabs, spaces };
    Kind kind = Kind::none;
    std::size_t spaces = 0;
    std::size_t line = 0;

    /// The depth of a line indented by `blanks` (tabs and spaces only); throws for an indentation unlike the text's.
    std::size_t depth(std::size_t number, std::string_view blanks) {
        if (blanks.empty())
            return 0;
        const bool byTabs = blanks.find(' ') == std::string_view::npos;
        if (!byTabs && blanks.find('\t') != std::string_view::npos)
            throw ThesaurusReader::ReadingError::lineMixesTabsAndSpaces(number);
        const auto wanted = byTabs ? Kind::tabs : Kind::spaces;
        // The first indented line fixes the style for the rest of the text, and for spaces also
        // the width of a level. `spaces` stays 0 for tabs, which the error makers take as the sign
        // of a text in tabs.
        if (kind == Kind::none) {
            kind = wanted;
            spaces = byTabs ? 0 : blanks.size();
            line = number;
        } else if (kind != wanted) {
            throw ThesaurusReader::ReadingError::lineIsIndentedUnlikeEarlier(number, !byTabs, line);
        }
        if (byTabs)
            return blanks.size();
        // With a first indentation of 4 spaces, 8 give depth 2 and 6 throw. `spaces` cannot be 0
        // here, since it was taken from a run of blanks that was not empty.
        if (blanks.size() % spaces != 0)
            throw ThesaurusReader::ReadingError::lineIndentationIsNoWholeLevel(number, blanks.size(), spaces, line);
        return blanks.size() / spaces;
    }
};

bool isBlankLine(const std::string& line) {
    return UnicodeText::trimmingWhitespaceAndNewlines(line).empty();
}

// "Cat {Feline}", "Cat {Feline}{Kitty}": a group in braces ends the name, after text that is not blank.
bool endsInSynonym(const std::string& name) {
    const auto trimmed = UnicodeText::trimmingWhitespace(name);
    if (trimmed.empty() || trimmed.back() != '}')
        return false;
    // `opening + 2 < size` asks for at least one character between the braces: in "Cat {F}" the
    // brace is at 4 and 6 < 7 holds, in "Cat {}" 6 < 6 does not. A name that starts with a brace,
    // such as "{A} {B}", does not count either.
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
    // Counted from 0, group 0 is the tabs, 1 to 3 a header, 4 to 6 a synonym and 7 to 9 a plain
    // keyword. read() picks names by these positions, so the two must change together. The plain
    // alternative comes last because it also takes what the others refuse: "[Pets" without a
    // closing bracket is a keyword of that name.
    static const std::string pattern = "^(\\t*)(?:(?:(\\[)(.+)(\\]))|(?:(\\{)(.+)(\\}))|(?:()(.+)()))$";
    return pattern;
}

ThesaurusReader::ReadingError ThesaurusReader::ReadingError::lineDoesNotMatchPattern(std::size_t line) {
    return ReadingError(TL("ThesaurusLineDoesNotMatchPattern", line), line);
}

ThesaurusReader::ReadingError ThesaurusReader::ReadingError::lineIndentationIsInvalid(std::size_t line,
                                                                                      std::size_t spaces) {
    if (spaces > 0)
        return ReadingError(TL("ThesaurusLineIsTooDeepInSpaces", line, maximumDepth, spaces), line);
    return ReadingError(TL("ThesaurusLineIsTooDeep", line, maximumDepth), line);
}

ThesaurusReader::ReadingError ThesaurusReader::ReadingError::lineHasNoParent(std::size_t line, const std::string& name,
                                                                             std::size_t depth, std::size_t spaces) {
    // `depth` must be at least 1, or `depth - 1` would wrap round; read() calls this only for
    // indented lines. In spaces the message gets columns instead of levels: depth 3 at 4 spaces a
    // level gives 12 and 8.
    if (spaces > 0 && depth == 1)
        return ReadingError(TL("ThesaurusLineInSpacesHasNoTopLevelKeyword", line, name, spaces), line);
    if (spaces > 0)
        return ReadingError(TL("ThesaurusLineInSpacesHasNoParent", line, name, depth * spaces, (depth - 1) * spaces),
                            line);
    if (depth == 1)
        return ReadingError(TL("ThesaurusLineHasNoTopLevelKeyword", line, name), line);
    if (depth == 2)
        return ReadingError(TL("ThesaurusLineHasNoKeywordOneTabDeep", line, name), line);
    return ReadingError(TL("ThesaurusLineHasNoParent", line, name, depth, depth - 1), line);
}

ThesaurusReader::ReadingError ThesaurusReader::ReadingError::synonymHasNoKeyword(std::size_t line,
                                                                                 const std::string& name,
                                                                                 std::size_t depth,
                                                                                 std::size_t spaces) {
    if (depth == 0)
        return ReadingError(TL("ThesaurusSynonymAtTheTopLevel", line, name), line);
    if (spaces > 0)
        return ReadingError(TL("ThesaurusSynonymInSpacesHasNoKeyword", line, name, spaces), line);
    return ReadingError(TL("ThesaurusSynonymHasNoKeyword", line, name), line);
}

ThesaurusReader::ReadingError ThesaurusReader::ReadingError::lineMixesTabsAndSpaces(std::size_t line) {
    return ReadingError(TL("ThesaurusLineMixesTabsAndSpaces", line), line);
}

ThesaurusReader::ReadingError
ThesaurusReader::ReadingError::lineIsIndentedUnlikeEarlier(std::size_t line, bool bySpaces, std::size_t earlier) {
    return ReadingError(
        TL(bySpaces ? "ThesaurusLineInSpacesAfterTabs" : "ThesaurusLineInTabsAfterSpaces", line, earlier), line);
}

ThesaurusReader::ReadingError ThesaurusReader::ReadingError::lineIndentationIsNoWholeLevel(std::size_t line,
                                                                                           std::size_t count,
                                                                                           std::size_t spaces,
                                                                                           std::size_t earlier) {
    return ReadingError(TL("ThesaurusLineIsNoWholeLevel", line, count, spaces, earlier), line);
}

ThesaurusReader::ReadingError ThesaurusReader::ReadingError::lineHoldsTab(std::size_t line) {
    return ReadingError(TL("ThesaurusLineHoldsTab", line), line);
}

std::vector<KeywordItem::Pointer> ThesaurusReader::read(const std::string& string) const {
    static const auto& expression = RegularExpression::constant(linePattern());
    // Holds the nodes of each depth in text order and is not cleared on going back up: after "A",
    // one tab and "B", then "C", a line two tabs deep goes below "B".
    std::map<std::size_t, std::vector<std::shared_ptr<ThesaurusItem>>> byDepth;
    Indentation indentation;
    for (const auto& [number, line] : nonEmptyLines(string)) {
        // Skipped before its blanks are measured, so a line of stray spaces cannot fix the text's
        // indentation.
        if (isBlankLine(line))
            continue;
        // The indentation read first: the pattern sees the text after it, which holds no tab.
        const auto start = std::min(line.find_first_not_of(" \t"), line.size());
        const auto depth = indentation.depth(number, std::string_view(line).substr(0, start));
        const auto text = line.substr(start);
        if (text.find('\t') != std::string::npos)
            throw ReadingError::lineHoldsTab(number);
        const auto groups = expression.firstMatchCaptures(text);
        if (!groups || groups->size() != 10) {
            KitDebugger::shared().log([&] { return "Thesaurus line does not match the pattern: " + line; });
            throw ReadingError::lineDoesNotMatchPattern(number);
        }
        // Depth 200 passes and 201 throws, ahead of the search for a parent, so a line that is too
        // deep gets this error even if it has no parent either.
        if (depth > maximumDepth)
            throw ReadingError::lineIndentationIsInvalid(number, indentation.spaces);
        const bool isHeader = (*groups)[1] == "[";
        const bool isSynonym = (*groups)[4] == "{";
        auto node = std::make_shared<ThesaurusItem>((*groups)[isHeader ? 2 : isSynonym ? 5 : 8]);
        node->isHeader = isHeader;
        // A line hangs below the last node made one level up; a line without one would be lost.
        const auto parentLevel = depth == 0 ? byDepth.end() : byDepth.find(depth - 1);
        const bool hasParent = parentLevel != byDepth.end() && !parentLevel->second.empty();
        // Comes before the general test so that a synonym gets its own error, also at depth 0,
        // where it can have no parent.
        if (isSynonym && !hasParent)
            throw ReadingError::synonymHasNoKeyword(number, node->name, depth, indentation.spaces);
        if (depth > 0 && !hasParent)
            throw ReadingError::lineHasNoParent(number, node->name, depth, indentation.spaces);
        // Synonyms are not kept as possible parents: after "Cat" and one tab with "{Feline}", a
        // line two tabs deep finds no node at depth 1 and throws lineHasNoParent. Adding a level
        // here leaves `parentLevel` valid, as std::map iterators survive insertion.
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
    // Deeper nodes hang off their parents, so only depth 0 is passed on. For text without keywords
    // `byDepth[0]` creates an empty level, and the result is empty.
    for (const auto& node : byDepth[0])
        items.push_back(KeywordItem::make(*node));
    return items;
}

std::vector<KeywordItem::Pointer> ThesaurusReader::read(const std::filesystem::path& url) const {
    auto text = DocumentJSON::readFile(url);
    // Left in, the mark would become part of the first line, and a "[Animals]" there would no
    // longer start with its bracket.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    return read(text);
}

std::vector<std::string> ThesaurusReader::namesWithInlineSynonyms(const std::vector<KeywordItem::Pointer>& items) {
    std::vector<std::string> names;
    collectNamesWithInlineSynonyms(items, 0, names);
    return names;
}
