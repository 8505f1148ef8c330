#pragma once

#include "Tagwright/Kit/ExifTool/ETOutput.hpp"
#include "Tagwright/Kit/ExifTool/ETPipe.hpp"
#include "Tagwright/Kit/ExifTool/ETProgressLines.hpp"

#include <string>

/// Decodes the tool's standard error line by line into progress values and process logs.
/// Each line is read as UTF-8, else as Mac OS Roman, and composed (NFC). File names may hold any character: "." of
/// the patterns matches line terminators, and a progress line broken by line feeds in its file name is joined up
/// again.
class ETErrPipe : public ETPipe {
public:
    explicit ETErrPipe(ETProcess& process);

    void readAvailableData(std::string_view data) override;
    void flushPendingData() override;

    /// Decodes one line: a progress line, one of the recognised messages, or an unknown log (with a line feed
    /// appended when `append`).
    void decodeData(const std::string& line, bool append);

private:
    void appendProcessLog(ETOutput::ProcessLog log);

    /// Recognises a line naming one file; `make` turns the file into the log.
    bool recogniseFileLine(const std::string& line, char start, const char* pattern,
                           ETOutput::ProcessLog (*make)(std::string));
    bool decodeNoChangesInFile(const std::string& line);
    bool decodeNothingToWrite(const std::string& line);
    bool decodeFileMovedChange(const std::string& line);
    bool decodeICCNoInformationToWrite(const std::string& line);
    bool decodeICCDeletedMayAffectColor(const std::string& line);

    ETProgressLines lines_;
};
