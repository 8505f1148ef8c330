#include "Platform/DecoderPool.hpp"

#include "Platform/ChildProcess.hpp"
#include "Platform/DecoderGroup.hpp"
#include "Platform/Pipe.hpp"
#include "Platform/ResourceBundle.hpp"
#include "Platform/SigpipeBlock.hpp"
#include "Platform/UsableProcessors.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <system_error>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {

namespace {

const int anchorInThisLibrary = 0;

std::atomic<std::chrono::milliseconds::rep> timeLimit{DecoderPool::defaultTimeLimit.count()};

using Clock = std::chrono::steady_clock;

/// Milliseconds left before `deadline` for poll, at least 0.
int millisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left, 0, 60000));
}

/// The host's environment, with OpenMP's threads (LibRaw's) told to sleep rather than spin while they wait: the
/// decoders run side by side, and each spinning team would burn a processor for nothing.
std::vector<std::string> environment() {
    std::vector<std::string> entries;
    bool waitPolicy = false;
    for (char** entry = environ; *entry; ++entry) {
        entries.emplace_back(*entry);
        waitPolicy = waitPolicy || entries.back().starts_with("OMP_WAIT_POLICY=");
    }
    if (!waitPolicy)
        entries.emplace_back("OMP_WAIT_POLICY=PASSIVE");
    return entries;
}

/// One decoder process and the two pipes to it.
class Server {
public:
    explicit Server(const std::filesystem::path& program)
        : program_(program)
        , input_(Pipe::Use::childReads)
        , output_(Pipe::Use::childWrites) {
        ChildProcess::Options options;
        options.executable = program;
        options.environment = environment();
        options.standardInput = input_.readEnd();
        options.standardOutput = output_.writeEnd();
        child_ = std::make_unique<ChildProcess>(options);
        input_.closeReadEnd();
        output_.closeWriteEnd();
        fcntl(input_.writeEnd(), F_SETFL, fcntl(input_.writeEnd(), F_GETFL) | O_NONBLOCK);
    }

    const std::filesystem::path& program() const { return program_; }
    int served() const { return served_; }

    /// Whether the process has gone (its end of the answers pipe is closed) while it waited.
    bool hasGone() const {
        pollfd polled{output_.readEnd(), POLLIN, 0};
        return poll(&polled, 1, 0) > 0 && (polled.revents & (POLLHUP | POLLERR | POLLIN));
    }

    /// The answer to one request, given up when `ending` (a DecoderGroup's descriptor, or -1) polls readable; the
    /// process is left ended and reaped when the result is a failure.
    DecoderPool::Result exchange(const std::string& request, Clock::time_point deadline, int ending) {
        ++served_;
        ending_ = ending;
        if (!send(request, deadline) || !receive(deadline))
            return {std::nullopt, ended()};
        auto answer = PictureAnswer::fromEncoded(answer_);
        answer_.clear();
        if (!answer) {
            kill(child_->pid(), SIGKILL);
            child_->wait();
            return {std::nullopt, DecoderPool::Failure::crashed};
        }
        return {std::move(answer), DecoderPool::Failure::none};
    }

private:
    /// Waits until the descriptor is ready for `events`; false, and `timedOut_` set, when the deadline passes first,
    /// or `givenUp_` when the request's group ends first.
    bool ready(int descriptor, short events, Clock::time_point deadline) {
        for (;;) {
            pollfd polled[2] = {{descriptor, events, 0}, {ending_, POLLIN, 0}};
            const int count = poll(polled, ending_ >= 0 ? 2 : 1, millisecondsUntil(deadline));
            if ((count < 0 && errno == EINTR) || (count == 0 && Clock::now() < deadline))
                continue;
            givenUp_ = count > 0 && polled[1].revents != 0;
            timedOut_ = count == 0;
            return count > 0 && !givenUp_;
        }
    }

    bool send(std::string_view bytes, Clock::time_point deadline) {
        SigpipeBlock sigpipe;
        while (!bytes.empty()) {
            if (!ready(input_.writeEnd(), POLLOUT, deadline))
                return false;
            const ssize_t written = write(input_.writeEnd(), bytes.data(), bytes.size());
            if (written > 0)
                bytes.remove_prefix(static_cast<std::size_t>(written));
            else if (written < 0 && errno != EAGAIN && errno != EINTR) {
                sigpipe.discardPending();
                return false;
            }
        }
        return true;
    }

    /// Reads one whole answer into `answer_`: its header, then as many pixels as the header says.
    bool receive(Clock::time_point deadline) {
        std::optional<std::size_t> wanted;
        for (;;) {
            if (!wanted && answer_.size() >= PictureAnswer::headerLength) {
                const auto pixels = PictureAnswer::pixelLength(answer_);
                if (!pixels)
                    return false;
                wanted = PictureAnswer::headerLength + *pixels;
            }
            if (wanted && answer_.size() >= *wanted)
                return answer_.size() == *wanted;
            if (!ready(output_.readEnd(), POLLIN, deadline))
                return false;
            bool atEnd = false;
            const std::size_t limit = wanted ? *wanted - answer_.size() : PictureAnswer::headerLength - answer_.size();
            const auto chunk = output_.readAvailable(
                atEnd, std::min<std::size_t>(std::max<std::size_t>(limit, 1), std::size_t{1} << 20));
            if (atEnd)
                return false;
            answer_.append(chunk);
        }
    }

    /// Ends the process and tells why the request failed.
    DecoderPool::Failure ended() {
        // One that spins, or that closed its answers but lives on, is of no more use either.
        kill(child_->pid(), SIGKILL);
        const ExitStatus status = child_->wait();
        if (givenUp_)
            return DecoderPool::Failure::ended;
        if (timedOut_ || status.signal == SIGXCPU)
            return DecoderPool::Failure::timedOut;
        return DecoderPool::Failure::crashed;
    }

    std::filesystem::path program_;
    Pipe input_;
    Pipe output_;
    std::unique_ptr<ChildProcess> child_;
    std::string answer_;
    int served_ = 0;
    int ending_ = -1;
    bool timedOut_ = false;
    bool givenUp_ = false;
};

/// The processes that wait for a request, and how many run.
class Pool {
public:
    static Pool& shared() {
        static Pool pool;
        return pool;
    }

    /// A process of `program` for one request of `group` (or none); none when the group ends while the request
    /// waits for one. Throws std::system_error when none can be started.
    std::unique_ptr<Server> take(const std::filesystem::path& program, const DecoderGroup* group) {
        std::vector<std::unique_ptr<Server>> gone;
        std::unique_lock lock(mutex_);
        for (;;) {
            if (group && group->hasEnded())
                return nullptr;
            // Those of another program (a test's stand-in) or that died while they waited are dropped.
            for (auto it = idle_.begin(); it != idle_.end();)
                if ((*it)->program() != program || (*it)->hasGone()) {
                    gone.push_back(std::move(*it));
                    it = idle_.erase(it);
                    --running_;
                } else {
                    ++it;
                }
            if (!idle_.empty()) {
                auto server = std::move(idle_.back());
                idle_.pop_back();
                return server;
            }
            if (running_ < DecoderPool::maxProcesses())
                break;
            available_.wait(lock);
        }
        ++running_;
        lock.unlock();
        gone.clear();
        try {
            return std::make_unique<Server>(program);
        } catch (...) {
            give(nullptr);
            throw;
        }
    }

    /// Takes the process back to wait for the next request, or lets it go when `server` is none.
    void give(std::unique_ptr<Server> server) {
        {
            const std::lock_guard lock(mutex_);
            if (server) {
                idle_.push_back(std::move(server));
            } else {
                --running_;
            }
        }
        available_.notify_one();
    }

    /// Wakes every request that waits for a process.
    void wakeAll() {
        // Taken and let go, so that a request that found its group going on is waiting already.
        { const std::lock_guard lock(mutex_); }
        available_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<std::unique_ptr<Server>> idle_;
    std::size_t running_ = 0;
};

} // namespace

DecoderPool::Result DecoderPool::decode(const PictureRequest& request) {
    const DecoderGroup* group = DecoderGroup::current();
    const std::string bytes = request.encoded();
    std::unique_ptr<Server> server;
    try {
        server = Pool::shared().take(program(), group);
    } catch (const std::system_error&) {
        // Not started (missing, no descriptors left): no picture.
        return {std::nullopt, Failure::notStarted};
    }
    if (!server)
        return {std::nullopt, Failure::ended};
    auto result = server->exchange(bytes, Clock::now() + std::chrono::milliseconds(timeLimit.load()),
                                   group ? group->endedDescriptor() : -1);
    const bool keep = result.failure == Failure::none && server->served() < requestsPerProcess;
    Pool::shared().give(keep ? std::move(server) : nullptr);
    return result;
}

std::filesystem::path DecoderPool::program() {
    if (const char* named = std::getenv("LUMORA_DECODER"); named && *named)
        return named;
    return ResourceBundle::folderOfLibrary(&anchorInThisLibrary).parent_path() / "bin" / "lumora-decoder";
}

std::filesystem::path DecoderPool::frameworkModule() {
    return ResourceBundle::folderOfLibrary(&anchorInThisLibrary).parent_path() / "lib" / "liblumora_decoder_module.so";
}

void DecoderPool::wakeWaitingRequests() {
    Pool::shared().wakeAll();
}

std::chrono::milliseconds DecoderPool::setTimeLimit(std::chrono::milliseconds limit) {
    return std::chrono::milliseconds(timeLimit.exchange(limit.count()));
}

std::size_t DecoderPool::maxProcesses() {
    return std::clamp<std::size_t>(usableProcessors() / 2, 2, 8);
}

} // namespace platform
