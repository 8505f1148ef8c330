#pragma once

#include "Tagwright/Kit/ExifTool/ETOutput.hpp"
#include "Tagwright/Kit/ExifTool/ETPipe.hpp"

#include <string>
#include <vector>

/// Decodes the tool's standard error line by line into progress values and process logs.
/// A line feed ends a line unless a carriage return comes right before it; each line is read as UTF-8, else as
/// Mac OS Roman, and composed (NFC). File names may hold any character: "." of the patterns matches line
/// terminators, and a progress line broken by line feeds in its file name is joined up again.
class ETErrPipe : public ETPipe {
public:
    using ETPipe::ETPipe;

    void readAvailableData(std::string_view data) override;
    void flushPendingData() override;

    /// Decodes one line: a progress line, one of the recognised messages, or an unknown log (with a line feed
    /// appended when `append`).
    void decodeData(const std::string& line, bool append);

private:
    void completeLine(const std::string& line);
    void releaseHeldLines();

    void appendProcessLog(ETOutput::ProcessLog log);
    void setProgressChange(double progress);

    /// Recognises a line naming one file; `make` turns the file into the log.
    bool recogniseFileLine(const std::string& line, char start, const char* pattern,
                           ETOutput::ProcessLog (*make)(std::string));
    bool decodeFileProgress(const std::string& line);
    bool decodeNoChangesInFile(const std::string& line);
    bool decodeNothingToWrite(const std::string& line);
    bool decodeFileMovedChange(const std::string& line);
    bool decodeICCNoInformationToWrite(const std::string& line);
    bool decodeICCDeletedMayAffectColor(const std::string& line);

    std::string pendingLine_;            // bytes after the last line end seen
    size_t scanned_ = 0;                 // bytes of pendingLine_ already searched for a line end
    std::vector<std::string> heldLines_; // the start of a progress line and what followed it, not yet complete
};
