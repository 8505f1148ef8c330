#include "ToolRequest.hpp"

#include "Measure.hpp"

#include "Tagwright/Kit/ExifTool/ETSettings.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

namespace {

const std::string jsonOption = "-json=";
// What the tool's stay-open mode adds after the last argument of a job.
const std::vector<std::string> closingLines{"-stay_open", "0", "-execute"};

std::string quoted(const std::filesystem::path& path) {
    std::string text = "'";
    for (const char c : path.string())
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A binaries folder like the real one whose interpreter first copies what it reads (the request) and, once the
/// tool has run, the JSON files the request imports, into the job's own numbered folder. The tool's standard input
/// stays open after the job, so the copying runs beside the tool and is stopped when the tool ends. A job that keeps
/// its tool reads the next job's from descriptor 3, the line naming that job's request file: the line is copied as
/// well, and the file once the tool has run.
void makeRecordingFolder(const std::filesystem::path& real, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder / "jobs");
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "perl")
            fs::create_symlink(fs::canonical(entry.path()), folder / entry.path().filename());
    const fs::path script = folder / "perl";
    const auto tee = quoted(programPath("tee"));
    const auto sed = quoted(programPath("sed"));
    const auto cp = quoted(programPath("cp"));
    std::ofstream out(script);
    out << "#!/bin/sh\n"
        << "job=" << quoted(folder / "jobs") << "/$$\n"
        << quoted(programPath("mkdir")) << " \"$job\"\n"
        << quoted(programPath("mkfifo")) << " \"$job/input\"\n"
        << "exec 5<&0\n"
        << tee << " \"$job/request\" <&5 >\"$job/input\" 3<&- &\n"
        << "copying=$!\n"
        << "if [ -e /dev/fd/3 ]; then\n"
        << "    " << quoted(programPath("mkfifo")) << " \"$job/next\"\n"
        << "    " << tee << " \"$job/handed\" <&3 >\"$job/next\" 5<&- &\n"
        << "    handing=$!\n"
        << "    " << quoted(fs::canonical(real / "perl")) << " \"$@\" <\"$job/input\" 3<\"$job/next\" 5<&-\n"
        << "else\n"
        << "    handing=\n"
        << "    " << quoted(fs::canonical(real / "perl")) << " \"$@\" <\"$job/input\" 5<&-\n"
        << "fi\n"
        << "status=$?\n"
        << "kill \"$copying\" $handing 2>/dev/null\n"
        << sed << " -n 's/^-json=//p' \"$job/request\" | while IFS= read -r file; do\n"
        << "    " << cp << " \"$file\" \"$job/$(" << quoted(programPath("basename")) << " \"$file\")\"\n"
        << "done\n"
        << "[ -s \"$job/handed\" ] && " << cp << " \"$(" << sed
        << " -n '/^-@$/{n;p;}' \"$job/handed\")\" \"$job/handed-request\"\n"
        << "exit $status\n";
    out.close();
    fs::permissions(script, fs::perms::owner_all);
}

std::vector<std::string> fileLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::istringstream text(readFile(path));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

/// The job's own lines of a request: without the lines by which a kept tool tells each command's status, nor what
/// follows the end of a job that keeps its tool ("-execute" and a number).
std::vector<std::string> jobLines(const std::vector<std::string>& lines) {
    std::vector<std::string> job;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        if (line == "-echo4" && i + 1 < lines.size() && lines[i + 1].rfind("{status ", 0) == 0) {
            ++i;
            continue;
        }
        if (line.size() > 8 && line.rfind("-execute", 0) == 0 &&
            line.find_first_not_of("0123456789", 8) == std::string::npos)
            break;
        job.push_back(line);
    }
    return job;
}

ToolRequest readRequest(const std::filesystem::path& job, std::vector<std::string> lines) {
    ToolRequest request;
    request.lines = jobLines(lines);
    if (request.lines.size() >= closingLines.size() &&
        std::equal(closingLines.begin(), closingLines.end(), request.lines.end() - 3))
        request.lines.resize(request.lines.size() - closingLines.size());
    for (const auto& line : request.lines)
        if (line.rfind(jsonOption, 0) == 0) {
            const std::filesystem::path imported = line.substr(jsonOption.size());
            request.imports.emplace_back(imported.string(), nlohmann::json::parse(readFile(job / imported.filename())));
        }
    return request;
}

/// The job's request, and the request of the job its kept tool ran next.
std::vector<ToolRequest> readJob(const std::filesystem::path& job) {
    std::vector<ToolRequest> requests{readRequest(job, fileLines(job / "request"))};
    if (std::filesystem::exists(job / "handed-request"))
        requests.push_back(readRequest(job, fileLines(job / "handed-request")));
    return requests;
}

} // namespace

std::vector<ToolRequest> ToolRequest::record(const std::filesystem::path& work, const std::function<void()>& block) {
    auto& settings = ETSettings::shared();
    const auto real = settings.binariesFolderURL();
    makeRecordingFolder(real, work);
    settings.setBinariesFolderURL(work);
    try {
        block();
    } catch (...) {
        settings.setBinariesFolderURL(real);
        throw;
    }
    settings.setBinariesFolderURL(real);
    std::vector<std::filesystem::path> jobs;
    for (const auto& entry : std::filesystem::directory_iterator(work / "jobs"))
        jobs.push_back(entry.path());
    // Process ids grow within one short run.
    std::sort(jobs.begin(), jobs.end(), [](const auto& a, const auto& b) {
        return std::stol(a.filename().string()) < std::stol(b.filename().string());
    });
    std::vector<ToolRequest> requests;
    for (const auto& job : jobs)
        for (auto& request : readJob(job))
            requests.push_back(std::move(request));
    return requests;
}

std::vector<std::string> ToolRequest::forFiles(const std::filesystem::path& file,
                                               const std::vector<std::filesystem::path>& files,
                                               const std::filesystem::path& json) const {
    std::vector<std::string> made;
    int named = 0;
    for (const auto& line : lines) {
        if (line == file.string()) {
            ++named;
            for (const auto& each : files)
                made.push_back(each.string());
        } else if (line.rfind(jsonOption, 0) == 0 && !json.empty())
            made.push_back(jsonOption + json.string());
        else
            made.push_back(line);
    }
    if (named != 1)
        throw std::runtime_error("the recorded request names " + file.string() + " " + std::to_string(named) +
                                 " times, not once");
    return made;
}

void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path);
    for (const auto& line : lines)
        out << line << '\n';
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace bench
