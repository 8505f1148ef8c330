#pragma once

#include "Lumora/Kestrel/Core/FolderAccess.hpp"
#include "Lumora/Kestrel/Views/SystemBeep.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <filesystem>
#include <string>
#include <vector>

class EditorWindowController;
class QWidget;

namespace importexporttest {

/// The tags the suites import and export.
inline const TagName title("XMP", "Title");
inline const TagName city("IPTC", "City");

/// The value of one tag ("XMP:Title") in a file as the tool reads it now; empty when the file has none.
std::string storedTag(const std::filesystem::path& file, const std::string& tag);

/// While it lives, every folder is writable or none is, whatever the user running the tests may do; it records the
/// folders asked about.
class FolderAccessAnswer {
public:
    explicit FolderAccessAnswer(bool writable);
    ~FolderAccessAnswer();
    FolderAccessAnswer(const FolderAccessAnswer&) = delete;
    FolderAccessAnswer& operator=(const FolderAccessAnswer&) = delete;

    std::vector<std::filesystem::path> asked;

private:
    FolderAccess::Test previous_;
};

/// Counts the beeps while it lives, which no one hears.
class BeepCounter {
public:
    BeepCounter();
    ~BeepCounter();
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;

    int beeps = 0;

private:
    SystemBeep::Sound previous_;
};

/// Pumps until the scripted panels and sheets are all answered and none is shown on the window any more, and then
/// the work their answers queued (their completions, the tasks added there); gives whether all were answered.
bool answerAll(EditorWindowController& window);

/// The folder a file panel shows.
std::filesystem::path panelDirectory(QWidget& panel);
/// The title of the panel's confirming button.
std::string panelPrompt(QWidget& panel);

/// Clicks the default button of a picker sheet (its Apply), as the user does; gives whether it was enabled.
bool clickApply(QWidget& sheet);

} // namespace importexporttest
