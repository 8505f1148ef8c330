/*
 * Renders keyword trees as tab-indented text, one recursive call per level, with a node's synonyms
 * placed between it and its children. write() goes through data(), so the text is complete and its
 * UTF-8 checked before the file is touched.
 */
#include "Corvane/Kit/Sources/KeywordSupport/ThesaurusWriter.hpp"

#include "Corvane/Kit/Sources/Utilities/DocumentJSON.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"
#include "Tagwright/Kit/TagItems/TagText.hpp"

#include <algorithm>

std::string ThesaurusWriter::string(const std::vector<KeywordItem::Pointer>& items, std::size_t indent) const {
    // Sorting a copy leaves the caller's order as it is. No pointer may be null, as the comparison
    // reads both names.
    auto sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& lhs, const auto& rhs) { return TagText::less(lhs->name(), rhs->name()); });
    const std::string tabs(indent, '\t');
    std::string text;
    for (const auto& node : sorted) {
        text += tabs + (node->isHeader() ? "[" + node->name() + "]" : node->name()) + "\n";
        auto synonyms = node->synonyms();
        std::stable_sort(synonyms.begin(), synonyms.end(),
                         [](const auto& lhs, const auto& rhs) { return TagText::less(lhs, rhs); });
        for (const auto& synonym : synonyms)
            text += tabs + "\t{" + synonym + "}\n";
        text += string(node->children(), indent + 1);
    }
    return text;
}

std::string ThesaurusWriter::data(const std::vector<KeywordItem::Pointer>& items) const {
    auto text = string(items);
    // Despite its name, this error stands for bytes that are not UTF-8.
    if (!isValidUTF8(text))
        throw WritingError::dataAreEmpty();
    return text;
}

void ThesaurusWriter::write(const std::vector<KeywordItem::Pointer>& items, const std::filesystem::path& url) const {
    DocumentJSON::writeFile(url, data(items));
}
