#include "Lumora/Support/SourceLiterals.hpp"

#include <fstream>
#include <iterator>
#include <regex>

namespace testsupport {

std::set<std::string> literalsPassedTo(const std::filesystem::path& folder, const std::string& call) {
    const std::regex pattern("\\b" + call + "\\(\\s*\"([^\"]+)\"");
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".hpp")
            continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
            found.insert((*it)[1].str());
    }
    return found;
}

} // namespace testsupport
