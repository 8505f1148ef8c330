#pragma once

#include "Lumora/Kestrel/Views/ModalSession.hpp"

#include <QFileDialog>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A panel to choose files to open or a file to save, shown as a sheet on a window (or modal to the application),
/// never blocking. It is Qt's own file dialog, not the desktop's, so that it can carry an accessory view and behave
/// alike everywhere. It answers 1 when the user chose, 0 when cancelled; `urls()` then holds the choice.
class FilePanel : public std::enable_shared_from_this<FilePanel> {
public:
    enum class Mode { open, save };

    static std::shared_ptr<FilePanel> openPanel() { return std::shared_ptr<FilePanel>(new FilePanel(Mode::open)); }
    static std::shared_ptr<FilePanel> savePanel() { return std::shared_ptr<FilePanel>(new FilePanel(Mode::save)); }
    ~FilePanel();
    FilePanel(const FilePanel&) = delete;
    FilePanel& operator=(const FilePanel&) = delete;

    Mode mode() const { return mode_; }

    bool canChooseFiles = true;
    bool canChooseDirectories = false;
    bool allowsMultipleSelection = false;
    /// Extensions without the dot ("jpg"); empty: any file.
    std::vector<std::string> allowedFileTypes;
    /// What the panel calls the allowed types ("Supported Files"); empty: it lists their patterns.
    std::string allowedFileTypesName;
    /// The folder the panel opens in; empty or gone: `defaultDirectoryURL()`.
    std::filesystem::path directoryURL;
    /// The proposed file name of a save panel.
    std::string nameFieldStringValue;
    std::string title;
    std::string message;
    /// The title of the confirming button.
    std::string prompt;

    /// A widget shown below the file list; the panel owns it.
    void setAccessoryView(QWidget* view);
    /// Whether the panel may confirm now (none: always): while it answers false, the confirming button is disabled
    /// and nothing confirms the panel (a double-clicked file included).
    std::function<bool()> canConfirm;
    /// Asks `canConfirm` again for the shown panel's confirming button, once its answer may have changed.
    void validateConfirmation();

    /// A sheet on `window`, or modal to the application without one.
    void beginSheetModal(QWidget* window, ModalSession::Completion completion);

    /// The chosen files or folders, absolute, after the panel answered 1.
    const std::vector<std::filesystem::path>& urls() const { return urls_; }
    std::optional<std::filesystem::path> url() const;

    /// The panel's window while it is shown (null before).
    QFileDialog* dialog() const { return dialog_.data(); }

    /// Where a panel given no folder opens: the folder the last confirmed panel showed, else the user's pictures
    /// folder, else the home folder, whichever exists first; never the program's working folder.
    static std::filesystem::path defaultDirectoryURL();

private:
    explicit FilePanel(Mode mode)
        : mode_(mode) {}
    QFileDialog* makeDialog();

    Mode mode_;
    QPointer<QWidget> accessory_;
    QPointer<QFileDialog> dialog_;
    std::vector<std::filesystem::path> urls_;
};
