/*
 * Passes the formats through an ordered set, which sorts them and drops doubles.
 */
#include "Lumora/EditorWindow/PanelFileTypes.hpp"

#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"

#include <set>

std::vector<std::string> panelFileTypes(const std::unordered_set<MediaType>& types) {
    std::set<std::string> extensions;
    for (const auto& type : types)
        if (!type.format().empty())
            extensions.insert(UnicodeText::lowercased(type.format()));
    return {extensions.begin(), extensions.end()};
}
