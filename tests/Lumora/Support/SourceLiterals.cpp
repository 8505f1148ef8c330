/*
 * Collects string literals by matching a regular expression against the raw text of each source
 * file, so a call inside a comment counts too.
 */
#include "Lumora/Support/SourceLiterals.hpp"

#include <fstream>
#include <regex>
#include <sstream>

namespace testsupport {

std::set<std::string> literalsPassedTo(const std::filesystem::path& folder, const std::string& call) {
    // For the call TL, both TL("Open") and TL( "Open" give Open; XTL("Open") fails the word
    // boundary, and an empty literal never matches.
    const std::regex pattern("\\b" + call + "\\(\\s*\"([^\"]+)\"");
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".hpp")
            continue;
        std::ifstream in(entry.path());
        std::ostringstream read;
        read << in.rdbuf();
        const std::string text = read.str();
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
            found.insert((*it)[1].str());
    }
    return found;
}

} // namespace testsupport
