/*
 * Standard output gathers in a buffer chunk by chunk, directly or, for a job with progress,
 * through a line decoder that hands the other text back, and moves into the job's output at the
 * flush.
 */
#include "Tagwright/Kit/ExifTool/ETOutPipe.hpp"

#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

ETOutPipe::ETOutPipe(ETProcess& process, bool carriesProgress)
    : ETPipe(process) {
    decodeProgress(carriesProgress);
}

ETOutPipe::ETOutPipe(ETProcess& process, bool carriesProgress, platform::Pipe& pipe)
    : ETPipe(process, pipe) {
    decodeProgress(carriesProgress);
}

void ETOutPipe::decodeProgress(bool carriesProgress) {
    if (carriesProgress)
        lines_.emplace([this](double done, double total) { process_.fileProgress(done, total); },
                       [this](std::string_view bytes, bool terminated) {
                           // A line without its terminator gets no line feed here, so output that
                           // ends mid-line keeps its exact ending.
                           binaryData_.append(bytes);
                           if (terminated)
                               binaryData_ += '\n';
                       });
}

void ETOutPipe::readAvailableData(std::string_view data) {
    if (lines_)
        lines_->read(data);
    else
        binaryData_.append(data);
}

void ETOutPipe::flushPendingData() {
    readRemainingData();
    if (lines_)
        lines_->finish();
    process_.state([&](ETOutput& output) { output.binaryData = std::move(binaryData_); });
    // A moved-from string has unspecified content; clearing makes it empty.
    binaryData_.clear();
}
