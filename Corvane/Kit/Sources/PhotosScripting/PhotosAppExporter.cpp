#include "Corvane/Kit/Sources/PhotosScripting/PhotosAppExporter.hpp"

#include "Corvane/Kit/Sources/PhotosScripting/AppleScriptLiteral.hpp"

namespace {

void addLine(std::string& script, const std::string& text, std::size_t blanks) {
    script += text + std::string(blanks, ' ') + "\n";
}

} // namespace

std::string PhotosAppExporter::generateScript() const {
    std::string files;
    for (const auto& url : urls)
        files += (files.empty() ? "POSIX file " : ", POSIX file ") + appleScriptStringLiteral(url.string());
    std::string script;
    addLine(script, "tell application \"Photos\"", 13);
    addLine(script, "  activate", 30);
    addLine(script, "end tell", 32);
    addLine(script, "", 40);
    addLine(script, "delay " + std::to_string(delay), 21);
    addLine(script, "", 40);
    addLine(script, "tell application \"Photos\"", 13);
    addLine(script, "  set filenames to { " + files + " }", 3);
    addLine(script, "  import filenames", 22);
    addLine(script, "end tell", 32);
    return script;
}

platform::AppleScriptResult PhotosAppExporter::perform() const {
    return PhotosScriptRun::perform([this] { return generateScript(); });
}

void PhotosAppExporter::performInBackground(PhotosScriptRun::Completion completion) const {
    PhotosScriptRun::performInBackground([exporter = *this] { return exporter.perform(); }, std::move(completion));
}
