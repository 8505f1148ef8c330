#pragma once

#include "Platform/Pipe.hpp"

#include <memory>
#include <string_view>

class ETProcess;

/// One output stream of a tool job: the pipe whose write end becomes the child's stream, and what is done with each
/// chunk read from it. Chunks arrive one at a time, in order, from the runner.
class ETPipe {
public:
    /// A stream of a pipe of its own.
    explicit ETPipe(ETProcess& process)
        : process_(process)
        , ownPipe_(std::make_unique<platform::Pipe>())
        , stdPipe_(*ownPipe_) {}
    /// The part of a stream that one job reads of a pipe the caller keeps (a kept tool's, read job after job).
    ETPipe(ETProcess& process, platform::Pipe& pipe)
        : process_(process)
        , stdPipe_(pipe) {}
    virtual ~ETPipe() = default;
    ETPipe(const ETPipe&) = delete;
    ETPipe& operator=(const ETPipe&) = delete;

    platform::Pipe& stdPipe() { return stdPipe_; }

    /// One chunk of the stream.
    virtual void readAvailableData(std::string_view data) = 0;

    /// Called once the job has ended (the child has exited, or it answered the job): takes the rest of the stream and
    /// stores the result in the job's output.
    virtual void flushPendingData() = 0;

protected:
    /// Passes what the pipe still holds to readAvailableData, without waiting for more.
    void readRemainingData();

    ETProcess& process_;

private:
    std::unique_ptr<platform::Pipe> ownPipe_;
    platform::Pipe& stdPipe_;
};
