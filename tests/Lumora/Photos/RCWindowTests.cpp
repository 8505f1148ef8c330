/*
 * Drives the remote profiles window through its controller and checks each outcome in up to three
 * places: the shared manager's list and selection, the window's tables and controls, and the names
 * stored in the defaults. File panels and alerts are answered from a ModalScript queue that a test
 * fills before the action that opens them. The test then pumps events until the queue is empty or
 * the expected result appears, because imports and exports are not taken to be finished when the
 * call returns. The fixture empties the shared manager around each test, so the lists expected
 * here hold only what the test itself added.
 */
#include "RemoteWorld.hpp"

#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteProfileFile.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/Photos/RCProfilesViewController.hpp"
#include "Lumora/Photos/RCPropertiesViewController.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Support/TempDir.hpp"

#include <nlohmann/json.hpp>

#include <QLabel>
#include <QMimeData>
#include <QTableView>

#include <fstream>

namespace remotetest {

namespace {
using testsupport::ModalScript;
using testsupport::pumpUntil;

/// A profile document of these profiles, written into the folder.
std::filesystem::path writeDocument(const testsupport::TempDir& folder, const std::string& name, const Names& names) {
    // Each profile also gets a keyword derived from its name ("one" gives "one keyword"), so the
    // document carries a value as well as names.
    Profiles profiles;
    for (const auto& each : names) {
        profiles.push_back(PhotosRemoteProfile::make());
        profiles.back()->setName(each);
        profiles.back()->setKeywordsValue(PhotosRemoteProfile::KeywordsValue::keywords({each + " keyword"}));
    }
    return folder.write(name, PhotosRemoteProfileFile{"Trips", profiles}.jsonData());
}

// Parses the file again on each call, so a wait can poll it until an export has arrived.
Names documentNames(const std::filesystem::path& path) {
    return names(PhotosRemoteProfileFile::from(path).profiles);
}

// Adds nothing to the fixture; it gives these tests their own suite name.
class RemoteWindow : public RemoteWindowTest {};

TEST_F(RemoteWindow, WithoutProfilesThePlaceholderShowsAndOnlyCreateAndImportAreEnabled) {
    // The first window() call builds and shows the window, here with the manager still empty.
    // isHidden() reads the widget's own hidden state, so the answer does not depend on whether its
    // parents are on screen.
    EXPECT_FALSE(window().placeholderView()->isHidden());
    EXPECT_EQ(window().subtitleTextField()->text().toStdString(), TL("RemoteProfileWindowSubtitle", 0));
    EXPECT_EQ(window().mainWindow()->windowTitle().toStdString(), TL("RemoteProfileWindowTitle"));
    EXPECT_TRUE(toolbarItemEnabled("RemoteProfileWindowToolbarCreate"));
    EXPECT_FALSE(toolbarItemEnabled("RemoteProfileWindowToolbarDelete"));
    EXPECT_FALSE(toolbarItemEnabled("RemoteProfileWindowToolbarEdit"));
    EXPECT_TRUE(toolbarItemEnabled("RemoteProfileWindowToolbarFiles"));
    EXPECT_TRUE(touchBarButtonEnabled("createProfile:"));
    EXPECT_FALSE(touchBarButtonEnabled("applyProfile:"));
    // Validation is asked directly here, apart from the toolbar and touch bar states above, so
    // that all of these ways to an action agree when there is no profile to act on.
    for (const auto* selector : {"deleteProfiles:", "exportProfiles:", "applyProfile:", "editProperty:"}) {
        ValidatedItem item{selector, 0, std::nullopt};
        EXPECT_FALSE(window().validate(item)) << selector;
    }
    for (const auto* selector : {"createProfile:", "importProfiles:"}) {
        ValidatedItem item{selector, 0, std::nullopt};
        EXPECT_TRUE(window().validate(item)) << selector;
    }
    testsupport::Screenshot::write(*window().mainWindow(), "photos-remote-empty");

    window().createProfile();
    // The placeholder fades, so its state has to be awaited, not read straight after the create.
    EXPECT_TRUE(waitForPlaceholder(true)) << "the placeholder fades out after the first create";
    EXPECT_EQ(window().subtitleTextField()->text().toStdString(), TL("RemoteProfileWindowSubtitle", 1));
}

TEST_F(RemoteWindow, CreateAppendsAnUntitledProfileSelectedAloneAndSaves) {
    const auto existing = addProfiles({"Holidays", "Work"});
    // An existing profile is selected first, so the checks below can tell a selection that was
    // replaced from one that was merely extended.
    manager().setSelectedProfiles({existing[0]});
    window().createProfile();
    const Names expected{"Holidays", "Work", TL("RemoteProfileUntitledConfiguration")};
    EXPECT_EQ(profileNames(), expected);
    EXPECT_EQ(selectedNames(), Names{TL("RemoteProfileUntitledConfiguration")});
    EXPECT_TRUE(manager().profiles().back()->isEmpty());
    // The two existing profiles take rows 0 and 1, so the new one is row 2.
    EXPECT_EQ(selectedRowList(profilesTable()), std::vector{2});
    // storedNames() is empty when nothing was stored, and an empty optional never equals a list,
    // so this also proves that a save took place.
    EXPECT_EQ(storedNames(), expected);
    // Compares shared pointers: the property list must hold the very object in the manager, not an
    // equal copy.
    EXPECT_EQ(window().propertiesViewController()->profile(), manager().profiles().back())
        << "the property list shows the new profile";
    EXPECT_TRUE(toolbarItemEnabled("RemoteProfileWindowToolbarDelete"));
}

TEST_F(RemoteWindow, DeleteRemovesEverySelectedProfileAtOnceAndLeavesNoSelection) {
    const auto profiles = addProfiles({"a", "b", "c", "d"});
    // The selection is neither adjacent nor in list order. Removing b (index 1) by itself would
    // move d from index 3 to 2, so deleting one by one with the old indexes would miss d; only a
    // and c may remain.
    manager().setSelectedProfiles({profiles[3], profiles[1]});
    window().deleteProfiles();
    EXPECT_EQ(profileNames(), (Names{"a", "c"}));
    EXPECT_TRUE(manager().selectedProfiles().empty());
    EXPECT_TRUE(selectedRowList(profilesTable()).empty());
    EXPECT_EQ(storedNames(), (Names{"a", "c"}));
    EXPECT_FALSE(toolbarItemEnabled("RemoteProfileWindowToolbarDelete"));
}

TEST_F(RemoteWindow, ImportAppendsTheDocumentsProfilesInOrderTwiceOverAndKeepsTheSelection) {
    testsupport::TempDir folder;
    const auto document = writeDocument(folder, "trips.rcprofiles", {"one", "two", "three"});
    const auto existing = addProfiles({"mine"});
    manager().setSelectedProfiles(existing);
    // Shows the window now, so that the events pumped while it is made are over before the import
    // starts.
    window();

    // The answer must be queued before importProfiles() asks for it.
    ModalScript::current().openPanel({document});
    window().importProfiles();
    // One existing profile plus three imported makes 4; the second import below brings it to 7.
    ASSERT_TRUE(pumpUntil([] { return manager().profiles().size() == 4; }));
    EXPECT_EQ(profileNames(), (Names{"mine", "one", "two", "three"}));
    EXPECT_EQ(selectedNames(), Names{"mine"});
    EXPECT_EQ(storedNames(), profileNames());

    ModalScript::current().openPanel({document});
    window().importProfiles();
    ASSERT_TRUE(pumpUntil([] { return manager().profiles().size() == 7; }));
    EXPECT_EQ(profileNames(), (Names{"mine", "one", "two", "three", "one", "two", "three"}));
    // Indexes 1 and 4 are both named "one", from the first and the second import. Equal names with
    // different pointers show that importing again neither reuses nor merges profiles.
    EXPECT_NE(manager().profiles()[1], manager().profiles()[4]) << "imported profiles are new objects";
    EXPECT_EQ(profilesTable().model()->rowCount(), 7);
}

TEST_F(RemoteWindow, ADocumentThatIsNoProfileDocumentShowsTheImportAlertAndAddsNothing) {
    testsupport::TempDir folder;
    // The JSON breaks off inside a profile, before the value of its name, so the document cannot
    // be parsed at all.
    const auto broken = folder.write("broken.rcprofiles", "{\"profiles\": [ {\"name\": ");
    addProfiles({"mine"});
    window();
    // The queue is used up in order: the panel hands over the file, then the alert about it is
    // expected with the file's name in its message.
    ModalScript::current().openPanel({broken}).alert(
        1000, TL("RemoteProfilesImportDidFailMessageText", std::string("broken.rcprofiles")));
    window().importProfiles();
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    // One more round of events gives a late insertion the chance to show up before the list is
    // checked for having stayed the same.
    testsupport::pumpEvents();
    EXPECT_EQ(profileNames(), Names{"mine"});

    // With a path passed in, no open panel is shown, so the alert is the only entry to queue. The
    // file was never written, which makes reading it fail.
    ModalScript::current().alert(1000, TL("RemoteProfilesImportDidFailMessageText", std::string("missing.rcprofiles")));
    window().importProfiles(folder / "missing.rcprofiles");
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    EXPECT_EQ(profileNames(), Names{"mine"});
}

TEST_F(RemoteWindow, AProfileThatCannotBeReadIsNamedAndTheOthersImported) {
    testsupport::TempDir folder;
    // Starts from a valid document and spoils one profile in the parsed JSON, so that everything
    // else in it stays readable.
    auto document = nlohmann::json::parse(testsupport::readFile(writeDocument(folder, "x", {"one", "far", "two"})));
    // Index 1 is "far". Its latitude of 95 is beyond the limit of 90 while the longitude 6.15 is
    // in range, so the latitude alone causes the refusal.
    document["profiles"][1]["location_value"] = {{"coordinates", {{"_0", 95}, {"_1", 6.15}}}};
    const auto path = folder.write("trips.rcprofiles", document.dump());
    // Kept for the comparison at the end: an import that leaves a profile out must not rewrite the
    // user's file.
    const auto bytes = testsupport::readFile(path);
    addProfiles({"mine"});
    window();
    std::string shown;
    // The label texts are gathered while the alert is up. The callback holds `shown` by reference,
    // so the test has to wait for the queue to empty before it reads the string.
    ModalScript::current().alert(1000, TL("RemoteProfilesImportLeftOutMessageText", std::string("trips.rcprofiles")),
                                 [&](QWidget& alert) {
                                     for (const auto* label : alert.findChildren<QLabel*>())
                                         shown += label->text().toStdString() + "\n";
                                 });
    window().importProfiles(path);
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    // The readable profiles on both sides of the refused one arrive, still in document order.
    EXPECT_EQ(profileNames(), (Names{"mine", "one", "two"}));
    EXPECT_NE(shown.find("The Photos remote profile “far”: The coordinates lie outside latitude"), std::string::npos)
        << shown;
    EXPECT_EQ(testsupport::readFile(path), bytes);
}

TEST_F(RemoteWindow, ADocumentOfWhichNoProfileIsImportedSaysSoWithoutSpeakingOfOthers) {
    testsupport::TempDir folder;
    auto document = nlohmann::json::parse(testsupport::readFile(writeDocument(folder, "x", {"far", "farther"})));
    // Every profile gets the latitude of 95, so none is left to import.
    for (auto& profile : document["profiles"])
        profile["location_value"] = {{"coordinates", {{"_0", 95}, {"_1", 6.15}}}};
    // Each case pairs a file's content with the alert's message, a text that must appear and one
    // that must not. The cases are a list whose profiles are all unreadable, a valid but empty
    // list, and an object where a list belongs; the empty list has a message of its own, the other
    // two share the failure message.
    const struct {
        const char* name;
        std::string content;
        std::string message;
        std::string shown; // a part of the alert's texts
        std::string absent;
    } cases[] = {
        {"far.rcprofiles", document.dump(), TL("RemoteProfilesImportDidFailMessageText", std::string("far.rcprofiles")),
         "No profile of the file can be read, so none was imported.\n\nThe Photos remote profile “far”: The "
         "coordinates lie outside",
         "The other profiles were imported"},
        {"empty.rcprofiles", R"({"description": "", "profiles": []})",
         TL("RemoteProfilesImportNoneMessageText", std::string("empty.rcprofiles")),
         "an empty list of profiles: nothing was imported", "The other profiles"},
        {"object.rcprofiles", R"({"profiles": {}})",
         TL("RemoteProfilesImportDidFailMessageText", std::string("object.rcprofiles")), "profiles", "top level"},
    };
    addProfiles({"mine"});
    window();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string shown;
        ModalScript::current().alert(1000, c.message, [&](QWidget& alert) {
            for (const auto* label : alert.findChildren<QLabel*>())
                shown += label->text().toStdString() + "\n";
            // Only the first case is pictured. The alert is resized to its size hint first, so
            // that the picture has room for its texts.
            if (std::string(c.name) == "far.rcprofiles") {
                alert.resize(alert.sizeHint());
                testsupport::Screenshot::write(alert, "RemoteProfiles-NoneImported");
            }
        });
        window().importProfiles(folder.write(c.name, c.content));
        // The callback refers to this round's locals, so the alert has to be answered before the
        // round ends; it also fills `shown` for the checks below.
        ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
        EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
        // Here npos is the wanted result: the alert must not contain this text.
        EXPECT_EQ(shown.find(c.absent), std::string::npos) << shown;
        EXPECT_EQ(profileNames(), Names{"mine"});
    }
}

TEST_F(RemoteWindow, ExportWritesOnlyTheSelectedProfilesInSelectionOrderAndReplacesAFile) {
    testsupport::TempDir folder;
    const auto profiles = addProfiles({"a", "b", "c"});
    // Selected as c then a, the reverse of their order in the list, so an export that followed the
    // table's order would write a, c and fail.
    manager().setSelectedProfiles({profiles[2], profiles[0]});
    const auto target = folder / "chosen.rcprofiles";
    window();

    ModalScript::current().savePanel(target);
    window().exportProfiles();
    // The target does not exist yet, so its appearance marks the export.
    ASSERT_TRUE(pumpUntil([&] { return std::filesystem::exists(target); }));
    EXPECT_EQ(documentNames(target), (Names{"c", "a"}));
    // A missing description and an empty one both count as none.
    EXPECT_FALSE(PhotosRemoteProfileFile::from(target).description.value_or("").size());

    manager().setSelectedProfiles({profiles[1]});
    // The target exists now, so one more alert follows the save panel and needs its own entry in
    // the queue.
    ModalScript::current().savePanel(target).alert(1001);
    window().exportProfiles();
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    // The file was there before this export, so its existence proves nothing; the wait is for its
    // content to change from c, a to b.
    ASSERT_TRUE(pumpUntil([&] { return documentNames(target) == Names{"b"}; })) << "the file is replaced";
}

TEST_F(RemoteWindow, AnExportThatCannotBeWrittenShowsTheExportAlert) {
    testsupport::TempDir folder;
    const auto file = folder.write("plain.txt", "a regular file");
    manager().setSelectedProfiles(addProfiles({"a"}));
    window();
    ModalScript::current().alert(1000, TL("RemoteProfilesExportDidFailMessageText"));
    // The path treats a regular file as a folder, so writing fails whatever permissions the user
    // running the test has.
    window().exportProfiles(file / "under.rcprofiles");
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    // The failed export must not damage the file that stood in the way.
    EXPECT_EQ(testsupport::readFile(file), "a regular file");
}

TEST_F(RemoteWindow, DraggingTwoRowsBetweenTheFourthAndFifthMovesKeepsSelectsAndSavesThem) {
    const auto profiles = addProfiles({"a", "b", "c", "d", "e"});
    manager().setSelectedProfiles({profiles[0], profiles[1]});
    auto* model = window().profilesViewController()->model();
    ASSERT_EQ(selectedRowList(profilesTable()), (std::vector{0, 1}));

    // mimeData() returns a new object that the caller owns, hence the unique_ptr.
    const std::unique_ptr<QMimeData> dragged(model->mimeData({model->index(0, 1), model->index(1, 1)}));
    ASSERT_TRUE(dragged);
    // Qt reports a drop onto an item as row and column -1 with that item as the parent; a drop
    // between rows has a row number and, here, no parent.
    EXPECT_FALSE(model->canDropMimeData(dragged.get(), Qt::MoveAction, -1, -1, model->index(3, 0)))
        << "a drop onto a row is refused";
    // Row 4 counts positions before the move: a b c d | e. Once a and b are lifted out, the gap
    // lies at index 2, which gives c d a b e with the moved rows at 2 and 3.
    ASSERT_TRUE(model->dropMimeData(dragged.get(), Qt::MoveAction, 4, 0, {}));
    EXPECT_EQ(profileNames(), (Names{"c", "d", "a", "b", "e"}));
    EXPECT_EQ(selectedNames(), (Names{"a", "b"}));
    EXPECT_EQ(selectedRowList(profilesTable()), (std::vector{2, 3}));
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(model->index(row, 1).data(FileItemTableCellView::objectValueRole).toString().toStdString(),
                  profileNames()[static_cast<std::size_t>(row)]);
    // Row 2 now holds a, which was row 0 before the drop.
    EXPECT_EQ(model->index(2, 0).data(FileItemTableCellView::objectValueRole).toBool(), true)
        << "the check mark moved with its profile";
    EXPECT_EQ(storedNames(), profileNames()) << "a reorder is saved at once";
}

TEST_F(RemoteWindow, DropsOfForgedOrForeignRowsAreRefused) {
    addProfiles({"a", "b", "c"});
    auto* model = window().profilesViewController()->model();
    const auto type = RCProfilesViewController::profilesTableViewRowPBType();
    EXPECT_TRUE(type.startsWith("private.profilesTableViewRow"));
    // The type has to stay the same between calls, or a drag begun in this run would not be
    // recognised when dropped.
    EXPECT_EQ(type, RCProfilesViewController::profilesTableViewRowPBType()) << "made once per run";

    // Row 1 exists but row 7 does not, as there are three rows. The whole drop is refused; the
    // valid row is not moved on its own.
    const auto pastTheEnd = RowDragArchive::archive({1, 7}, type);
    EXPECT_FALSE(model->dropMimeData(pastTheEnd.get(), Qt::MoveAction, 0, 0, {}));
    // Has the expected prefix but another ending, so a comparison of the prefix alone would
    // wrongly accept it.
    const auto foreign = RowDragArchive::archive({0}, "private.profilesTableViewRowSOMEONE-ELSE");
    EXPECT_FALSE(model->canDropMimeData(foreign.get(), Qt::MoveAction, 0, 0, {}));
    EXPECT_FALSE(model->dropMimeData(foreign.get(), Qt::MoveAction, 0, 0, {}));
    // The type is right and the content is not a row archive, so the refusal must come from
    // reading the data.
    QMimeData damaged;
    damaged.setData(type, "not an index set");
    EXPECT_FALSE(model->dropMimeData(&damaged, Qt::MoveAction, 0, 0, {}));
    EXPECT_EQ(profileNames(), (Names{"a", "b", "c"}));
    // An empty optional means nothing was stored at all, which differs from a stored empty list: a
    // refused drop must not trigger a save.
    EXPECT_FALSE(storedNames());
}

TEST_F(RemoteWindow, TheWindowWithProfiles) {
    auto profiles = addProfiles({"Holidays in Brittany", "Studio portraits", "Archive scans"});
    // The first profile gets several kinds of value and is then selected, so that the property
    // list has something to show in the picture.
    profiles[0]->setDescription("Sets the place and the trip's keywords");
    profiles[0]->setKeywordsValue(PhotosRemoteProfile::KeywordsValue::keywords({"Brittany", "Sea", "Summer"}));
    profiles[0]->setLocationValue(PhotosRemoteProfile::LocationValue::coordinates(48.6493, -2.0257));
    profiles[0]->setFilenameValue(PhotosRemoteProfile::FilenameValue::useOriginalName());
    profiles[1]->setDescriptionValue(PhotosRemoteProfile::DescriptionValue::description("Studio"));
    manager().setSelectedProfiles({profiles[0]});
    window().mainWindow()->resize(1000, 640);
    testsupport::pumpEvents();
    ASSERT_TRUE(waitForPlaceholder(true));
    const auto* properties = window().propertiesViewController().get();
    // A graphics effect still on the content view would alter the picture, so the capture waits
    // until the property list's placeholder is hidden and the effect is gone.
    ASSERT_TRUE(pumpUntil(
        [&] { return properties->placeholderView()->isHidden() && !properties->contentView()->graphicsEffect(); }));
    testsupport::pumpEvents();
    testsupport::Screenshot::write(*window().mainWindow(), "photos-remote");
}

} // namespace

} // namespace remotetest
