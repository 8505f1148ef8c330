#pragma once

#include "Tagwright/Kit/ExifTool/ETPipe.hpp"

#include <string>

/// Collects the tool's standard output; the job's output receives all of it at once when the pipe is flushed.
class ETOutPipe : public ETPipe {
public:
    using ETPipe::ETPipe;

    void readAvailableData(std::string_view data) override;
    void flushPendingData() override;

private:
    std::string binaryData_;
};
