/*
 * Sorts the tool's standard error into progress, command statuses and logs. Incoming bytes go to
 * `lines_`, which calls back with progress values or with single lines; a line is decoded to text
 * and offered to the recognisers in turn, and what none takes becomes an unknown log. Logs are
 * added to the process's output through its `state` call, while statuses stay in this object. The
 * start text of status lines has to be set before the data arrives, or those lines end up as
 * unknown logs.
 */
#include "Tagwright/Kit/ExifTool/ETErrPipe.hpp"

#include "Tagwright/Kit/ExifTool/ETProcess.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <charconv>
#include <optional>

namespace {

std::string decodedLine(std::string_view bytes) {
    return precomposed(decodeUTF8OrMacOSRoman(bytes));
}

/// The capture groups of the first match of the pattern, when the line starts with `start`.
std::optional<std::vector<std::string>> firstMatch(const std::string& line, char start, const char* pattern) {
    // The first character rules out most lines before the costlier pattern match.
    if (line.empty() || line[0] != start)
        return std::nullopt;
    auto matches = captureMatches(line, pattern, true);
    if (matches.empty())
        return std::nullopt;
    return std::move(matches.front());
}

} // namespace

ETErrPipe::ETErrPipe(ETProcess& process)
    : ETPipe(process)
    , lines_(decodedLines()) {}

ETErrPipe::ETErrPipe(ETProcess& process, platform::Pipe& pipe)
    : ETPipe(process, pipe)
    , lines_(decodedLines()) {}

// The callbacks hold `this`, so the pipe must stay at its address. They also reach `statusStart_`
// and `statuses_`, which are constructed after `lines_`, so they may run only once construction is
// over.
ETProgressLines ETErrPipe::decodedLines() {
    return {[this](double done, double total) { process_.fileProgress(done, total); },
            [this](std::string_view bytes, bool terminated) { decodeData(decodedLine(bytes), terminated); }};
}

void ETErrPipe::readAvailableData(std::string_view data) {
    lines_.read(data);
}

void ETErrPipe::flushPendingData() {
    // The rest of the data is read before `lines_` is finished; the other way round, late bytes
    // would come after the end.
    readRemainingData();
    lines_.finish();
}

void ETErrPipe::decodeData(const std::string& line, bool append) {
    if (line.empty())
        return;
    // The chain stops at the first recogniser that accepts, so a line is reported once. Progress
    // and status lines leave no log.
    if (lines_.decodeProgress(line) || decodeCommandStatus(line) || decodeNoChangesInFile(line) ||
        decodeNothingToWrite(line) || decodeFileMovedChange(line) || decodeICCNoInformationToWrite(line) ||
        decodeICCDeletedMayAffectColor(line))
        return;
    appendProcessLog(ETOutput::ProcessLog::unknownLog(append ? line + '\n' : line));
}

void ETErrPipe::appendProcessLog(ETOutput::ProcessLog log) {
    process_.state([&](ETOutput& output) { output.processLogs.push_back(std::move(log)); });
}

bool ETErrPipe::recogniseFileLine(const std::string& line, char start, const char* pattern,
                                  ETOutput::ProcessLog (*make)(std::string)) {
    // The captures hold only the groups, without the whole match, so the first one is the file.
    const auto captures = firstMatch(line, start, pattern);
    if (!captures || captures->empty())
        return false;
    appendProcessLog(make(captures->front()));
    return true;
}

bool ETErrPipe::decodeNoChangesInFile(const std::string& line) {
    return recogniseFileLine(line, 'N', "^Nothing\\schanged\\sin\\s+(.+)\\s*$", ETOutput::ProcessLog::noChanges);
}

bool ETErrPipe::decodeNothingToWrite(const std::string& line) {
    // A new EXV file that would hold nothing is "Nothing written" in the tool's words.
    return recogniseFileLine(line, 'E', "^Error:\\sNothing\\s(?:to\\swrite|written)\\s-\\s(.+)\\s*$",
                             ETOutput::ProcessLog::nothingToWrite);
}

bool ETErrPipe::decodeFileMovedChange(const std::string& line) {
    const auto captures = firstMatch(line, '\'', "^\\'(.*)\\'\\s+-->\\s+\\'(.*)\\'\\s*$");
    if (!captures || captures->empty())
        return false;
    // "'a.jpg' --> 'b.jpg'" gives "a.jpg" as the first capture and "b.jpg" as the last.
    appendProcessLog(ETOutput::ProcessLog::fileMoved(captures->front(), captures->back()));
    return true;
}

bool ETErrPipe::decodeICCNoInformationToWrite(const std::string& line) {
    return recogniseFileLine(line, 'E', "^Error:\\sNo\\sICC\\sinformation\\sto\\swrite\\s-\\s(.+)\\s*$",
                             ETOutput::ProcessLog::iccNoInformationToWrite);
}

bool ETErrPipe::decodeICCDeletedMayAffectColor(const std::string& line) {
    return recogniseFileLine(
        line, 'W', "^Warning:\\sICC_Profile\\sdeleted\\.\\sImage\\scolors\\smay\\sbe\\saffected\\s-\\s(.+)\\s*$",
        ETOutput::ProcessLog::iccDeletedMayAffectColor);
}

bool ETErrPipe::decodeCommandStatus(const std::string& line) {
    // An empty start text means that no status lines were asked for; without this test any line
    // ending in "}" would be tried as a number.
    if (statusStart_.empty() || !line.starts_with(statusStart_) || !line.ends_with('}'))
        return false;
    int status = 0;
    const char* first = line.data() + statusStart_.size();
    // Leaves out the closing brace: with the start "{S", the line "{S12}" leaves "12" to parse.
    const char* last = line.data() + line.size() - 1;
    const auto [end, error] = std::from_chars(first, last, status);
    // The number must fill the whole space up to the brace. Text such as "1x" or a value too large
    // for an int is no status, and the line goes on to the other recognisers.
    if (error != std::errc() || end != last)
        return false;
    statuses_.push_back(status);
    return true;
}
