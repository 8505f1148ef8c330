/*
 * Supports the import and export suites: reads stored tags with exiftool, replaces the folder
 * access test and the beep while an object lives, and works the scripted sheets and panels.
 */
#include "ImportExportFixtures.hpp"

#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Support/Command.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QFileDialog>
#include <QMainWindow>
#include <QPushButton>

namespace importexporttest {

std::string storedTag(const std::filesystem::path& file, const std::string& tag) {
    // With -G1 the keys carry the specific group, so `tag` must be written that way to be found,
    // as in XMP-dc:Title. The value must be a JSON string; a number would throw.
    const auto json = nlohmann::json::parse(testsupport::exiftool({"-j", "-G1", "-" + tag, file.string()}));
    const auto& tags = json.at(0);
    return tags.contains(tag) ? tags[tag].get<std::string>() : std::string();
}

FolderAccessAnswer::FolderAccessAnswer(bool writable)
    : previous_(FolderAccess::setTest([this, writable](const std::filesystem::path& folder) {
        asked.push_back(folder);
        return writable;
    })) {}

FolderAccessAnswer::~FolderAccessAnswer() {
    FolderAccess::setTest(std::move(previous_));
}

BeepCounter::BeepCounter()
    : previous_(SystemBeep::setSound([this] { ++beeps; })) {}

BeepCounter::~BeepCounter() {
    SystemBeep::setSound(std::move(previous_));
}

bool answerAll(EditorWindowController& window) {
    const QWidget* host = window.mainWindow();
    const auto settled = [host] {
        return testsupport::ModalScript::current().remaining() == 0 && !ModalSession::attachedSheet(host);
    };
    // An answer's completion may show the next sheet: the answers are settled once a turn shows none.
    do {
        // False means the time ran out with answers left or a sheet still attached.
        if (!testsupport::pumpUntil(settled))
            return false;
        testsupport::pumpEvents();
    } while (!settled());
    return true;
}

std::filesystem::path panelDirectory(QWidget& panel) {
    auto* dialog = qobject_cast<QFileDialog*>(&panel);
    if (!dialog) {
        ADD_FAILURE() << "no file panel";
        return {};
    }
    // `encodeName` gives the bytes the file system uses, so names beyond ASCII survive.
    return QFile::encodeName(dialog->directory().absolutePath()).toStdString();
}

std::string panelPrompt(QWidget& panel) {
    auto* dialog = qobject_cast<QFileDialog*>(&panel);
    return dialog ? dialog->labelText(QFileDialog::Accept).toStdString() : std::string();
}

bool clickApply(QWidget& sheet) {
    for (auto* button : sheet.findChildren<QPushButton*>())
        if (button->isDefault()) {
            // Read before the click, which may close the sheet. Clicking a disabled button does
            // nothing.
            const bool enabled = button->isEnabled();
            button->click();
            return enabled;
        }
    ADD_FAILURE() << "the sheet has no default button";
    return false;
}

} // namespace importexporttest
