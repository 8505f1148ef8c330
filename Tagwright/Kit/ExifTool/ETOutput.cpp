/*
 * Turns a job's collected bytes into text and its unrecognised error lines into a single
 * exception.
 */
#include "Tagwright/Kit/ExifTool/ETOutput.hpp"

#include "Tagwright/Kit/ExifTool/ETError.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

std::optional<std::string> ETOutput::decodeOutData() const {
    return decodeUTF8OrMacOSRoman(binaryData);
}

std::optional<std::string> ETOutput::joinUnknownErrors() const {
    std::string joined;
    for (const auto& log : processLogs)
        if (const auto* unknown = log.as<ProcessLog::UnknownLog>()) {
            joined += unknown->for_;
            joined += '\n';
        }
    // With no unknown lines, or only blank ones, this gives nothing and throwIfErrors returns
    // normally.
    return nonBlank(joined);
}

void ETOutput::throwIfErrors() const {
    if (auto errors = joinUnknownErrors())
        throw ETError(std::move(*errors));
}
