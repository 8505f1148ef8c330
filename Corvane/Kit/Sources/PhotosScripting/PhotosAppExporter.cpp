/*
 * Writes a two-part script, which brings Photos to the front, waits, then imports the listed
 * files, and hands it to PhotosScriptRun to run.
 */
#include "Corvane/Kit/Sources/PhotosScripting/PhotosAppExporter.hpp"

#include "Corvane/Kit/Sources/PhotosScripting/AppleScriptLiteral.hpp"

namespace {

void addPaddedLine(std::string& script, const std::string& text, std::size_t blanks) {
    script += text + std::string(blanks, ' ') + "\n";
}

} // namespace

std::string PhotosAppExporter::generateScript() const {
    std::string files;
    // An empty `files` marks the first entry, so /a.jpg and /b.jpg give `POSIX file "/a.jpg",
    // POSIX file "/b.jpg"`.
    for (const auto& url : urls)
        files += (files.empty() ? "POSIX file " : ", POSIX file ") + appleScriptStringLiteral(url.string());
    std::string script;
    addPaddedLine(script, "tell application \"Photos\"", 13);
    addPaddedLine(script, "  activate", 30);
    addPaddedLine(script, "end tell", 32);
    addPaddedLine(script, "", 40);
    addPaddedLine(script, "delay " + std::to_string(delay), 21);
    addPaddedLine(script, "", 40);
    addPaddedLine(script, "tell application \"Photos\"", 13);
    addPaddedLine(script, "  set filenames to { " + files + " }", 3);
    addPaddedLine(script, "  import filenames", 22);
    addPaddedLine(script, "end tell", 32);
    return script;
}

platform::AppleScriptResult PhotosAppExporter::perform() const {
    // The script is passed as a function, so it is built only once the permission has been asked.
    return PhotosScriptRun::perform([this] { return generateScript(); });
}

void PhotosAppExporter::performInBackground(PhotosScriptRun::Completion completion) const {
    // Captures a copy, so the caller's exporter may change or go away meanwhile.
    PhotosScriptRun::performInBackground([exporter = *this] { return exporter.perform(); }, std::move(completion));
}
