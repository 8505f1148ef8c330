/*
 * Judges from the exit status and the messages whether a read job failed as a whole. The messages
 * are cut into lines and sorted into errors and warnings. A status that is not explained throws
 * with every line, an explained one throws only for errors, and warnings reach the log only when
 * nothing was thrown.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETReadFailure.hpp"

#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Tagwright/Kit/ExifTool/ETError.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

/// A Perl warning names the script and line it comes from: "Use of uninitialized value … at …/PNG.pm line 1252."
bool isPerlWarning(std::string_view line) {
    // The full stop and carriage return must go first, as the check below expects the line number
    // at the very end.
    while (!line.empty() && (line.back() == '.' || line.back() == '\r'))
        line.remove_suffix(1);
    const size_t digits = line.find_last_not_of("0123456789");
    // The first case is a line of digits alone or an empty one, the second a line that does not
    // end in a digit.
    if (digits == std::string_view::npos || digits + 1 == line.size())
        return false;
    constexpr std::string_view marker = " line ";
    return digits + 1 >= marker.size() && line.substr(digits + 1 - marker.size(), marker.size()) == marker &&
           line.find(" at ") != std::string_view::npos;
}

bool isWarning(std::string_view line) {
    return line.substr(0, 8) == "Warning:" || isPerlWarning(line);
}

std::vector<std::string> nonBlankLines(const std::string& text) {
    std::vector<std::string> result;
    size_t start = 0;
    while (start < text.size()) {
        // A last line without a line break gives npos, which is cut to the text's size, so that
        // line is kept and the loop then ends.
        const size_t end = std::min(text.find('\n', start), text.size());
        if (nonBlank(std::string_view(text).substr(start, end - start)))
            result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

void throwIfReadJobFailed(const ETOutput& output, const std::optional<std::string>& jobErrors, bool filesFailed) {
    const auto status = output.exitStatus;
    // A missing status counts as unexplained and so always throws.
    const bool statusExplained = status && (*status == 0 || *status == 2 || (*status == 1 && filesFailed));
    const auto jobLines = nonBlankLines(jobErrors.value_or(""));
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    for (const auto& line : jobLines) {
        // The lines have lost their line break, so it is put back to match the status message.
        // Kept, that message would count as an error and fail a job in which only single files
        // failed.
        if (statusExplained && line + "\n" == ETProcess::exitStatusLog(1))
            continue;
        (isWarning(line) ? warnings : errors).push_back(line);
    }
    // When the tool said nothing, the error's text is made from the status, with -1 for a missing
    // one.
    if (!statusExplained)
        throw ETError(jobLines.empty() ? ETProcess::exitStatusLog(status.value_or(-1)) : joinedLines(jobLines));
    if (!errors.empty())
        throw ETError(joinedLines(errors));
    for (const auto& warning : warnings)
        KitDebugger::shared().log([&] { return "ExifTool: " + warning; });
}
