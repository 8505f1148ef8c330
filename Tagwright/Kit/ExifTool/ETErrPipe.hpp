#pragma once

#include "Tagwright/Kit/ExifTool/ETOutput.hpp"
#include "Tagwright/Kit/ExifTool/ETPipe.hpp"
#include "Tagwright/Kit/ExifTool/ETProgressLines.hpp"

#include <string>
#include <vector>

/// Decodes the tool's standard error line by line into progress values and process logs.
/// Each line is read as UTF-8, else as Mac OS Roman, and composed (NFC). File names may hold any character: "." of
/// the patterns matches line terminators, and a progress line broken by line feeds in its file name is joined up
/// again.
class ETErrPipe : public ETPipe {
public:
    explicit ETErrPipe(ETProcess& process);
    ETErrPipe(ETProcess& process, platform::Pipe& pipe);

    /// Takes the lines "START<status>}" for the statuses of the job's commands, which the job has the tool print
    /// after each one, instead of passing them on.
    void recogniseStatusLines(std::string start) { statusStart_ = std::move(start); }
    /// The statuses of the commands recognised so far, in order.
    const std::vector<int>& commandStatuses() const { return statuses_; }

    void readAvailableData(std::string_view data) override;
    void flushPendingData() override;

    /// Decodes one line: a progress line, one of the recognised messages, or an unknown log (with a line feed
    /// appended when `append`).
    void decodeData(const std::string& line, bool append);

private:
    ETProgressLines decodedLines();
    void appendProcessLog(ETOutput::ProcessLog log);

    /// Recognises a line naming one file; `make` turns the file into the log.
    bool recogniseFileLine(const std::string& line, char start, const char* pattern,
                           ETOutput::ProcessLog (*make)(std::string));
    bool decodeNoChangesInFile(const std::string& line);
    bool decodeNothingToWrite(const std::string& line);
    bool decodeFileMovedChange(const std::string& line);
    bool decodeICCNoInformationToWrite(const std::string& line);
    bool decodeICCDeletedMayAffectColor(const std::string& line);
    bool decodeCommandStatus(const std::string& line);

    ETProgressLines lines_;
    std::string statusStart_;
    std::vector<int> statuses_;
};
