#pragma once

#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QMenu;

/// The parts the store manager windows (presets, keywords) share: the placeholder over their empty outline, their
/// toolbar's copy of the application's help menu, their file panels and failure alerts, and the lookup of a
/// window's controller.
class ManagerWindows {
public:
    ManagerWindows() = delete;

    /// A bold title over a wrapped message, centred, letting clicks through to the view below.
    static QWidget* makePlaceholderView(const char* objectName, const char* titleKey, const char* messageKey);
    /// A copy of the main menu's help menu; none without a main menu or help menu.
    static QMenu* applicationHelpMenu();
    /// An alert sheet on the window: the message, the informative text made of the description, one button.
    static void showFailure(QWidget* window, const char* messageKey, const char* informativeKey, const char* buttonKey,
                            const std::string& description);
    /// An alert sheet on the window with these texts and one button.
    static void showFailure(QWidget* window, std::string messageText, std::string informativeText,
                            const std::string& buttonTitle);

    /// An open panel for one file of the type as a sheet of the window; `chosen` gets it after OK.
    static void chooseFileToOpen(QWidget* window, const std::string& fileType,
                                 std::function<void(const std::filesystem::path&)> chosen);
    /// A save panel proposing the name, for the type, as a sheet of the window; `chosen` gets the file after OK.
    static void chooseFileToSave(QWidget* window, const std::string& name, const std::string& fileType,
                                 std::function<void(const std::filesystem::path&)> chosen);

    /// The controllers of the windows of one kind, each found by its window while both live.
    template <class Controller> class Index {
    public:
        static void add(QWidget* window, const std::shared_ptr<Controller>& controller) {
            controllers()[window] = controller;
            QObject::connect(window, &QObject::destroyed, [window] { controllers().erase(window); });
        }
        static std::shared_ptr<Controller> find(const QWidget* window) {
            const auto found = controllers().find(window);
            return found == controllers().end() ? nullptr : found->second.lock();
        }

    private:
        static std::map<const QWidget*, std::weak_ptr<Controller>>& controllers() {
            static std::map<const QWidget*, std::weak_ptr<Controller>> made;
            return made;
        }
    };
};
