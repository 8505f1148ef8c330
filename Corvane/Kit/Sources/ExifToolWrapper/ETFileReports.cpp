/*
 * Sorts the log of one finished tool run into errors per source and errors of the job as a whole.
 * The constructor does all the work in one pass, and the accessors only hand out its results.
 * Entries about nothing to write are matched by their path through owner(), free text by how it
 * ends through messageOwner(), and text that fits no source is gathered for the job.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReports.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETToolPath.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

const ETFileReports::Source* ETFileReports::owner(const std::string& path, const std::vector<Source>& sources) const {
    for (const auto& source : sources) {
        const std::string sourcePath = toolPath(source.path);
        if (path == sourcePath || path == source.path.string())
            return &source;
        // The slash required after the prefix keeps siblings out: with a folder "/a/b", the path
        // "/a/b/x.jpg" matches but "/a/bc.jpg" does not.
        if (source.isFolder && path.size() > sourcePath.size() && path.compare(0, sourcePath.size(), sourcePath) == 0 &&
            path[sourcePath.size()] == '/')
            return &source;
    }
    return nullptr;
}

const ETFileReports::Source* ETFileReports::messageOwner(const std::string& text,
                                                         const std::vector<Source>& sources) const {
    // The tool ends a file's message with " - " and the path it was given, or, when it cannot put its new copy in
    // the file's place, with " to " and the path; a path may hold either itself, so the batch's own paths are
    // matched, the longest first.
    const Source* found = nullptr;
    size_t longest = 0;
    for (const auto& source : sources) {
        for (const std::string& path : {toolPath(source.path), source.path.string()}) {
            for (const char* separator : {" - ", " to "}) {
                const std::string ending = separator + path;
                // With sources "/b.jpg" and "/x - /b.jpg", a text ending in " - /x - /b.jpg" ends
                // in both paths; the second wins with 11 characters against 6. Between equally
                // long paths the first match stays.
                if (path.size() > longest && text.size() > ending.size() && text.ends_with(ending)) {
                    found = &source;
                    longest = path.size();
                }
                if (!source.isFolder)
                    continue;
                // A message about a file below a folder goes on after the folder's path, so that
                // path and a slash are looked for anywhere in the text, not just at its end.
                const size_t at = text.rfind(ending + "/");
                if (at != std::string::npos && path.size() > longest) {
                    found = &source;
                    longest = path.size();
                }
            }
        }
    }
    return found;
}

ETFileReports::ETFileReports(const ETOutput& output, const std::vector<Source>& sources, bool refusalsCount) {
    std::string unknown;
    for (const auto& log : output.processLogs) {
        if (refusalsCount) {
            if (log.as<ETOutput::ProcessLog::NoChanges>())
                continue;
            if (const auto* refused = log.as<ETOutput::ProcessLog::NothingToWrite>()) {
                const auto* source = owner(withoutLineEnd(refused->for_), sources);
                if (source && !source->isFolder)
                    fileErrors_[source->url] += "Error: Nothing to write - " + withoutLineEnd(refused->for_) + "\n";
                // An entry about a folder's file or an unknown path is dropped here and does not
                // become an error of the job.
                continue;
            }
        }
        const auto* line = log.as<ETOutput::ProcessLog::UnknownLog>();
        if (!line)
            continue;
        const std::string text = withoutLineEnd(line->for_);
        if (const auto* source = messageOwner(text, sources))
            fileErrors_[source->url] += text + "\n";
        else
            unknown += line->for_;
    }
    if (unknown.find_first_not_of(" \t\n\r") != std::string::npos)
        jobErrors_ = unknown;
}
