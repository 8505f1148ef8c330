#pragma once

#include "Platform/Pipe.hpp"

#include <atomic>

namespace platform {

/// The decodes of one owner (a window), ended together when it goes: the requests a thread makes to DecoderPool while
/// a Scope of the group lives belong to it. Ending the group ends the decoder processes serving its requests at once
/// and makes every later request of it fail at once, both as DecoderPool::Failure::ended. Safe from any thread.
class DecoderGroup {
public:
    /// Throws std::system_error when the system has no descriptors left.
    DecoderGroup();
    DecoderGroup(const DecoderGroup&) = delete;
    DecoderGroup& operator=(const DecoderGroup&) = delete;

    void end();
    bool hasEnded() const { return ended_.load(); }
    /// A descriptor that polls readable once the group has ended.
    int endedDescriptor() const { return pipe_.readEnd(); }

    /// While it lives, the requests of the calling thread belong to the group, which must outlive it.
    class Scope {
    public:
        explicit Scope(DecoderGroup& group);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        DecoderGroup* previous_;
    };

    /// The group of the calling thread's requests; none outside every Scope.
    static DecoderGroup* current();

private:
    Pipe pipe_;
    std::atomic<bool> ended_{false};
};

} // namespace platform
