/*
 * Cuts a text down to its first line, and tests whether several parts occur in a text in order by
 * searching folded copies of both.
 */
#include "Corvane/Kit/Sources/Helpers/TextSearch.hpp"

#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"

std::string firstLine(const std::string& text) {
    // Without a line break the search gives npos, and substr then returns the whole text.
    return text.substr(0, text.find_first_of("\r\n"));
}

bool searches(const std::string& text, const std::vector<std::string>& parts) {
    const std::string folded = UnicodeText::searchFolded(text);
    std::string::size_type position = 0;
    for (const auto& part : parts) {
        if (part.empty())
            continue;
        const std::string needle = UnicodeText::searchFolded(part);
        const auto found = folded.find(needle, position);
        if (found == std::string::npos)
            return false;
        // The next part is sought after this match: in "red green" the parts "green", "red" fail,
        // since the first match ends at 9.
        position = found + needle.size();
    }
    return true;
}
