#pragma once

#include "Tagwright/Kit/ExifTool/ETPipe.hpp"
#include "Tagwright/Kit/ExifTool/ETProgressLines.hpp"

#include <optional>
#include <string>

/// Collects the tool's standard output; the job's output receives all of it at once when the pipe is flushed. For a
/// job whose progress lines the tool prints there, those lines become the job's progress and are left out of it.
class ETOutPipe : public ETPipe {
public:
    ETOutPipe(ETProcess& process, bool carriesProgress);
    ETOutPipe(ETProcess& process, bool carriesProgress, platform::Pipe& pipe);

    void readAvailableData(std::string_view data) override;
    void flushPendingData() override;

private:
    void decodeProgress(bool carriesProgress);

    std::string binaryData_;
    std::optional<ETProgressLines> lines_;
};
