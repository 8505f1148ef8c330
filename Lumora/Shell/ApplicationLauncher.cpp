#include "Lumora/Shell/ApplicationLauncher.hpp"

#include "Lumora/Kestrel/Core/QtClipboardPasteboard.hpp"
#include "Lumora/Kestrel/Core/QtMainQueueBackend.hpp"
#include "Lumora/Shell/MainBundle.hpp"
#include "Platform/BundleInfo.hpp"
#include "Platform/MainQueue.hpp"
#include "Platform/UserDefaults.hpp"

#include <QApplication>

ApplicationLauncher::ApplicationLauncher(std::shared_ptr<ApplicationDelegate> delegate)
    : delegate_(std::move(delegate)) {}

void ApplicationLauncher::launch() {
    platform::MainQueue::installBackend(std::make_shared<QtMainQueueBackend>(QCoreApplication::instance()));
    platform::Pasteboard::installGeneral(std::make_shared<QtClipboardPasteboard>());
    platform::BundleInfo::setMain(platform::BundleInfo::read(mainBundleFolder()));
    if (const auto identifier = platform::BundleInfo::mainBundleIdentifier())
        platform::UserDefaults::setStandardSuiteName(*identifier);
    delegate_->applicationWillFinishLaunching();
    platform::MainQueue::async([this] {
        delegate_->applicationDidFinishLaunching();
        finished_ = true;
        if (!waiting_.empty())
            delegate_->openFiles(std::exchange(waiting_, {}));
    });
}

void ApplicationLauncher::openFiles(const std::vector<std::filesystem::path>& files) {
    if (files.empty())
        return;
    if (finished_)
        delegate_->openFiles(files);
    else
        waiting_.insert(waiting_.end(), files.begin(), files.end());
}

std::vector<std::filesystem::path> ApplicationLauncher::documentArguments(const std::vector<std::string>& arguments) {
    std::vector<std::filesystem::path> documents;
    bool optionsEnded = false;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const auto& argument = arguments[index];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.size() > 1 && argument.front() == '-')
            continue;
        documents.push_back(std::filesystem::absolute(argument));
    }
    return documents;
}

int ApplicationMain(int argc, char** argv, std::shared_ptr<ApplicationDelegate> delegate) {
    QApplication application(argc, argv);
    ApplicationLauncher launcher(std::move(delegate));
    launcher.launch();
    // QApplication has taken its own options out of argv; the bytes of file names stay as they are.
    const std::vector<std::string> arguments(argv, argv + argc);
    launcher.openFiles(ApplicationLauncher::documentArguments(arguments));
    const int status = application.exec();
    platform::MainQueue::installBackend(nullptr);
    return status;
}
