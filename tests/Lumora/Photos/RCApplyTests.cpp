/*
 * Follows the apply command of the remote profile window from the permission request and the
 * confirmation, through the script running under an overlay, back to the idle window. A gated
 * runner takes the place of the real one: it records the permission requests and the script
 * sources, and holds a script at its gate until the test opens it. The answers to the alerts are
 * queued before the command is given, so a test queues, applies and then pumps events until no
 * answer is left.
 */
#include "RemoteWorld.hpp"

#include "Lumora/Photos/RCPropertiesViewController.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"

#include <QPushButton>

namespace remotetest {

namespace {
using testsupport::ModalScript;
using testsupport::pumpUntil;
using Keywords = PhotosRemoteProfile::KeywordsValue;

class RemoteApply : public RemoteWindowTest {
protected:
    // A test that stops halfway leaves its script parked at the gate. Opening it and pumping lets
    // the apply end while the window and the runner still exist.
    ~RemoteApply() override {
        installed.runner->gate.open();
        pumpUntil([&] { return !window().isApplying(); });
    }

    /// Three selected profiles, the first with a keyword and a description.
    Profiles selectThree() {
        // The texts all differ, so searching the script for them tells whose values went into it
        // and from when.
        auto profiles = addProfiles({"First", "Second", "Third"});
        profiles[0]->setKeywordsValue(Keywords::keywords({"Before"}));
        profiles[0]->setDescriptionValue(PhotosRemoteProfile::DescriptionValue::description("Kept"));
        profiles[1]->setKeywordsValue(Keywords::keywords({"SecondKeyword"}));
        manager().setSelectedProfiles(profiles);
        window();
        return profiles;
    }

    // Gives false when an expected alert does not show in time, since its answer then stays in the
    // queue.
    bool answered() {
        return pumpUntil([] { return ModalScript::current().remaining() == 0; });
    }

    // Has to stay above runner, which is initialised from it: members are built in the order of
    // their declaration.
    ScopedGatedRunner installed;
    std::shared_ptr<GatedRunner> runner = installed.runner;
};

TEST_F(RemoteApply, ARefusedPermissionShowsOnlyTheFailureAlert) {
    selectThree();
    runner->status = -1743;
    // Only the failure alert has an answer queued. The first-use question must not come up, as
    // permission is settled before it is asked.
    ModalScript::current().alert(1000, TL("RemoteApplyChangesDidFailMessageText"));
    window().applyProfile();
    ASSERT_TRUE(answered());
    testsupport::pumpEvents();
    EXPECT_FALSE(window().isApplying());
    EXPECT_FALSE(window().progressOverlay().isShown());
    EXPECT_EQ(runner->permissionRequests, std::vector<std::string>{"com.apple.Photos ask"});
    EXPECT_TRUE(runner->sources.empty());
}

TEST_F(RemoteApply, CancellingTheConfirmationRunsNothing) {
    selectThree();
    // The answer 1001 cancels, where 1000 confirms in the other tests.
    ModalScript::current().alert(1001, TL("RemoteProfileFirstUseAlertMessageText"));
    window().applyProfile();
    ASSERT_TRUE(answered());
    testsupport::pumpEvents();
    EXPECT_FALSE(window().isApplying());
    EXPECT_TRUE(runner->sources.empty());
}

TEST_F(RemoteApply, AConfirmedApplyRunsACopyOfTheFirstProfileUnderTheOverlayThenComesBackIdle) {
    const auto profiles = selectThree();
    window().propertiesViewController()->tableView()->selectRow(1);
    ModalScript::current().alert(1000, TL("RemoteProfileFirstUseAlertMessageText"));
    window().applyProfile();
    ASSERT_TRUE(answered());
    ASSERT_TRUE(pumpUntil([&] { return window().isApplying(); }));
    // The window counts as applying before the script has reached the runner. Once it waits at the
    // gate, the state stays put for all the checks that follow.
    ASSERT_TRUE(runner->gate.waitForWaiting(1));

    EXPECT_TRUE(window().progressOverlay().isShown());
    EXPECT_EQ(window().progressOverlay().title(), TL("RemoteApplyOverlayTitle"));
    EXPECT_EQ(window().progressOverlay().subtitle(), TL("RemoteApplyOverlaySubtitle"));
    EXPECT_FALSE(toolbarItemEnabled("RemoteProfileWindowToolbarCreate"));
    EXPECT_FALSE(toolbarItemEnabled("RemoteProfileWindowToolbarDelete"));
    EXPECT_TRUE(toolbarItemEnabled("RemoteProfileWindowToolbarEdit")) << "editing is not held back by an apply";
    EXPECT_FALSE(touchBarButtonEnabled("createProfile:"));
    EXPECT_FALSE(touchBarButtonEnabled("applyProfile:"));
    for (const auto* selector :
         {"createProfile:", "deleteProfiles:", "importProfiles:", "exportProfiles:", "applyProfile:"}) {
        ValidatedItem item{selector, 0, std::nullopt};
        EXPECT_FALSE(window().validate(item)) << selector;
    }
    testsupport::Screenshot::write(*window().mainWindow(), "photos-remote-applying");

    // Changes made while the script runs do not reach it.
    profiles[0]->setKeywordsValue(Keywords::keywords({"After"}));
    // Both calls go to the window directly, past the disabled buttons, so the methods themselves
    // must refuse. The count stays at three: no fourth profile is made and none of the three
    // selected ones is removed.
    window().createProfile();
    window().deleteProfiles();
    EXPECT_EQ(manager().profiles().size(), 3u) << "create and delete wait for the apply";

    runner->gate.open();
    ASSERT_TRUE(pumpUntil([&] { return !window().isApplying(); }));
    EXPECT_FALSE(window().progressOverlay().isShown());
    EXPECT_TRUE(toolbarItemEnabled("RemoteProfileWindowToolbarCreate"));
    EXPECT_TRUE(touchBarButtonEnabled("applyProfile:"));
    ASSERT_EQ(runner->sources.size(), 1u);
    const auto& script = runner->sources.front();
    // The keyword went from Before to After while the script was parked, so finding only the first
    // shows that the values were read ahead of that change.
    EXPECT_NE(script.find("Before"), std::string::npos);
    EXPECT_NE(script.find("Kept"), std::string::npos);
    EXPECT_EQ(script.find("After"), std::string::npos);
    EXPECT_EQ(script.find("SecondKeyword"), std::string::npos) << "only the first selected profile is applied";
    EXPECT_NE(script.find("delay 1"), std::string::npos);
}

TEST_F(RemoteApply, AFailingScriptIsReportedAndTheWindowComesBackIdle) {
    selectThree();
    // With the gate open beforehand the script runs straight through, and its failure comes back
    // without a further step here.
    runner->gate.open();
    runner->result = platform::AppleScriptResult::failed({{"NSAppleScriptErrorMessage", "Photos got an error"}});
    // The answers are used in this order: first the confirmation, then the alert that carries the
    // message of the script's error.
    ModalScript::current().alert(1000, TL("RemoteProfileFirstUseAlertMessageText")).alert(1000, "Photos got an error");
    window().applyProfile();
    ASSERT_TRUE(answered());
    EXPECT_FALSE(window().isApplying());
    EXPECT_TRUE(toolbarItemEnabled("RemoteProfileWindowToolbarCreate"));
}

TEST_F(RemoteApply, TheApplyButtonOfThePropertyListRunsTheSameSequence) {
    selectThree();
    // A refusal ends the sequence at its first alert, which is enough to show that the button
    // starts it; no script has to run.
    runner->status = 1;
    ModalScript::current().alert(1000, TL("RemoteApplyChangesDidFailMessageText"));
    QPushButton* apply = window().propertiesViewController()->applyChangesButton();
    ASSERT_TRUE(apply->isEnabled());
    apply->click();
    ASSERT_TRUE(answered());
}

// Installs no gated runner, so the apply goes through the program's own one and gets whatever
// answer the system under the tests gives.
class RemoteApplyOnThisSystem : public RemoteWindowTest {};

TEST_F(RemoteApplyOnThisSystem, NothingHereReceivesAppleEventsSoTheFailureAlertShows) {
    manager().setSelectedProfiles(addProfiles({"Only"}));
    window();
    ModalScript::current().alert(1000, TL("RemoteApplyChangesDidFailMessageText"));
    window().applyProfile();
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    testsupport::pumpEvents();
    EXPECT_FALSE(window().isApplying());
}

} // namespace

} // namespace remotetest
