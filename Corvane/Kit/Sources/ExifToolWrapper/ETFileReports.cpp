#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReports.hpp"

namespace {

std::string toolPath(const std::filesystem::path& url) {
    return std::filesystem::absolute(url).lexically_normal().string();
}

std::string withoutLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

} // namespace

const ETFileReports::Source* ETFileReports::owner(const std::string& path, const std::vector<Source>& sources) const {
    for (const auto& source : sources) {
        const std::string sourcePath = toolPath(source.path);
        if (path == sourcePath || path == source.path.string())
            return &source;
        if (source.isFolder && path.size() > sourcePath.size() && path.compare(0, sourcePath.size(), sourcePath) == 0 &&
            path[sourcePath.size()] == '/')
            return &source;
    }
    return nullptr;
}

ETFileReports::ETFileReports(const ETOutput& output, const std::vector<Source>& sources, bool refusalsCount) {
    std::string unknown;
    for (const auto& log : output.processLogs) {
        if (refusalsCount) {
            if (const auto* refused = log.as<ETOutput::ProcessLog::NoChanges>()) {
                const auto* source = owner(withoutLineEnd(refused->for_), sources);
                if (source && !source->isFolder)
                    fileErrors_[source->url] += "Nothing changed in " + withoutLineEnd(refused->for_) + "\n";
                continue;
            }
            if (const auto* refused = log.as<ETOutput::ProcessLog::NothingToWrite>()) {
                const auto* source = owner(withoutLineEnd(refused->for_), sources);
                if (source && !source->isFolder)
                    fileErrors_[source->url] += "Error: Nothing to write - " + withoutLineEnd(refused->for_) + "\n";
                continue;
            }
        }
        const auto* line = log.as<ETOutput::ProcessLog::UnknownLog>();
        if (!line)
            continue;
        const std::string text = withoutLineEnd(line->for_);
        const size_t dash = text.rfind(" - ");
        const auto* source = dash == std::string::npos ? nullptr : owner(text.substr(dash + 3), sources);
        if (source)
            fileErrors_[source->url] += text + "\n";
        else
            unknown += line->for_;
    }
    if (unknown.find_first_not_of(" \t\n\r") != std::string::npos)
        jobErrors_ = unknown;
}
