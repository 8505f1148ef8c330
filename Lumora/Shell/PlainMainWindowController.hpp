#pragma once

#include "Lumora/Shell/MainWindowHost.hpp"

#include <QPointer>

class QListWidget;

/// The main window until the editor window takes its place: the application's menus and a toolbar with the tasks
/// popover over a list of the files and folders handed to it, which it opens no further.
class PlainMainWindowController : public MainWindowHost {
public:
    void openFiles(const std::vector<std::filesystem::path>& urls) override;
    bool hasUnsavedChanges() const override { return false; }
    void openFilesFromFinder(QObject* sender) override;
    void openFilesFromPhotos(QObject* sender) override;
    std::shared_ptr<Responder> presetTarget() override { return nullptr; }

    /// The files and folders handed to the window, in order.
    const std::vector<std::filesystem::path>& openedFiles() const { return opened_; }

protected:
    QWidget* makeWindow() override;

private:
    std::vector<std::filesystem::path> opened_;
    QPointer<QListWidget> list_;
};
