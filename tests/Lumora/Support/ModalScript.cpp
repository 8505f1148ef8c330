/*
 * Answers modal windows from a queue of scripted steps, so that tests need no user. The methods
 * that add steps return the script itself, which lets calls be chained in the order the windows
 * will come. When a window shows, handle() compares its kind with the front step, takes the step
 * off and posts the answer to the main queue. Windows that don't fit become test failures and are
 * ended, so the test doesn't hang on them.
 */
#include "Lumora/Support/ModalScript.hpp"

#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Platform/MainQueue.hpp"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace testsupport {

namespace {

const char* nameOf(ModalKind kind) {
    switch (kind) {
    case ModalKind::sheet:
        return "sheet";
    case ModalKind::alert:
        return "alert";
    case ModalKind::panel:
        return "panel";
    }
    return "?";
}

// Joins what the window shows into one string for searching and for failure messages: labels A and
// B with a detail text C give "A | B | C | ".
std::string textsOf(QWidget& window) {
    std::string texts;
    for (const auto* label : window.findChildren<QLabel*>())
        texts += label->text().toStdString() + " | ";
    for (const auto* detail : window.findChildren<QPlainTextEdit*>())
        texts += detail->toPlainText().toStdString() + " | ";
    return texts;
}

QFileDialog& fileDialog(QWidget& window) {
    auto* dialog = qobject_cast<QFileDialog*>(&window);
    if (!dialog)
        throw std::logic_error("the panel is no file dialog");
    return *dialog;
}

// Keeps only the file name, as the dialog is already set to the folder: /tmp/a b.jpg becomes "a
// b.jpg" with its quotes, which hold a name with spaces together.
QString quoted(const std::filesystem::path& path) {
    return '"' + QFile::decodeName(QByteArray(path.filename().c_str())) + '"';
}

} // namespace

// A window leaves the set when its session reports its end, with the sender of the notification as
// the key.
ModalScript::ModalScript()
    : endings_(platform::NotificationCenter::defaultCenter().subscribe(
          ModalSession::didEndModalNotification(), nullptr,
          [this](const platform::Notification& notification) { ending_.erase(notification.sender); })) {}

ModalScript& ModalScript::current() {
    static ModalScript script;
    return script;
}

ModalScript& ModalScript::add(ModalKind kind, std::string description, std::function<void(QWidget&)> answer) {
    steps_.push_back({kind, std::move(description), std::move(answer)});
    return *this;
}

ModalScript& ModalScript::sheet(int code, std::function<void(QWidget&)> before) {
    return add(ModalKind::sheet, "sheet answered " + std::to_string(code), [code, before](QWidget& window) {
        // The hook sees the window while it is still open, so a test can inspect or fill it before
        // the answer closes it.
        if (before)
            before(window);
        ModalSession::end(&window, code);
    });
}

ModalScript& ModalScript::alert(int response, std::string message, std::function<void(QWidget&)> before) {
    return add(ModalKind::alert, "alert answered " + std::to_string(response), [=](QWidget& window) {
        if (before)
            before(window);
        // An empty message skips this check. A wrong text is recorded as a failure, but the button
        // is still pressed, so the alert goes away.
        if (!message.empty()) {
            EXPECT_NE(textsOf(window).find(message), std::string::npos)
                << "the alert shows \"" << textsOf(window) << "\", not \"" << message << "\"";
        }
        // The button is found by the response stored on it and not by its title, so the wording or
        // language of the title plays no part.
        for (auto* button : window.findChildren<QPushButton*>())
            if (button->property(Alert::responseProperty).toInt() == response) {
                button->click();
                return;
            }
        ADD_FAILURE() << "the alert has no button answering " << response;
        // Without a matching button the session is ended with 0, or the alert would stay open and
        // block the test.
        ModalSession::end(&window, 0);
    });
}

ModalScript& ModalScript::openPanel(std::vector<std::filesystem::path> paths, std::function<void(QWidget&)> before) {
    return add(ModalKind::panel, "open panel", [paths, before](QWidget& window) {
        if (before)
            before(window);
        auto& dialog = fileDialog(window);
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        // No paths means that the user cancels the panel.
        if (paths.empty()) {
            dialog.reject();
            return;
        }
        if (dialog.fileMode() == QFileDialog::Directory) {
            // A folder panel chooses the folder it shows.
            dialog.setDirectory(QFile::decodeName(QByteArray(paths.front().c_str())));
            // QFileDialog makes accept() protected, while QDialog has it public. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog&>(dialog).accept();
            return;
        }
        // Several files are given by name alone, relative to the folder of the first, so all of
        // them must lie in that folder.
        dialog.setDirectory(QFile::decodeName(QByteArray(paths.front().parent_path().c_str())));
        QStringList names;
        for (const auto& path : paths)
            names << quoted(path);
        // One file is selected by its full path. Two become one string of quoted names with a
        // space between, like "a.jpg" "b.jpg".
        dialog.selectFile(paths.size() == 1 ? QFile::decodeName(QByteArray(paths.front().c_str())) : names.join(' '));
        static_cast<QDialog&>(dialog).accept();
    });
}

ModalScript& ModalScript::savePanel(std::filesystem::path path, std::function<void(QWidget&)> before) {
    return add(ModalKind::panel, "save panel", [path, before](QWidget& window) {
        if (before)
            before(window);
        auto& dialog = fileDialog(window);
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        dialog.setDirectory(QFile::decodeName(QByteArray(path.parent_path().c_str())));
        dialog.selectFile(QFile::decodeName(QByteArray(path.c_str())));
        static_cast<QDialog&>(dialog).accept();
    });
}

ModalScript& ModalScript::cancelPanel() {
    return add(ModalKind::panel, "panel cancelled", [](QWidget& window) { fileDialog(window).reject(); });
}

void ModalScript::reset() {
    steps_.clear();
    ending_.clear();
    answered_ = 0;
}

void ModalScript::handle(ModalKind kind, QWidget* window) {
    // A window the answers led to settles them: a panel may stay open after its question, as it should.
    ending_.clear();
    // A window of the wrong kind uses up no step: the expected one stays at the front for a later
    // window.
    if (steps_.empty() || steps_.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << nameOf(kind) << " \"" << textsOf(*window) << "\""
                      << (steps_.empty() ? std::string() : ", expected: " + steps_.front().description);
        platform::MainQueue::async([window = QPointer<QWidget>(window)] { ModalSession::end(window, 0); });
        return;
    }
    auto answer = std::move(steps_.front().answer);
    steps_.pop_front();
    // Counted when the step is taken, before its answer has run.
    ++answered_;
    // The set was cleared above, so it holds this window alone until its session ends or another
    // window shows.
    ending_.insert(window);
    // The answer runs in a later turn of the main queue, not inside this call. The QPointer turns
    // null if the window is deleted in between.
    platform::MainQueue::async([window = QPointer<QWidget>(window), answer = std::move(answer)] {
        // A window that is gone or whose session has already ended gets no answer, though its step
        // is used up.
        if (window && ModalSession::isRunning(window))
            answer(*window);
    });
}

} // namespace testsupport
