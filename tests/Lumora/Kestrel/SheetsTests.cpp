/*
 * Runs sheets, alerts and file panels as real Qt windows without a user. A test that expects an
 * answer queues it on ModalScript::current() first, then begins the sheet, then pumps events until
 * the completion callback has run. Queuing comes first because an alert begun with nothing queued
 * is reported as a failure. The callbacks write into locals captured by reference, often a
 * std::optional<int>, so that an answer of 0 differs from no answer. ModalSession tells which
 * sheet hangs on a window and whether a dialog still runs.
 */
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/FilePanel.hpp"
#include "Lumora/Kestrel/Views/StringsAlert.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <filesystem>
#include <optional>

namespace {

using testsupport::ModalScript;
using testsupport::pumpUntil;

// The process's working folder changed for one scope.
class ScopedWorkingFolder {
public:
    // The old folder is read before the change, so previous_ is what the destructor returns to.
    // The change holds for the whole process, so nested scopes must end in reverse order, as
    // locals do.
    explicit ScopedWorkingFolder(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ScopedWorkingFolder() { std::filesystem::current_path(previous_); }
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
};

// Serves as host and as sheet. With makesWindow false it has no window to give, which beginSheet
// must take without showing or answering anything.
class PlainWindowController : public WindowController {
public:
    explicit PlainWindowController(bool makesWindow = true)
        : makesWindow_(makesWindow) {}

protected:
    QWidget* makeWindow() override {
        if (!makesWindow_)
            return nullptr;
        auto* window = new QWidget;
        window->resize(480, 320);
        window->setWindowTitle("Host");
        return window;
    }

private:
    bool makesWindow_;
};

class NameViewController : public ViewController {
public:
    // Null until makeView has run, so use it only after view() has been asked for. The view owns
    // the line edit through its layout.
    QLineEdit* field = nullptr;

protected:
    QWidget* makeView() override {
        auto* view = new QWidget;
        auto* layout = new QVBoxLayout(view);
        layout->addWidget(new QLabel("Name"));
        field = new QLineEdit;
        layout->addWidget(field);
        return view;
    }
};

// Answers, once the sheet has ended, the code and whether the sheet window was already hidden then.
struct Answer {
    std::optional<int> code;
    bool sheetWasHidden = false;
};

TEST(Sheets, EveryFormAnswersOnALaterTurnAfterTheSheetIsHidden) {
    auto host = std::make_shared<PlainWindowController>();
    host->showWindow();

    // Window controller on window controller.
    auto sheet = std::make_shared<PlainWindowController>();
    Answer first;
    ModalScript::current().sheet(1);
    // Visibility is read inside the callback, since only there can it show that the window was
    // hidden before the answer and not just soon after.
    host->beginSheet(sheet, [&](int code) { first = {code, !sheet->window()->isVisible()}; });
    // No events have been pumped since beginSheet, so an answer already present here would mean
    // that the callback ran inside that call.
    EXPECT_TRUE(sheet->window()->isVisible());
    EXPECT_EQ(sheet->window()->windowModality(), Qt::WindowModal);
    EXPECT_EQ(ModalSession::attachedSheet(host->window()), sheet->window());
    EXPECT_FALSE(first.code) << "the answer never comes in the same turn";
    ASSERT_TRUE(pumpUntil([&] { return first.code.has_value(); }));
    EXPECT_EQ(first.code, 1);
    EXPECT_TRUE(first.sheetWasHidden);

    // View controller on window controller, cancelled by the user closing the sheet.
    auto view = std::make_shared<NameViewController>();
    std::optional<int> second;
    // The function runs on the sheet's window before the sheet ends. The text it types is read
    // again after the answer, which shows that the view outlives its sheet.
    ModalScript::current().sheet(0, [&](QWidget& window) {
        EXPECT_TRUE(window.isAncestorOf(view->view()));
        view->field->setText("typed");
    });
    host->beginSheet(view, [&](int code) { second = code; });
    ASSERT_TRUE(pumpUntil([&] { return second.has_value(); }));
    EXPECT_EQ(second, 0);
    EXPECT_EQ(view->field->text(), "typed");

    // Both forms on a view controller whose view sits in the host window.
    auto content = std::make_shared<NameViewController>();
    // A view controller finds its host through the window its view sits in, so the view goes into
    // the host window before beginSheet.
    auto* layout = new QVBoxLayout(host->window());
    layout->addWidget(content->view());
    std::vector<int> codes;
    // Queued answers are used in order: 1 ends the first sheet, 7 the second. The wait in between
    // keeps the second from beginning while the first is still up.
    ModalScript::current().sheet(1).sheet(7);
    content->beginSheet(std::make_shared<PlainWindowController>(), [&](int code) { codes.push_back(code); });
    ASSERT_TRUE(pumpUntil([&] { return codes.size() == 1; }));
    content->beginSheet(view, [&](int code) { codes.push_back(code); });
    ASSERT_TRUE(pumpUntil([&] { return codes.size() == 2; }));
    EXPECT_EQ(codes, (std::vector<int>{1, 7}));
    EXPECT_EQ(ModalScript::current().answered(), 4);
}

// Round two shows a window that was closed before, and each round calls showWindow twice. A close
// shortcut added anew at each call would be ambiguous to Qt, which then no longer triggers it.
TEST(WindowController, AWindowShownOnItsOwnClosesWithTheCloseKeyHoweverOftenShown) {
    auto host = std::make_shared<PlainWindowController>();
    for (int shown = 1; shown <= 2; ++shown) {
        host->showWindow();
        host->showWindow();
        QWidget* window = host->window();
        window->activateWindow();
        // Qt matches window shortcuts against the active window, so the key has to wait for the
        // activation.
        ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == window; }));
        QTest::keySequence(window, QKeySequence::Close);
        EXPECT_TRUE(pumpUntil([&] { return !window->isVisible(); })) << shown;
    }
}

// One flag serves four calls that must stay silent: a window and a view as sheets on a host whose
// window was deleted, a sheet that makes no window, and a view controller whose view is in no
// window.
TEST(Sheets, AReleasedHostOrAMissingSheetWindowShowsNothingAndNeverAnswers) {
    auto host = std::make_shared<PlainWindowController>();
    host->showWindow();
    delete host->window();
    EXPECT_EQ(host->window(), nullptr);
    bool called = false;
    auto sheet = std::make_shared<PlainWindowController>();
    host->beginSheet(sheet, [&](int) { called = true; });
    host->beginSheet(std::make_shared<NameViewController>(), [&](int) { called = true; });

    auto live = std::make_shared<PlainWindowController>();
    live->showWindow();
    live->beginSheet(std::make_shared<PlainWindowController>(false), [&](int) { called = true; });
    auto loose = std::make_shared<NameViewController>();
    loose->beginSheet(sheet, [&](int) { called = true; });

    // Silence can only be shown by waiting: pumpUntil gives false when the 200 ms pass without a
    // callback.
    EXPECT_FALSE(pumpUntil([&] { return called; }, std::chrono::milliseconds(200)));
    EXPECT_EQ(ModalSession::attachedSheet(live->window()), nullptr);
}

TEST(Sheets, AnUnscriptedAlertFailsTheTest) {
    auto host = std::make_shared<PlainWindowController>();
    host->showWindow();
    auto alert = Alert::make();
    alert->messageText = "Nobody expects this alert";
    // The macro catches only failures raised while its statement runs, so the alert must be
    // reported inside beginSheetModal itself and not when events are pumped later.
    EXPECT_NONFATAL_FAILURE(alert->beginSheetModal(host->window()), "unexpected alert");
    ASSERT_TRUE(pumpUntil([&] { return !ModalSession::isRunning(alert->dialog()); }));
}

TEST(Alerts, AnswerWithThePressedButtonAsSheetOrAppModal) {
    auto host = std::make_shared<PlainWindowController>();
    host->window()->setWindowTitle("Lumora");
    host->showWindow();
    auto alert = Alert::make();
    alert->alertStyle = Alert::Style::critical;
    alert->messageText = "The files could not be saved.";
    alert->informativeText = "2 files are locked: unlock them in the file manager and save again.";
    alert->addButton("Save Again");
    alert->addButton("Cancel");
    std::optional<int> response;
    // Two buttons let the script press 1001, which cannot be mistaken for 1000, the code of the
    // lone OK button below. The text has to be a part of the alert's message.
    ModalScript::current().alert(1001, "could not be saved");
    alert->beginSheetModal(host->window(), [&](int code) { response = code; });
    testsupport::Screenshot::write(*alert->dialog(), "foundation-alert-sheet");
    EXPECT_EQ(alert->dialog()->parentWidget(), host->window());
    ASSERT_TRUE(pumpUntil([&] { return response.has_value(); }));
    EXPECT_EQ(response, 1001);

    auto lonely = Alert::make();
    lonely->messageText = "Nothing to show";
    std::optional<int> modal;
    ModalScript::current().alert(1000);
    // Without a host the safe form falls back to an application-modal alert and still answers. No
    // button was added, so the alert supplies an OK with code 1000.
    lonely->safeBeginSheetModal(nullptr, [&](int code) { modal = code; });
    EXPECT_EQ(lonely->dialog()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(lonely->button(1000)->text(), "OK");
    ASSERT_TRUE(pumpUntil([&] { return modal.has_value(); }));
    EXPECT_EQ(modal, 1000);

    bool called = false;
    // The plain form has no such fallback: given no host, it never answers.
    Alert::make()->beginSheetModal(nullptr, [&](int) { called = true; });
    EXPECT_FALSE(pumpUntil([&] { return called; }, std::chrono::milliseconds(100)));
}

TEST(Alerts, TheWindowBelowGetsTheKeyboardBackWhereItWasAfterASheetOrAnAppModalAlert) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    // The second field takes the focus because a window that merely becomes active again could
    // pick its first field and pass by chance.
    second->setFocus();
    ASSERT_TRUE(pumpUntil([&] { return second->hasFocus(); }));
    // The cast gives both elements the type QWidget*, without which the list has no single type to
    // deduce. The null host is the application-modal case.
    for (QWidget* host : {&window, static_cast<QWidget*>(nullptr)}) {
        SCOPED_TRACE(host ? "sheet" : "app-modal");
        auto alert = Alert::make();
        alert->messageText = "The keywords could not be imported";
        std::optional<int> response;
        ModalScript::current().alert(1000);
        alert->safeBeginSheetModal(host, [&](int code) { response = code; });
        ASSERT_TRUE(pumpUntil([&] { return response.has_value(); }));
        EXPECT_EQ(QApplication::activeWindow(), &window) << "active again, with or without a window manager";
        EXPECT_EQ(QApplication::focusWidget(), second) << "not the first field of the window";
    }
}

TEST(Alerts, AWindowDestroyedWithItsAlertOpenLetsTheAlertGoUnanswered) {
    auto host = std::make_shared<PlainWindowController>();
    host->showWindow();
    bool called = false;
    std::weak_ptr<Alert> released;
    {
        auto alert = Alert::make();
        alert->messageText = "Still open";
        released = alert;
        ModalScript::current().alert(1000);
        alert->beginSheetModal(host->window(), [&](int) { called = true; });
    }
    // Only the session holds the alert now; the host's end deletes the alert's window first.
    delete host->window();
    // Expiry shows that the session let go of the alert although no button was pressed; only then
    // does the unset flag prove that no answer was given.
    EXPECT_TRUE(pumpUntil([&] { return released.expired(); }));
    EXPECT_FALSE(called);
}

TEST(Alerts, AStringsAlertListsItsTexts) {
    auto host = std::make_shared<PlainWindowController>();
    host->showWindow();
    auto alert = StringsAlert::make({"IMG_0001.JPG", "IMG_0002.JPG", "holiday/IMG_0417.HEIC"});
    alert->messageText = "3 files cannot be read.";
    alert->informativeText = "They are left out of the list.";
    ModalScript::current().alert(1000, "cannot be read");
    std::optional<int> response;
    alert->beginSheetModal(host->window(), [&](int code) { response = code; });
    testsupport::Screenshot::write(*alert->dialog(), "foundation-strings-alert");
    ASSERT_TRUE(pumpUntil([&] { return response.has_value(); }));
}

TEST(FilePanels, ChooseFilesToOpenAndAFileToSaveOrCancel) {
    testsupport::TempDir folder;
    const auto first = folder.write("first.jpg", "x");
    const auto second = folder.write("second.jpg", "y");
    auto host = std::make_shared<PlainWindowController>();
    host->showWindow();

    auto open = FilePanel::openPanel();
    open->allowsMultipleSelection = true;
    open->directoryURL = folder.path();
    open->setAccessoryView(new QCheckBox("Open the files inside folders"));
    std::optional<int> opened;
    ModalScript::current().openPanel({first, second});
    open->beginSheetModal(host->window(), [&](int code) { opened = code; });
    open->dialog()->resize(720, 480);
    testsupport::Screenshot::write(*open->dialog(), "foundation-open-panel");
    ASSERT_TRUE(pumpUntil([&] { return opened.has_value(); }));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(open->urls(), (std::vector<std::filesystem::path>{first, second}));

    auto save = FilePanel::savePanel();
    save->nameFieldStringValue = "export.csv";
    save->allowedFileTypes = {"csv"};
    std::optional<int> saved;
    // No export.csv has been written to this folder, so no question about replacing comes up and
    // no alert is queued.
    ModalScript::current().savePanel(folder / "export.csv");
    // Unlike an alert's beginSheetModal, a panel's still runs and answers when there is no host.
    save->beginSheetModal(nullptr, [&](int code) { saved = code; });
    ASSERT_TRUE(pumpUntil([&] { return saved.has_value(); }));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(save->url(), folder / "export.csv");

    std::optional<int> cancelled;
    ModalScript::current().cancelPanel();
    // The same panel runs a second time. After a cancel the two urls of the first run must be
    // gone, so a caller cannot take them for a new choice.
    open->beginSheetModal(host->window(), [&](int code) { cancelled = code; });
    ASSERT_TRUE(pumpUntil([&] { return cancelled.has_value(); }));
    EXPECT_EQ(cancelled, 0);
    EXPECT_TRUE(open->urls().empty());
}

TEST(FilePanels, ASavePanelAsksInAnAlertOfItsOwnBeforeReplacingAFile) {
    testsupport::TempDir folder;
    const auto existing = folder.write("export.csv", "old");
    auto host = std::make_shared<PlainWindowController>();
    host->showWindow();
    auto save = FilePanel::savePanel();
    save->allowedFileTypes = {"csv"};
    std::optional<int> saved;

    // Cancel: the panel stays open with its choice, answering nothing.
    ModalScript::current().savePanel(existing).alert(
        1000, "“export.csv” already exists. Do you want to replace it?", [](QWidget& alert) {
            alert.resize(alert.sizeHint());
            testsupport::Screenshot::write(alert, "foundation-save-panel-replace-alert");
        });
    save->beginSheetModal(host->window(), [&](int code) { saved = code; });
    // No answer will come, so the wait is for the script to run out, once both the choice and the
    // alert's 1000 are used. The extra pump gives a late answer the chance to show before saved is
    // checked.
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    testsupport::pumpEvents();
    EXPECT_FALSE(saved.has_value());
    ASSERT_TRUE(ModalSession::isRunning(save->dialog()));
    EXPECT_TRUE(save->dialog()->isVisible());
    EXPECT_EQ(ModalSession::attachedSheet(save->dialog()), nullptr) << "the alert is gone";

    // Replace: the panel answers the existing file; a new name is taken without a question.
    ModalScript::current().alert(1001, "already exists");
    // QFileDialog makes accept() protected while QDialog has it public, so the cast opens access;
    // the call is virtual and still runs the panel's own version.
    static_cast<QDialog*>(save->dialog())->accept();
    ASSERT_TRUE(pumpUntil([&] { return saved.has_value(); }));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(save->url(), existing);
    EXPECT_EQ(testsupport::readFile(existing), "old") << "the panel only chooses";

    // Without the reset, saved would still hold 1 and the next wait would end at once.
    saved.reset();
    // Only the choice is queued: a question about the new name would be an unscripted alert and
    // fail the test.
    ModalScript::current().savePanel(folder / "new.csv");
    save->beginSheetModal(host->window(), [&](int code) { saved = code; });
    ASSERT_TRUE(pumpUntil([&] { return saved.has_value(); }));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(save->url(), folder / "new.csv");
}

TEST(FilePanels, APanelForFilesAndFoldersTakesAChosenFolderAsItIs) {
    testsupport::TempDir folder;
    const auto inside = folder / "Trip";
    std::filesystem::create_directory(inside);
    // A picture matching the filter lies inside, so a panel that took the folder's content would
    // answer Trip/photo.jpg and not Trip.
    folder.write("Trip/photo.jpg", "x");
    auto host = std::make_shared<PlainWindowController>();
    host->showWindow();
    auto open = FilePanel::openPanel();
    open->allowsMultipleSelection = true;
    open->canChooseDirectories = true;
    open->allowedFileTypes = {"jpg", "JPG"};
    open->allowedFileTypesName = "Pictures";
    std::optional<int> opened;
    ModalScript::current().openPanel({inside});
    open->beginSheetModal(host->window(), [&](int code) { opened = code; });
    EXPECT_EQ(open->dialog()->nameFilters(), QStringList{"Pictures (*.jpg *.JPG)"});
    ASSERT_TRUE(pumpUntil([&] { return opened.has_value(); }));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(open->urls(), std::vector<std::filesystem::path>{inside}) << "the folder, not its content";
}

// A panel given no folder, or one that is gone, opens in the folder the last confirmed panel showed, else in the
// pictures folder, else in the home folder: never in the working folder the program was started from.
TEST(FilePanels, APanelGivenNoFolderOpensWhereThePicturesAreNotInTheWorkingFolder) {
    // Home and configuration are led into a temporary folder, so the user's own folders and
    // settings cannot decide where a panel opens.
    testsupport::TempDir home;
    const testsupport::ScopedEnvironment homeVariable("HOME", home.path().c_str());
    const testsupport::ScopedEnvironment configVariable("XDG_CONFIG_HOME", (home / "config").c_str());
    testsupport::TempDir checkout;
    // Declared after checkout and so destroyed first: the process has left the folder before the
    // destructor of checkout runs.
    const ScopedWorkingFolder working(checkout.path());
    auto host = std::make_shared<PlainWindowController>();
    host->showWindow();
    // Opens a panel, notes the folder it shows and ends it with no file chosen. An empty path
    // stands for no folder given.
    const auto shownFolder = [&](const std::filesystem::path& given) {
        auto panel = FilePanel::openPanel();
        panel->directoryURL = given;
        std::filesystem::path shown;
        // Choosing nothing must not count as a confirmed panel: otherwise Other, shown below,
        // would be remembered and the next panel would open there and not in Pictures.
        ModalScript::current().openPanel({}, [&](QWidget& dialog) {
            if (const auto* panelDialog = qobject_cast<QFileDialog*>(&dialog))
                shown = panelDialog->directory().absolutePath().toStdString();
        });
        std::optional<int> answer;
        panel->beginSheetModal(host->window(), [&](int code) { answer = code; });
        EXPECT_TRUE(pumpUntil([&] { return answer.has_value(); }));
        return shown;
    };

    // Choosing Trip/photo.jpg makes Trip the remembered folder.
    const auto trip = home.write("Trip/photo.jpg", "x");
    auto chosen = FilePanel::openPanel();
    ModalScript::current().openPanel({trip});
    std::optional<int> answer;
    chosen->beginSheetModal(host->window(), [&](int code) { answer = code; });
    ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(shownFolder({}), home / "Trip") << "where the last file was chosen";
    std::filesystem::create_directories(home / "Other");
    EXPECT_EQ(shownFolder(home / "Other"), home / "Other") << "the folder given";

    // Trip is gone, so the next panel falls through to Pictures; once Pictures is deleted too,
    // only home is left.
    std::filesystem::remove_all(home / "Trip");
    std::filesystem::create_directories(home / "Pictures");
    EXPECT_EQ(shownFolder({}), home / "Pictures");
    EXPECT_EQ(shownFolder(home / "Gone"), home / "Pictures") << "a folder given that is gone";
    std::filesystem::remove_all(home / "Pictures");
    EXPECT_EQ(shownFolder({}), home.path());
    EXPECT_EQ(FilePanel::defaultDirectoryURL(), home.path());
}

} // namespace
