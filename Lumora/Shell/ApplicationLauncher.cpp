/*
 * Starts the program, unless a running instance takes over the request, and leads the delegate
 * through its two launch steps. ApplicationMain first offers the documents and the photo library
 * folder to the instance channel; if the program goes on by itself, it calls launch and then
 * openFiles. Documents that come in during launch gather in waiting_ and reach the delegate in one
 * call. The launch callbacks hold a plain pointer to the launcher, which therefore has to outlive
 * them.
 */
#include "Lumora/Shell/ApplicationLauncher.hpp"

#include "Lumora/Kestrel/Core/QtClipboardPasteboard.hpp"
#include "Lumora/Kestrel/Core/QtMainQueueBackend.hpp"
#include "Lumora/Shared/MainBundle.hpp"
#include "Lumora/Shared/PhotoLibraryFolder.hpp"
#include "Lumora/Shared/ProgramEnd.hpp"
#include "Lumora/Shell/InstanceChannel.hpp"
#include "Platform/BundleInfo.hpp"
#include "Platform/MainQueue.hpp"
#include "Platform/UserDefaults.hpp"

#include <QApplication>

#include <clocale>
#include <cstdio>

namespace {

// The bundle's information, and its name as the name windows show when they show no title of their own.
void installMainBundle() {
    const auto info = platform::BundleInfo::read(mainBundleFolder());
    platform::BundleInfo::setMain(info);
    if (const auto identifier = platform::BundleInfo::mainBundleIdentifier())
        platform::UserDefaults::setStandardSuiteName(*identifier);
    if (const auto name = info.find("CFBundleName"); name != info.end() && !name->second.empty())
        QGuiApplication::setApplicationDisplayName(QString::fromStdString(name->second));
}

} // namespace

ApplicationLauncher::ApplicationLauncher(std::shared_ptr<ApplicationDelegate> delegate)
    : delegate_(std::move(delegate)) {}

void ApplicationLauncher::launch() {
    platform::MainQueue::installBackend(std::make_shared<QtMainQueueBackend>(QCoreApplication::instance()));
    platform::Pasteboard::installGeneral(std::make_shared<QtClipboardPasteboard>());
    installMainBundle();
    delegate_->applicationWillFinishLaunching([this] {
        platform::MainQueue::async([this] {
            delegate_->applicationDidFinishLaunching();
            // Set after the did-finish step, so documents that arrive while that step runs wait as
            // well. The exchange empties waiting_ before the delegate sees the list, so no
            // document is delivered twice.
            finished_ = true;
            if (!waiting_.empty())
                delegate_->openFiles(std::exchange(waiting_, {}));
        });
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

void ApplicationLauncher::reopen() {
    if (finished_)
        delegate_->applicationShouldHandleReopen();
}

std::vector<std::filesystem::path> ApplicationLauncher::documentArguments(const std::vector<std::string>& arguments) {
    std::vector<std::filesystem::path> documents;
    bool optionsEnded = false;
    // Starts after the program's name. From "a.jpg --debug-log -- -b.jpg" it keeps a.jpg and
    // -b.jpg, because after "--" a leading dash no longer marks an option. A lone "-" counts as a
    // document.
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const auto& argument = arguments[index];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Tested before the general dash rule, which would drop the option but leave its folder to
        // be taken for a document.
        if (!optionsEnded && argument == PhotoLibraryFolder::option) {
            ++index;
            continue;
        }
        if (!optionsEnded && argument.size() > 1 && argument.front() == '-')
            continue;
        // Resolved against this process's working directory, because the paths may go to an
        // instance started elsewhere, where a relative name would mean another file.
        documents.push_back(std::filesystem::absolute(argument).lexically_normal());
    }
    return documents;
}

int ApplicationMain(int argc, char** argv, std::shared_ptr<ApplicationDelegate> delegate) {
    QApplication application(argc, argv);
    // Qt took the locale from the environment; C-library number conversions keep the point of "2.50".
    std::setlocale(LC_NUMERIC, "C");
    // QApplication has taken its own options out of argv; the bytes of file names stay as they are.
    const auto documents = ApplicationLauncher::documentArguments(std::vector<std::string>(argv, argv + argc));
    installMainBundle();

    ApplicationLauncher launcher(std::move(delegate));
    // Declared after the launcher and so destroyed before it, since the channel's handler refers
    // to the launcher.
    InstanceChannel channel(
        InstanceChannel::socketPath(platform::BundleInfo::mainBundleIdentifier().value_or("com.orvelle.lumora")));
    const InstanceChannel::Request request{documents,
                                           PhotoLibraryFolder::argument(std::vector<std::string>(argv, argv + argc))};
    switch (channel.start(request, [&launcher](const InstanceChannel::Request& handed) {
        if (handed.photoLibrary)
            PhotoLibraryFolder::use(*handed.photoLibrary);
        if (handed.documents.empty())
            launcher.reopen();
        else
            launcher.openFiles(handed.documents);
    })) {
    case InstanceChannel::Role::handedOver:
        return 0;
    case InstanceChannel::Role::unanswered:
        std::fputs("lumora: the running instance did not answer.\n", stderr);
        return 1;
    case InstanceChannel::Role::listening:
    case InstanceChannel::Role::alone:
        break;
    }

    launcher.launch();
    launcher.openFiles(documents);
    return ProgramEnd::finish(application.exec());
}
