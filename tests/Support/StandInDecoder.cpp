#include "Support/StandInDecoder.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

StandInDecoder::StandInDecoder(const Settings& settings) {
    const auto quoted = [](const std::filesystem::path& path) { return "'" + path.string() + "'"; };
    std::ostringstream script;
    script << R"(#!/usr/bin/env python3
import os, struct, sys, time
log, release = )"
           << quoted(folder_ / "log") << ", " << quoted(folder_ / "release") << R"(
width, height, rgb = )"
           << settings.width << ", " << settings.height << ", bytes([" << int(settings.rgb[0]) << ", "
           << int(settings.rgb[1]) << ", " << int(settings.rgb[2]) << R"(])
picture, holds = )"
           << (settings.answersPicture ? "True" : "False") << ", " << (settings.holdsAnswers ? "True" : "False") << R"(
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
    const auto program = folder_.write("decoder.py", script.str());
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    program_.emplace("LUMORA_DECODER", program.c_str());
}

void StandInDecoder::release() const {
    folder_.write("release", "");
}

std::vector<int> StandInDecoder::received() const {
    return noted("received");
}

std::vector<int> StandInDecoder::answered() const {
    return noted("answered");
}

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
