#include "Tagwright/Kit/ExifTool/ETErrPipe.hpp"

#include "Tagwright/Kit/ExifTool/ETProcess.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <charconv>

namespace {

constexpr std::string_view progressStart = "======== ";
constexpr size_t maximumHeldLines = 16;

std::string joined(const std::vector<std::string>& lines, const std::string& last) {
    std::string text;
    for (const auto& line : lines)
        text += line + '\n';
    return text + last;
}

std::string decodedLine(std::string_view bytes) {
    return precomposed(decodeUTF8OrMacOSRoman(bytes));
}

/// The capture groups of the first match of the pattern, when the line starts with `start`.
std::optional<std::vector<std::string>> firstMatch(const std::string& line, char start, const char* pattern) {
    if (line.empty() || line[0] != start)
        return std::nullopt;
    auto matches = captureMatches(line, pattern, true);
    if (matches.empty())
        return std::nullopt;
    return std::move(matches.front());
}

std::optional<double> decimalNumber(const std::string& text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

} // namespace

void ETErrPipe::readAvailableData(std::string_view data) {
    if (data.empty())
        return;
    pendingLine_.append(data);
    size_t lineStart = 0;
    for (size_t i = scanned_; i < pendingLine_.size(); ++i) {
        if (pendingLine_[i] != '\n' || (i > lineStart && pendingLine_[i - 1] == '\r'))
            continue;
        const std::string_view bytes(pendingLine_.data() + lineStart, i - lineStart);
        lineStart = i + 1;
        completeLine(decodedLine(bytes));
    }
    pendingLine_.erase(0, lineStart);
    scanned_ = pendingLine_.size();
}

void ETErrPipe::flushPendingData() {
    readRemainingData();
    if (!pendingLine_.empty()) {
        const auto last = decodedLine(pendingLine_);
        if (!heldLines_.empty() && decodeFileProgress(joined(heldLines_, last))) {
            heldLines_.clear();
        } else {
            releaseHeldLines();
            decodeData(last, false);
        }
    }
    releaseHeldLines();
    pendingLine_.clear();
    scanned_ = 0;
}

void ETErrPipe::completeLine(const std::string& line) {
    if (!heldLines_.empty()) {
        if (!line.starts_with(progressStart)) {
            if (decodeFileProgress(joined(heldLines_, line))) {
                heldLines_.clear();
                return;
            }
            if (heldLines_.size() < maximumHeldLines) {
                heldLines_.push_back(line);
                return;
            }
        }
        releaseHeldLines();
    }
    if (line.starts_with(progressStart)) {
        if (!decodeFileProgress(line))
            heldLines_.push_back(line);
        return;
    }
    decodeData(line, true);
}

void ETErrPipe::releaseHeldLines() {
    auto lines = std::move(heldLines_);
    heldLines_.clear();
    for (const auto& line : lines)
        decodeData(line, true);
}

void ETErrPipe::decodeData(const std::string& line, bool append) {
    if (line.empty())
        return;
    if (decodeFileProgress(line) || decodeNoChangesInFile(line) || decodeNothingToWrite(line) ||
        decodeFileMovedChange(line) || decodeICCNoInformationToWrite(line) || decodeICCDeletedMayAffectColor(line))
        return;
    appendProcessLog(ETOutput::ProcessLog::unknownLog(append ? line + '\n' : line));
}

void ETErrPipe::appendProcessLog(ETOutput::ProcessLog log) {
    process_.state([&](ETOutput& output) { output.processLogs.push_back(std::move(log)); });
}

void ETErrPipe::setProgressChange(double progress) {
    process_.state([&](ETOutput& output) { output.progress = progress; });
    process_.reportProgress();
}

bool ETErrPipe::decodeFileProgress(const std::string& line) {
    const auto captures = firstMatch(line, '=', "^={8}\\s+(.+)\\s+\\[(\\d+)\\/(\\d+)\\]$");
    if (!captures || captures->size() != 3)
        return false;
    const auto done = decimalNumber((*captures)[1]);
    const auto total = decimalNumber((*captures)[2]);
    if (!done || !total)
        return false;
    setProgressChange(*total == 0 ? 0.0 : *done / *total);
    return true;
}

bool ETErrPipe::recogniseFileLine(const std::string& line, char start, const char* pattern,
                                  ETOutput::ProcessLog (*make)(std::string)) {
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
    return recogniseFileLine(line, 'E', "^Error:\\sNothing\\sto\\swrite\\s-\\s(.+)\\s*$",
                             ETOutput::ProcessLog::nothingToWrite);
}

bool ETErrPipe::decodeFileMovedChange(const std::string& line) {
    const auto captures = firstMatch(line, '\'', "^\\'(.*)\\'\\s+-->\\s+\\'(.*)\\'\\s*$");
    if (!captures || captures->empty())
        return false;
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
