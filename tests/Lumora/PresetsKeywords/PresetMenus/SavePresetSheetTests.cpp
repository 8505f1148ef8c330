/*
 * Plays the user on the save-preset sheet and checks what its presenter gets back. A helper queues
 * a scripted action, begins a fresh sheet on a host and pumps the event loop until the completion
 * has run, so a case is just an action and the answer it should give. A second test looks at when
 * the completion arrives. The last one uses the controller with no host, where its actions have
 * nothing to end and its validation and touch bar can be read directly.
 */
#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"
#include "Lumora/PresetsKeywords/SavePresetWindowController.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/Support/SheetHost.hpp"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::ModalScript;

/// What a presenter reads back: the response, and the two texts on 1.
struct Answer {
    // Empty until the completion has run, so an answer that never came differs from a cancel,
    // which gives 0.
    std::optional<int> code;
    // Both texts are filled only for code 1; after a cancel they stay empty even if the fields
    // held text.
    std::string name;
    std::string detail;
    bool operator==(const Answer&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, where an
// Answer would otherwise appear as raw bytes. A saved Beach prints as 1 "Beach" "".
void PrintTo(const Answer& answer, std::ostream* out) {
    *out << (answer.code ? std::to_string(*answer.code) : "none") << " \"" << answer.name << "\" \"" << answer.detail
         << "\"";
}

/// Shows a new sheet on a host; `user` works it once it is shown.
Answer present(const std::function<void(SavePresetWindowController&)>& user) {
    auto host = testsupport::SheetHost::make();
    auto sheet = std::make_shared<SavePresetWindowController>();
    // Queued before the sheet begins, so the step is ready when the sheet shows. The lambda holds
    // the sheet and its own copy of `user`.
    ModalScript::current().sheet(0, [sheet, user](QWidget&) { user(*sheet); });
    Answer answer;
    // The texts are read inside the completion, from a sheet this lambda keeps alive.
    host->beginSheet(sheet, [&answer, sheet](int code) {
        answer.code = code;
        if (code == 1) {
            answer.name = sheet->name();
            answer.detail = sheet->detail();
        }
    });
    // The loop has to turn for the completion to arrive. This is EXPECT because ASSERT returns
    // void and cannot be used in a function that returns a value.
    EXPECT_TRUE(testsupport::pumpUntil([&] { return answer.code.has_value(); })) << "the sheet never ended";
    return answer;
}

TEST(SavePresetSheet, SaveGivesTheTextsAsTypedAndCancelGivesNothing) {
    struct Case {
        const char* what;
        std::function<void(SavePresetWindowController&)> user;
        Answer expected;
    };
    const std::vector<Case> cases{
        {"Save while the name is still being typed",
         [](SavePresetWindowController& sheet) {
             // The trailing space here and the two leading spaces in the name come back unchanged
             // in the expected answer: nothing is trimmed.
             QTest::keyClicks(sheet.detailTextField(), "From the car ");
             sheet.window()->activateWindow();
             sheet.nameTextField()->setFocus();
             // A widget has the focus only while its window is active, and activation may take
             // some turns of the loop, so it is awaited before typing.
             EXPECT_TRUE(testsupport::pumpUntil([&] { return sheet.nameTextField()->hasFocus(); }));
             QTest::keyClicks(sheet.nameTextField(), "  Road Trip");
             testsupport::Screenshot::write(*sheet.window(), "save-preset-sheet");
             // No step ends the name's editing before this click, and the typed text must still
             // arrive.
             QTest::mouseClick(sheet.confirmButton(), Qt::LeftButton);
         },
         {1, "  Road Trip", "From the car "}},
        {"Save with both fields empty", [](SavePresetWindowController& sheet) { sheet.saveSheet(); }, {1, "", ""}},
        {"Return saves",
         [](SavePresetWindowController& sheet) {
             QTest::keyClicks(sheet.nameTextField(), "Beach");
             QTest::keyClick(sheet.nameTextField(), Qt::Key_Return);
         },
         {1, "Beach", ""}},
        {"Cancel after typing",
         [](SavePresetWindowController& sheet) {
             QTest::keyClicks(sheet.nameTextField(), "Beach");
             QTest::mouseClick(sheet.cancelButton(), Qt::LeftButton);
         },
         {0, "", ""}},
        {"Escape cancels",
         [](SavePresetWindowController& sheet) { QTest::keyClick(sheet.window(), Qt::Key_Escape); },
         {0, "", ""}},
    };
    for (const auto& c : cases) {
        // A mismatch is reported at the same line for each case, so the trace names the one that
        // failed.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(present(c.user), c.expected);
    }
    // Three of the five cases above saved, yet the shared manager holds no group.
    EXPECT_TRUE(PresetManager::shared().groups().empty()) << "the sheet stores nothing";
}

// Ending has two stages: saveSheet hides the window at once, and the completion follows on a later
// turn, so the presenter is not called back while saveSheet is still on the stack.
TEST(SavePresetSheet, TheAnswerComesAfterTheCurrentTurnOfTheMainLoop) {
    auto host = testsupport::SheetHost::make();
    auto sheet = std::make_shared<SavePresetWindowController>();
    std::optional<int> code;
    ModalScript::current().sheet(0, [&](QWidget&) {
        sheet->saveSheet();
        EXPECT_FALSE(code) << "the completion ran within saveSheet";
        EXPECT_FALSE(sheet->window()->isVisible()) << "hidden at once";
    });
    host->beginSheet(sheet, [&code](int response) { code = response; });
    // beginSheet does not block; it returns before there is an answer.
    EXPECT_FALSE(code);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return code.has_value(); }));
    EXPECT_EQ(code, 1);
}

TEST(SavePresetSheet, OutsideASheetNothingEndsAndOnlyItsTwoActionsAreEnabled) {
    auto sheet = std::make_shared<SavePresetWindowController>();
    EXPECT_EQ(sheet->name(), "") << "no field before the window loads";
    EXPECT_EQ(sheet->detail(), "");
    EXPECT_FALSE(sheet->isWindowLoaded());

    // The first call to window() loads the window, so the checks for the unloaded state have to
    // come before it.
    ASSERT_NE(sheet->window(), nullptr);
    EXPECT_EQ(sheet->nameTextField()->text(), "") << "no default name";
    sheet->nameTextField()->setText("Trip");
    // With no host there is no sheet to end. The typed name outlasts both actions, the cancel
    // included, and any events they left pending.
    sheet->saveSheet();
    sheet->cancelSheet();
    testsupport::pumpEvents();
    EXPECT_EQ(sheet->name(), "Trip");

    for (const char* action : {"saveSheet:", "cancelSheet:"}) {
        ValidatedItem item{action, 0, std::nullopt};
        EXPECT_TRUE(sheet->respondsTo(action) && sheet->validate(item)) << action;
    }
    EXPECT_FALSE(sheet->respondsTo("resetFilter:"));
    EXPECT_FALSE(sheet->respondsTo("applySheet:"));

    // The touch bar: a Cancel and a Save between flexible spaces, enabled as the sheet's own buttons are.
    const auto& items = sheet->dynamicTouchBar().displayedItems();
    // An assertion, since the lines below index up to 3.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(items[0]->button());
    EXPECT_FALSE(items[3]->button());
    ASSERT_TRUE(items[1]->button() && items[2]->button());
    EXPECT_EQ(items[1]->button()->title, "Cancel");
    EXPECT_EQ(items[1]->button()->action, "cancelSheet:");
    EXPECT_EQ(items[2]->button()->title, "Save");
    EXPECT_EQ(items[2]->button()->action, "saveSheet:");
    EXPECT_EQ(items[1]->isEnabled(), sheet->cancelButton()->isEnabled());
    EXPECT_EQ(items[2]->isEnabled(), sheet->confirmButton()->isEnabled());
    EXPECT_TRUE(items[2]->isEnabled());
    EXPECT_EQ(sheet->confirmButton()->text(), "Save");
}

} // namespace
