#include "Lumora/FileBrowser/FilePreviewer.hpp"
#include "Lumora/Kestrel/Core/QtClipboardPasteboard.hpp"
#include "Lumora/Kestrel/Core/QtMainQueueBackend.hpp"
#include "Lumora/Shared/MainBundle.hpp"
#include "Lumora/Shared/ProgramEnd.hpp"
#include "Vellum/PhotoEditingViewController.hpp"
#include "Vellum/PhotoEditingWindowController.hpp"
#include "Vellum/VellumBundle.hpp"

#include "Platform/BundleInfo.hpp"
#include "Platform/MainQueue.hpp"
#include "Platform/Pasteboard.hpp"

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int usageStatus = 2;

int usage() {
    std::fputs("usage: vellum FILE\nShows the metadata, the place and the picture of one file, without changing it.\n",
               stderr);
    return usageStatus;
}

// The one file named, once "--" or any option is set aside; none for no file or more than one.
std::optional<std::filesystem::path> fileArgument(int argc, char** argv) {
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.size() > 1 && argument.front() == '-')
            continue;
        files.push_back(argument);
    }
    if (files.size() != 1)
        return std::nullopt;
    return std::filesystem::absolute(files.front()).lexically_normal();
}

} // namespace

int main(int argc, char** argv) {
    // Checked before the display is opened: a wrong call needs none.
    if (!fileArgument(argc, argv))
        return usage();
    QApplication application(argc, argv);
    // Qt took the locale from the environment; C-library number conversions keep the point of "2.50".
    std::setlocale(LC_NUMERIC, "C");
    // QApplication has taken its own options out of argv.
    const auto file = fileArgument(argc, argv);
    if (!file)
        return usage();

    platform::MainQueue::installBackend(std::make_shared<QtMainQueueBackend>(&application));
    platform::Pasteboard::installGeneral(std::make_shared<QtClipboardPasteboard>());
    installVellumBundle();
    installMainBundleInViews();
    const auto info = platform::BundleInfo::main();
    if (const auto name = info.find("CFBundleName"); name != info.end() && !name->second.empty())
        QGuiApplication::setApplicationDisplayName(QString::fromStdString(name->second));
    FilePreviewer::raiseAllocationLimit();

    auto window = std::make_shared<PhotoEditingWindowController>(*file);
    window->didFinish = [] { QCoreApplication::quit(); };
    PhotoEditingViewController::loadTagSets([] { QCoreApplication::quit(); }, [window] { window->open(); });
    const int status = application.exec();
    window.reset();
    return ProgramEnd::finish(status);
}
