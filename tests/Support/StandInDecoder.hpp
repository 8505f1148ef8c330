#pragma once

#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

/// A stand-in for the decoder program, in Python, named by LUMORA_DECODER while it lives: it answers every request
/// with a picture of one colour (or with none), and notes the process id of each request it receives and of each
/// it answers. One that holds its answers waits for `release()` first (ten seconds at most); one that crashes kills
/// itself with the signal instead of answering its request number `crashAt` (counted in each process from 1); one that
/// announces tells each request it receives down a pipe, for `waitForReceived`.
class StandInDecoder {
public:
    struct Settings {
        int width = 1;
        int height = 1;
        std::array<unsigned char, 3> rgb{255, 0, 255};
        bool answersPicture = true;
        bool holdsAnswers = false;
        int crashAt = 0;
        std::string signal = "SIGSEGV";
        bool announces = false;
    };

    explicit StandInDecoder(const Settings& settings);
    ~StandInDecoder();
    StandInDecoder(const StandInDecoder&) = delete;
    StandInDecoder& operator=(const StandInDecoder&) = delete;

    /// Blocks until an announcing stand-in has received `count` requests in all.
    void waitForReceived(int count);

    /// Lets a holding stand-in answer.
    void release() const;
    /// The process ids that received a request, one per request, in order.
    std::vector<int> received() const;
    /// The process ids that answered a request, one per answer, in order.
    std::vector<int> answered() const;

private:
    std::vector<int> noted(const char* word) const;

    TempDir folder_;
    std::optional<ScopedEnvironment> program_;
    int announcements_ = -1;
    int announced_ = 0;
};

} // namespace testsupport
