/*
 * Runs the window's stream block deletions and its folder tag sync on real JPEG files and then
 * reads back what is stored in them. Each test queues the answers to the coming sheets and alerts
 * in the shared modal script, performs the action by name, and waits for the script to run out and
 * the work to settle. A task spy set up before an accepted run catches the task, so that its
 * settings and errors can be checked beside the files. Declined runs are checked by their lack of
 * effect on the same files.
 */
#include "ActionsWorld.hpp"
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TaskSupport/CleanTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SyncTagValuesTask.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Support/Command.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using actionstest::ActionsWorld;
using actionstest::storedValue;
using testsupport::ModalScript;

// Every scripted window answered, and the answers delivered (they run on a later turn).
bool answeredAndDelivered() {
    // The result is held until after the two extra turns, so a script that was not used up still
    // shows as a failed assertion in the caller.
    const bool done = testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; });
    testsupport::pumpEvents();
    testsupport::pumpEvents();
    return done;
}

TEST(WindowActionsStreams, DeletingTheEXIFBlockAsksFirstAndDeclinedLeavesTheFile) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"one.jpg", {"-EXIF:Artist=Ana", "-IPTC:Headline=Harbour"}}}));
    const auto file = world.folder() / "one.jpg";
    ASSERT_TRUE(world.show(EditorContentSection::preview));

    // The first button confirms, so one past it is the button that declines. The answer has to be
    // queued before the action, which is what brings up the alert.
    ModalScript::current().alert(Alert::firstButtonResponse + 1, TL("ImmediateActionAlertMessageText"),
                                 [](QWidget& alert) { testsupport::Screenshot::write(alert, "actions-stream-alert"); });
    EXPECT_TRUE(world.window().perform("deleteEXIFStreamBlock:"));
    ASSERT_TRUE(answeredAndDelivered());
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(storedValue(file, "EXIF:Artist"), "Ana") << "declined: untouched";

    // Created only after the declined run, so the count of one below belongs to the confirmed
    // deletion alone.
    editortest::TaskSpy<CleanTagValuesTask> spy;
    ModalScript::current().alert(Alert::firstButtonResponse, TL("ImmediateActionAlertMessageText"));
    EXPECT_TRUE(world.window().perform("deleteEXIFStreamBlock:"));
    ASSERT_TRUE(answeredAndDelivered());
    // Waiting for the spy first makes sure the task exists before the test waits for the work to
    // end.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !spy.tasks.empty(); }));
    ASSERT_TRUE(world.settle());
    ASSERT_EQ(spy.tasks.size(), 1u);
    EXPECT_EQ(spy.tasks[0]->settings().streams, std::vector<TagStream>{TagStream::streamEXIF()});
    EXPECT_EQ(storedValue(file, "EXIF:Artist"), "");
    // With -s3 exiftool prints bare values, so empty output means that no EXIF tag of any name was
    // found.
    EXPECT_EQ(testsupport::exiftool({"-s3", "-EXIF:all", file.string()}), "") << "no EXIF left";
    EXPECT_EQ(storedValue(file, "IPTC:Headline"), "Harbour") << "the other blocks stay";
}

TEST(WindowActionsStreams, AFileTheToolRefusesShowsItsErrorAndTheOtherFileIsCleaned) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"good.jpg", {"-EXIF:Artist=Ana", "-IPTC:Headline=Harbour"}}}));
    // Plain text under a .jpg name. The inner block closes the stream, so the text is on disk
    // before the file is listed.
    const auto bad = world.folder() / "bad.jpg";
    { std::ofstream(bad) << "not an image at all"; }
    world.files().appendFiles({editortest::emptyFile(bad)});
    world.files().selectAllFiles();
    ASSERT_TRUE(world.show(EditorContentSection::preview));

    editortest::TaskSpy<CleanTagValuesTask> spy;
    // Two answers in the order the alerts appear: the confirmation, then the error alert once the
    // task has met the bad file.
    ModalScript::current()
        .alert(Alert::firstButtonResponse, TL("ImmediateActionAlertMessageText"))
        .alert(Alert::firstButtonResponse, TL("TaskErrorAlertMessageText"));
    EXPECT_TRUE(world.window().perform("deleteAllStreamBlocks:"));
    ASSERT_TRUE(answeredAndDelivered());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !spy.tasks.empty(); }));
    ASSERT_TRUE(world.settle());
    ASSERT_EQ(spy.tasks.size(), 1u);
    EXPECT_TRUE(spy.tasks[0]->settings().streams.empty()) << "no stream: every tag";
    // Two files went in and one error came out, so the good file was cleaned in spite of its
    // neighbour.
    EXPECT_EQ(spy.tasks[0]->errors().size(), 1u);
    const auto good = world.folder() / "good.jpg";
    EXPECT_EQ(storedValue(good, "EXIF:Artist"), "");
    EXPECT_EQ(storedValue(good, "IPTC:Headline"), "");
}

TEST(WindowActionsStreams, AFolderSyncCopiesBetweenTagsOfItsFilesAndKeepsThePairsWhenDeclined) {
    ActionsWorld world;
    const auto trip = world.folder() / "Trip";
    // The JPEG is never listed itself. Only its folder is, as item 0, so the sync has to find the
    // file inside.
    const auto inside = editortest::makeJpeg(trip / "inside.jpg", {"-EXIF:Artist=Ana"});
    world.files().appendFiles({editortest::emptyFile(trip)});
    world.files().setSelection({0});
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    ASSERT_TRUE(world.validates("showSyncFolderTagsPanel:"));
    const std::vector<TagSyncPair> pairs{{TagName("EXIF", "Artist"), TagName("IPTC", "By-line")}};
    // The scripted sheet is accepted without entering anything, so the pairs come from the stored
    // defaults. In each pair the first tag is the source and the second the target.
    UserDefaultsKeys::lastTagCopies().write(pairs);

    // The sheet is accepted with 1, then the alert that follows is declined.
    ModalScript::current().sheet(1).alert(Alert::firstButtonResponse + 1, TL("ImmediateActionAlertMessageText"));
    EXPECT_TRUE(world.window().perform("showSyncFolderTagsPanel:"));
    ASSERT_TRUE(answeredAndDelivered());
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(storedValue(inside, "IPTC:By-line"), "") << "declined";
    EXPECT_EQ(UserDefaultsKeys::lastTagCopies().read(), pairs) << "the pairs stay for next time";

    editortest::TaskSpy<SyncTagValuesTask> spy;
    ModalScript::current().sheet(1).alert(Alert::firstButtonResponse, TL("ImmediateActionAlertMessageText"));
    EXPECT_TRUE(world.window().perform("showSyncFolderTagsPanel:"));
    ASSERT_TRUE(answeredAndDelivered());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !spy.tasks.empty(); }));
    ASSERT_TRUE(world.settle());
    ASSERT_EQ(spy.tasks.size(), 1u);
    EXPECT_TRUE(spy.tasks[0]->errors().empty());
    // The pair EXIF Artist to IPTC By-line carried "Ana" across.
    EXPECT_EQ(storedValue(inside, "IPTC:By-line"), "Ana");
}

} // namespace
