#include "Tagwright/Kit/ExifTool/ETOutPipe.hpp"

#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

void ETOutPipe::readAvailableData(std::string_view data) {
    binaryData_.append(data);
}

void ETOutPipe::flushPendingData() {
    readRemainingData();
    process_.state([&](ETOutput& output) { output.binaryData = std::move(binaryData_); });
    binaryData_.clear();
}
