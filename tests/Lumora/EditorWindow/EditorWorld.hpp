#pragma once

#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/FileBrowser/QuickLookWindowHost.hpp"
#include "Support/TempDir.hpp"

#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace editortest {

/// A Quick Look window that shows nothing but counts what it is asked.
class FakeQuickLook : public QuickLookWindowHost {
public:
    int shown = 0;

    bool isQuickLookEnabled() const override {
        const QWidget* shown = windowIfLoaded();
        return shown && shown->isVisible();
    }
    void showQuickLook() override {
        ++shown;
        showWindow();
    }
    void toggleQuicklook() override {
        if (isQuickLookEnabled())
            close();
        else
            showQuickLook();
    }

protected:
    QWidget* makeWindow() override {
        auto* window = new QWidget;
        window->resize(200, 150);
        return window;
    }
};

/// An editor window of the test's own, shown at 1100 by 700, with the sections and Quick Look window registered so
/// far (the built-in ones unless the test registered others); at its end the tasks are waited for and every
/// registration undone.
class EditorWorld {
public:
    EditorWorld();
    ~EditorWorld();
    EditorWorld(const EditorWorld&) = delete;
    EditorWorld& operator=(const EditorWorld&) = delete;

    const std::shared_ptr<EditorWindowController>& window() const { return window_; }
    MetadataFileList& files() const { return *window_->metadataFileList(); }
    const testsupport::TempDir& folder() const { return folder_; }

    /// Opens the paths through the window and waits until it lists `count` files and shows their section.
    bool openAndWait(const std::vector<std::filesystem::path>& paths, std::size_t count);
    /// Writes tiny JPEGs of these names into the folder (exiftool arguments set tags in each) and opens them.
    bool openJpegs(const std::vector<std::string>& names, const std::vector<std::string>& exiftoolArguments = {});
    /// Waits until the window shows the section.
    bool waitForSection(EditorContentSection section) const;
    /// The window's answer for an action.
    bool validates(const Selector& action) const;
    /// Makes a Quick Look window available to editor windows made from now on; gives it.
    static std::shared_ptr<FakeQuickLook> provideQuickLook();

private:
    testsupport::TempDir folder_;
    std::shared_ptr<EditorWindowController> window_;
};

/// The tasks of type `Task` added to the shared task manager while it lives.
template <class Task> class TaskSpy {
public:
    TaskSpy()
        : subscription_(platform::NotificationCenter::defaultCenter().subscribe(
              TaskManager::didAddTaskNotification(), nullptr, [this](const platform::Notification& note) {
                  if (auto task = std::dynamic_pointer_cast<Task>(TaskManager::task(note)))
                      tasks.push_back(std::move(task));
              })) {}
    std::vector<std::shared_ptr<Task>> tasks;

private:
    platform::NotificationCenter::Subscription subscription_;
};

/// Waits until the window's tag table has built the content of its latest request; gives whether it did.
bool waitForTable(const EditorWindowController& window);

/// The message the window's overlay shows; empty while it shows none.
std::string overlayText(EditorWindowController& window);

/// The texts of the toolbar's shown items in order: the label of a button, "|" for a flexible space, "[…]" for a
/// custom view (its identifier, or its class for none); hidden items are left out.
std::vector<std::string> toolbarItems(EditorWindowController& window);

} // namespace editortest
