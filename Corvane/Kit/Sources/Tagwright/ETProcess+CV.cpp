/*
 * Writes the report of a finished tool job to the debugging log. The arguments, errors and output
 * become three messages, built by a function that needs no process object, and the log receives
 * them one by one.
 */
#include "Corvane/Kit/Sources/Tagwright/ETProcess+CV.hpp"

#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Platform/ASCIIText.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

#include <algorithm>

namespace {

bool isPasswordOption(const std::string& argument) {
    return platform::ASCIIText::equalIgnoringCase(argument, "-password");
}

} // namespace

std::vector<std::string> debugReportMessages(const std::vector<std::string>& arguments,
                                             const std::optional<std::string>& errors,
                                             const std::optional<std::string>& output) {
    std::string command = "EXIFTOOL ";
    bool masksNext = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (index > 0)
            command += " ";
        command += masksNext ? "********" : arguments[index];
        // The first half of the test keeps a password that itself reads "-password" from masking
        // its successor. For "-password", "-password", "a.jpg" the second argument is masked and
        // "a.jpg" is shown.
        masksNext = !masksNext && isPasswordOption(arguments[index]);
    }
    return {command, "Error: " + errors.value_or(""), "Output: " + output.value_or("")};
}

void debugProcessOutputIfEnabled(const ETProcess& process) {
    auto& debugger = KitDebugger::shared();
    // Tested first, because decoding the output and joining the arguments is wasted work when
    // nothing is logged.
    if (!debugger.isLogEnabled())
        return;
    const auto output = process.output();
    for (const auto& message :
         debugReportMessages(process.input().arguments, output.joinUnknownErrors(), output.decodeOutData()))
        debugger.log([&] { return message; });
}
