/*
 * Maps each write error to a fixed English message and back, by comparing the text with the
 * message of every case.
 */
#include "Corvane/Kit/Sources/CSVSupport/CSVWriteError.hpp"

std::string CSVWriteError::rawValue(Case errorCase) {
    switch (errorCase) {
    case Case::cannotOpenFile:
        return "CSV writer cannot open file";
    case Case::cannotReadFile:
        return "CSV writer cannot read file";
    case Case::cannotWriteStream:
        return "CSV writer cannot write stream";
    }
    return {};
}

std::optional<CSVWriteError::Case> CSVWriteError::caseFromRaw(std::string_view text) {
    // A new case must be added to this list too, or its message is not recognized.
    for (const auto errorCase : {Case::cannotOpenFile, Case::cannotReadFile, Case::cannotWriteStream})
        if (rawValue(errorCase) == text)
            return errorCase;
    return std::nullopt;
}
