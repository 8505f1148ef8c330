#include "Platform/OperationQueueEnd.hpp"

#include "Platform/MainQueue.hpp"

#include <cstdio>
#include <cstdlib>

namespace platform {

int endAllOperationQueues(int status, std::chrono::milliseconds bound, const std::function<void()>& runMainQueue) {
    const bool finished = finishAllOperationQueues(bound, runMainQueue);
    MainQueue::installBackend(nullptr);
    if (!finished) {
        std::fputs("Background work was still running at exit; it was left unfinished.\n", stderr);
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

} // namespace platform
