/*
 * Drains the pipe into the subclass's handler until a read comes back empty.
 */
#include "Tagwright/Kit/ExifTool/ETPipe.hpp"

void ETPipe::readRemainingData() {
    for (;;) {
        bool atEnd = false;
        const auto chunk = stdPipe_.readAvailable(atEnd);
        if (chunk.empty())
            return;
        readAvailableData(chunk);
    }
}
