/*
 * Splits each error's localized description into lines and keeps the first occurrence of each
 * non-blank one, in the order met.
 */
#include "Corvane/Kit/Sources/TaskSupport/TaskErrorLines.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"

#include <set>
#include <sstream>

std::vector<std::string> taskErrorLines(const std::vector<std::exception_ptr>& errors) {
    std::vector<std::string> lines;
    std::set<std::string> listed;
    for (const auto& error : errors) {
        std::string description = AbstractTask::localizedDescription(error);
        if (description.find_first_not_of(" \t\r\n") == std::string::npos)
            description = TL("AbstractTaskUnknownError");
        std::istringstream text(description);
        for (std::string line; std::getline(text, line);) {
            // `getline` cuts at the line feed only, so a CRLF text leaves a carriage return that
            // would make equal lines differ.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // The blank test short-circuits, so blank lines never enter the set.
            if (line.find_first_not_of(" \t") == std::string::npos || !listed.insert(line).second)
                continue;
            lines.push_back(line);
        }
    }
    return lines;
}
