/*
 * Writes a Python program that plays the decoder, makes it executable and names it in the
 * environment for as long as the object lives. The test and the program talk through the object's
 * folder: the program appends to a log that received() and answered() read, release() creates a
 * file that a holding program polls for, and announcements come down a named pipe. For each
 * request the program notes its receipt, announces it, then crashes or waits, and notes the answer
 * just before sending it.
 */
#include "Support/StandInDecoder.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

namespace {

/// What the stand-in does with a request, after the settings its first lines give.
const char* const answering = R"(
served = 0
def note(word):
    with open(log, 'a') as file:
        file.write('%s %d\n' % (word, os.getpid()))
while True:
    head = sys.stdin.buffer.read(32)
    if len(head) < 32:
        sys.exit(0)
    path, data, texts = struct.unpack('=III', head[16:28])
    sys.stdin.buffer.read(path + data + texts)
    note('received')
    if announcer is not None:
        os.write(announcer, b'%d\n' % os.getpid())
    served += 1
    if served == crash_at:
        os.kill(os.getpid(), crash_signal)
    end = time.monotonic() + 10
    while holds and not os.path.exists(release) and time.monotonic() < end:
        time.sleep(0.02)
    note('answered')
    if picture:
        answer = b'LDP2' + struct.pack('=8i', 0, 0, 1, width, height, width * 3, width, height) + rgb * (width * height)
    else:
        answer = b'LDP2' + struct.pack('=8i', 1, 0, 0, 0, 0, 0, 0, 0)
    sys.stdout.buffer.write(answer)
    sys.stdout.buffer.flush()
)";

// Python spells its truth values with a capital, so the stream's own 1, 0 or true would not match
// the script's style of settings.
const char* truth(bool value) {
    return value ? "True" : "False";
}

} // namespace

// Turns the settings into Python assignments that must stand ahead of the shared text, which uses
// their names. The checks on the pipe are EXPECT because a fatal gtest check cannot be used in a
// constructor.
StandInDecoder::StandInDecoder(const Settings& settings) {
    std::ostringstream script;
    script << "#!/usr/bin/env python3\nimport os, signal, struct, sys, time\n";
    script << "log, release = '" << (folder_ / "log").string() << "', '" << (folder_ / "release").string() << "'\n";
    script << "width, height = " << settings.width << ", " << settings.height << "\n";
    // Without int() the stream would write each unsigned char as a raw character. The default
    // colour gives bytes([255, 0, 255]).
    script << "rgb = bytes([" << int(settings.rgb[0]) << ", " << int(settings.rgb[1]) << ", " << int(settings.rgb[2])
           << "])\n";
    script << "picture, holds = " << truth(settings.answersPicture) << ", " << truth(settings.holdsAnswers) << "\n";
    // The script counts a request before comparing, so the first one is 1 and a crashAt of 0 never
    // matches.
    script << "crash_at, crash_signal = " << settings.crashAt << ", signal." << settings.signal << "\n";
    if (settings.announces) {
        const auto pipe = folder_ / "announcements";
        EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        // Held open for reading and writing, so that neither end's opening waits and reads wait for lines.
        announcements_ = open(pipe.c_str(), O_RDWR | O_CLOEXEC);
        EXPECT_GE(announcements_, 0);
        script << "announcer = os.open('" << pipe.string() << "', os.O_WRONLY)\n";
    } else {
        script << "announcer = None\n";
    }
    script << answering;
    const auto program = folder_.write("decoder.py", script.str());
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    // Comes last, when the file is complete and executable. Members go in reverse order, so the
    // variable's guard ends before the folder is removed.
    program_.emplace("LUMORA_DECODER", program.c_str());
}

StandInDecoder::~StandInDecoder() {
    if (announcements_ >= 0)
        close(announcements_);
}

// The count runs over the object's whole life: after waiting for 1, waiting for 2 reads one more
// line. The receipt is logged before it is announced, so received() already shows it on return.
// There is no time limit, and as this end is also open for writing, a program that exits gives no
// end of file.
void StandInDecoder::waitForReceived(int count) {
    ASSERT_GE(announcements_, 0) << "the stand-in does not announce";
    while (announced_ < count) {
        char byte = 0;
        const ssize_t got = read(announcements_, &byte, 1);
        ASSERT_EQ(got, 1);
        if (byte == '\n')
            ++announced_;
    }
}

// Only the file's existence matters. It stays, so later requests are not held either.
void StandInDecoder::release() const {
    folder_.write("release", "");
}

std::vector<int> StandInDecoder::received() const {
    return noted("received");
}

std::vector<int> StandInDecoder::answered() const {
    return noted("answered");
}

// Each log line is a word and a process id, such as "received 4711". Before the first request
// there is no log, and the result is empty.
std::vector<int> StandInDecoder::noted(const char* word) const {
    std::ifstream log(folder_ / "log");
    std::vector<int> ids;
    std::string noted;
    int id = 0;
    while (log >> noted >> id)
        if (noted == word)
            ids.push_back(id);
    return ids;
}

} // namespace testsupport
