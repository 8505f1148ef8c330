#pragma once

#include "Platform/Pipe.hpp"

#include <string_view>

class ETProcess;

/// One output stream of a tool job: the pipe whose write end becomes the child's stream, and what is done with each
/// chunk read from it. Chunks arrive one at a time, in order, from the runner.
class ETPipe {
public:
    explicit ETPipe(ETProcess& process)
        : process_(process) {}
    virtual ~ETPipe() = default;
    ETPipe(const ETPipe&) = delete;
    ETPipe& operator=(const ETPipe&) = delete;

    platform::Pipe& stdPipe() { return stdPipe_; }

    /// One chunk of the stream.
    virtual void readAvailableData(std::string_view data) = 0;

    /// Called once the child has exited: takes the rest of the stream and stores the result in the job's output.
    virtual void flushPendingData() = 0;

protected:
    /// Passes what the pipe still holds to readAvailableData, without waiting for more.
    void readRemainingData();

    ETProcess& process_;

private:
    platform::Pipe stdPipe_;
};
