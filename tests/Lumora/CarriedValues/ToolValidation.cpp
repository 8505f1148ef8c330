/*
 * Collects the warnings of exiftool's validation for many files in one run, and compares two such
 * collections so that only warnings new to the second remain.
 */
#include "ToolValidation.hpp"

#include "Support/Command.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

namespace carriedvalues {

std::map<std::filesystem::path, ToolValidation> ToolValidation::read(const std::vector<std::filesystem::path>& files) {
    std::map<std::filesystem::path, ToolValidation> validations;
    std::map<std::string, std::filesystem::path> bySource;
    for (const auto& file : files) {
        // A file without warnings, or one the tool says nothing about, still gets an entry, with
        // no warnings in it.
        validations[file];
        bySource[file.string()] = file;
    }
    if (files.empty())
        return validations;
    // Each warning under a copy group of its own: JSON prints a repeated tag once.
    std::vector<std::string> argv{"exiftool", "-j", "-validate", "-warning", "-a", "-G4"};
    for (const auto& file : files)
        argv.push_back(file.string());
    const auto result = testsupport::runCommand(argv);
    // With exceptions off, bad or empty output gives a discarded value, which is no array and so
    // ends in the failure below.
    const auto objects = nlohmann::json::parse(result.out, nullptr, false);
    if (!objects.is_array()) {
        ADD_FAILURE() << "exiftool -validate printed no JSON: " << result.err;
        return validations;
    }
    for (const auto& object : objects) {
        const auto found = bySource.find(object.value("SourceFile", ""));
        if (found == bySource.end())
            continue;
        // The copy group may stand before the name, as in "Copy1:Warning", so both forms are
        // taken.
        for (const auto& [key, value] : object.items())
            if ((key == "Warning" || key.ends_with(":Warning")) && value.is_string())
                validations[found->second].warnings.insert(value.get<std::string>());
    }
    return validations;
}

std::vector<std::string> ToolValidation::added(const ToolValidation& after) const {
    std::vector<std::string> warnings;
    // Needs both sides sorted alike. With A and B before and B and C after, only C is returned;
    // the vanished A is not.
    std::set_difference(after.warnings.begin(), after.warnings.end(), this->warnings.begin(), this->warnings.end(),
                        std::back_inserter(warnings));
    return warnings;
}

} // namespace carriedvalues
