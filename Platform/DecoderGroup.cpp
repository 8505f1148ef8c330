#include "Platform/DecoderGroup.hpp"

#include "Platform/DecoderPool.hpp"

#include <utility>

namespace platform {

namespace {

thread_local DecoderGroup* currentGroup = nullptr;

} // namespace

DecoderGroup::DecoderGroup()
    : pipe_(Pipe::Use::childWrites) {}

void DecoderGroup::end() {
    if (ended_.exchange(true))
        return;
    // The read end polls readable (at end of file) for every request that waits on it.
    pipe_.closeWriteEnd();
    DecoderPool::wakeWaitingRequests();
}

DecoderGroup::Scope::Scope(DecoderGroup& group)
    : previous_(std::exchange(currentGroup, &group)) {}

DecoderGroup::Scope::~Scope() {
    currentGroup = previous_;
}

DecoderGroup* DecoderGroup::current() {
    return currentGroup;
}

} // namespace platform
