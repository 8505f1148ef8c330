/*
 * Opens documents through a launched AppController and checks what reaches the preset store, the
 * tag set store and the main window. Each test writes its files to a temporary folder, scripts the
 * answers to the expected alerts and then passes the paths to openURLs. The answers are given
 * while the event loop runs, so results are read after pumping. Where saving matters, the tests
 * look at the stored data as well as at the shared managers.
 */
#include "ShellWorld.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/PresetSupport/PresetFile.hpp"
#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetFile.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Shared/ApplicationGroup.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shell/DocumentImporter.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Support/Fixtures.hpp"

#include <gtest/gtest.h>

namespace {

using shelltest::ShellWorld;
using testsupport::ModalScript;
using Paths = std::vector<std::filesystem::path>;
using Domain = TagSetManager::Domain;

// Alert responses are numbered upwards from the first button, so the cancel button is the first
// response plus one.
constexpr int continueButton = Alert::firstButtonResponse;
constexpr int cancelButton = Alert::firstButtonResponse + 1;

std::string presetDocument(const std::vector<std::string>& groupNames) {
    PresetFile file;
    for (const auto& name : groupNames)
        file.groups.push_back(std::make_shared<PresetGroup>(name, "", PresetGroup::Presets{}));
    return file.jsonData();
}

std::vector<std::string> groupNames() {
    std::vector<std::string> names;
    for (const auto& group : PresetManager::shared().groups())
        names.push_back(group->name());
    return names;
}

// Decodes the saved bytes instead of asking the manager, so a change that was made in memory but
// not saved shows up as a difference from groupNames(). With nothing stored the list is empty.
std::vector<std::string> storedGroupNames() {
    std::vector<std::string> names;
    if (const auto data = KitSettings::shared().userDefaults()->dataForKey(PresetManager::presetsUserDefaultsKey()))
        for (const auto& group : PresetFile::fromJSONData(*data).groups)
            names.push_back(group->name());
    return names;
}

/// A launched controller and the documents of one test.
struct Opening {
    // The world has to come first, since the controller is made from it by the next member's
    // initializer and is destroyed before it.
    ShellWorld world;
    std::shared_ptr<AppController> controller = world.makeController();
    testsupport::TempDir folder;

    Opening() {
        EXPECT_TRUE(world.launch(*controller));
        // One known group is in place before each import, so the tests can tell adding to the
        // groups from replacing them.
        PresetManager::shared().setGroups({std::make_shared<PresetGroup>("Mine", "", PresetGroup::Presets{})});
    }

    /// Opens the documents and waits until every question was answered.
    void open(const Paths& urls) {
        controller->openURLs(urls);
        EXPECT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
        // The script is used up as soon as the last answer is taken; this further round lets work
        // that follows that answer run before the test looks at the results.
        testsupport::pumpEvents();
    }
};

TEST(Documents, KindsGoByTheLowerCasedExtension) {
    using Kind = DocumentImporter::Kind;
    // The edges are in the last cases: "/a/lupresets" has no dot, "/a/b.lupresets.jpg" counts by
    // its last extension, and "/a/.lupresets" is a name with a leading dot, which std::filesystem
    // treats as having no extension.
    const std::vector<std::pair<std::string, Kind>> cases{
        {"/a/b.lupreset", Kind::presets},    {"/a/b.LUPRESETS", Kind::presets}, {"/a/b.lutagset", Kind::tagSet},
        {"/a/b.LuTagsSet", Kind::tagSet},    {"/a/b.jpg", Kind::other},         {"/a/lupresets", Kind::other},
        {"/a/b.lupresets.jpg", Kind::other}, {"/a/.lupresets", Kind::other}};
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(DocumentImporter::kind(path), kind) << path;
}

TEST(Documents, PresetsTagSetAndAPictureAskTwiceThenThePictureOpens) {
    Opening opening;
    const auto presets = opening.folder.write("More.LUPRESETS", presetDocument({"Imported A", "Imported B"}));
    const auto tagSet = opening.folder.write("Video.lutagset", TagSetFile{"videos", TagSet::forVideos()}.jsonData());
    const auto picture = opening.folder.write("photo.jpg", testsupport::tinyJpeg());
    ModalScript::current()
        .alert(continueButton, TL("ImportingPresetFilesAlertMessageText"))
        .alert(continueButton, TL("ImportingTagsetFilesAlertMessageText"));
    // The documents are given in the opposite order to the scripted questions, so the presets'
    // question comes first because of its kind and not because of its place in the list.
    opening.open({picture, tagSet, presets});

    EXPECT_EQ(groupNames(), (std::vector<std::string>{"Mine", "Imported A", "Imported B"}));
    EXPECT_EQ(storedGroupNames(), groupNames()) << "the store is saved";
    EXPECT_EQ(TagSetManager::shared().tagSet(Domain::application), TagSet::forVideos());
    // A second manager reads the store by itself. Its default is the image set, which differs from
    // the expected video set, so a match can't come from the default.
    TagSetManager probe;
    probe.registerDefault(Domain::application, TagSet::forImages());
    probe.reload(Domain::application);
    EXPECT_EQ(probe.tagSet(Domain::application), TagSet::forVideos()) << "the tag set is saved";
    EXPECT_EQ(opening.world.mainWindow().opened, Paths{picture});
    EXPECT_TRUE(opening.world.mainWindow().window()->isVisible());
}

TEST(Documents, TwoTagSetDocumentsAskOnceAndTheFirstIsImported) {
    Opening opening;
    const auto first = opening.folder.write("first.lutagset", TagSetFile{"", TagSet::forVideos()}.jsonData());
    // The second document holds an empty tag set, so the comparison below would fail if it were
    // imported instead of the first or after it.
    const auto second = opening.folder.write("second.lutagsset", TagSetFile{"", TagSet()}.jsonData());
    ModalScript::current().alert(continueButton, TL("ImportingTagsetFilesAlertMessageText"));
    opening.open({first, second});
    EXPECT_EQ(TagSetManager::shared().tagSet(Domain::application), TagSet::forVideos());
    EXPECT_TRUE(opening.world.mainWindow().opened.empty());
}

TEST(Documents, AnUnreadableTagSetShowsItsAlertAndLeavesTheSetAsItWas) {
    Opening opening;
    // Both the set in memory and the stored bytes are kept for comparison, because a failed import
    // must change neither of them.
    const auto before = TagSetManager::shared().tagSet(Domain::application);
    const auto stored =
        KitSettings::shared().userDefaults()->dataForKey(TagSetManager::userDefaultsKey(Domain::application));
    // The text is well-formed JSON, but "tag_set" is a number, so reading gets past the parser and
    // fails on the content.
    const auto broken = opening.folder.write("broken.lutagset", "{\"tag_set\": 12}");
    ModalScript::current()
        .alert(continueButton, TL("ImportingTagsetFilesAlertMessageText"))
        .alert(Alert::firstButtonResponse, TL("TagSetImportDidFailMessageText"));
    opening.open({broken});
    EXPECT_EQ(TagSetManager::shared().tagSet(Domain::application), before);
    EXPECT_EQ(KitSettings::shared().userDefaults()->dataForKey(TagSetManager::userDefaultsKey(Domain::application)),
              stored)
        << "nothing is written";
}

TEST(Documents, AnUnreadablePresetDocumentIsReportedAndTheOthersAreImported) {
    Opening opening;
    // Three different failures follow: JSON of the wrong shape, a path that is never written, and
    // a valid list with no groups in it. Each has its own message.
    const auto broken = opening.folder.write("broken.lupreset", "[{\"presets\": \"no\"}]");
    const auto missing = opening.folder / "missing.lupresets";
    const auto empty = opening.folder.write("empty.lupresets", "[]");
    const auto good = opening.folder.write("good.lupresets", presetDocument({"Good"}));
    // The import is confirmed once for the four files together; after that each failing file gets
    // an alert of its own, scripted in the order of the files.
    ModalScript::current()
        .alert(continueButton, TL("ImportingPresetFilesAlertMessageText"))
        .alert(Alert::firstButtonResponse, "“broken.lupreset” is not a preset file")
        .alert(Alert::firstButtonResponse, "“missing.lupresets” could not be read")
        .alert(Alert::firstButtonResponse, "“empty.lupresets” holds no presets");
    // The good document comes last, so it is imported only if the loop carries on after all three
    // failures.
    opening.open({broken, missing, empty, good});
    EXPECT_EQ(groupNames(), (std::vector<std::string>{"Mine", "Good"}));
}

TEST(Documents, CancelImportsNothingOfItsKindAndTheOtherKindsGoOn) {
    Opening opening;
    const auto presets = opening.folder.write("more.lupresets", presetDocument({"Refused"}));
    // A folder is neither presets nor a tag set, so it takes the same way to the main window as a
    // picture, with no question asked.
    const auto folder = opening.folder.path() / "Holiday";
    std::filesystem::create_directory(folder);
    ModalScript::current().alert(cancelButton, TL("ImportingPresetFilesAlertMessageText"));
    opening.open({presets, folder});
    EXPECT_EQ(groupNames(), std::vector<std::string>{"Mine"});
    EXPECT_EQ(opening.world.mainWindow().opened, Paths{folder});
}

TEST(Documents, ARequestWaitsUntilTheQuestionsOfThePreviousOneAreAnswered) {
    Opening opening;
    const auto presets = opening.folder.write("more.lupresets", presetDocument({"Later"}));
    ModalScript::current().alert(continueButton, TL("ImportingPresetFilesAlertMessageText"));
    // openURLs is called directly, because the fixture's open() would pump and answer the question
    // before the waiting state could be checked.
    opening.controller->openURLs({presets});
    opening.controller->openURLs({"/photos/b.jpg"});
    opening.controller->openURLs({"/photos/c.jpg"});
    EXPECT_TRUE(opening.world.mainWindow().opened.empty()) << "the second request waits for the first one's question";
    // Both later requests are let through by the single answer. Comparing the list afterwards
    // shows that they were opened in the order they came in.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return opening.world.mainWindow().opened.size() == 2; }));
    EXPECT_EQ(opening.world.mainWindow().opened, (Paths{"/photos/b.jpg", "/photos/c.jpg"}));
    EXPECT_EQ(groupNames(), (std::vector<std::string>{"Mine", "Later"}));
}

} // namespace
