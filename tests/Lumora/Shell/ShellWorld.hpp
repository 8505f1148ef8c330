#pragma once

#include "Lumora/Shared/MainWindowHost.hpp"
#include "Lumora/Shell/AppController.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <QMainWindow>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace shelltest {

/// A main window that records what the application hands it.
class FakeHost : public MainWindowHost {
public:
    std::vector<std::filesystem::path> opened;
    bool unsaved = false;
    int finderRequests = 0;
    int photosRequests = 0;
    std::shared_ptr<Responder> target = std::make_shared<Responder>();

    void openFiles(const std::vector<std::filesystem::path>& urls) override {
        opened.insert(opened.end(), urls.begin(), urls.end());
    }
    bool hasUnsavedChanges() const override { return unsaved; }
    void openFilesFromFinder(QObject*) override { ++finderRequests; }
    void openFilesFromPhotos(QObject*) override { ++photosRequests; }
    std::shared_ptr<Responder> presetTarget() override { return target; }

protected:
    QWidget* makeWindow() override {
        auto* window = new QMainWindow;
        window->setWindowTitle("Main window");
        window->resize(480, 320);
        return window;
    }
};

/// A window controller for an auxiliary window.
class FakeWindow : public WindowController {
public:
    explicit FakeWindow(std::string title)
        : title_(std::move(title)) {}

protected:
    QWidget* makeWindow() override {
        auto* window = new QMainWindow;
        window->setWindowTitle(QString::fromStdString(title_));
        window->resize(320, 200);
        return window;
    }

private:
    std::string title_;
};

/// The world of one shell test: the application's data folder in a fresh folder, the main bundle's information,
/// empty stores, a fake main window, no auxiliary window and no menu
/// source registered, and the debugging log off. Undone at its end.
class ShellWorld {
public:
    ShellWorld();
    ~ShellWorld();
    ShellWorld(const ShellWorld&) = delete;
    ShellWorld& operator=(const ShellWorld&) = delete;

    /// The folder of $XDG_DATA_HOME.
    const testsupport::TempDir& data() const { return data_; }
    /// The application's data folder ($XDG_DATA_HOME/com.orvelle.lumora).
    std::filesystem::path applicationSupport() const;

    /// A controller whose quitting is recorded instead of ending the tests.
    std::shared_ptr<AppController> makeController(std::vector<std::string> arguments = {});
    /// Runs the will-finish step; gives whether it finished (pumping until it does, answers scripted before).
    bool willFinish(AppController& controller);
    /// Runs both launch steps.
    bool launch(AppController& controller);

    /// The fake main window made by the last controller, if any.
    std::shared_ptr<FakeHost> host() const { return host_.lock(); }
    /// That main window; throws when none was made.
    FakeHost& mainWindow() const;
    int terminations() const { return terminations_; }

private:
    testsupport::TempDir data_;
    testsupport::ScopedEnvironment xdgData_;
    std::weak_ptr<FakeHost> host_;
    int terminations_ = 0;
};

/// The stores of Corvane emptied, with nothing selected.
void emptyStores();

} // namespace shelltest
