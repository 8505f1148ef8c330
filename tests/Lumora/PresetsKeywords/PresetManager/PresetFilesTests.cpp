/*
 * Checks how the preset manager window reads and writes preset files and takes tags from the
 * clipboard. Panels and alerts are answered by a script that is filled before the window is asked
 * to act; the tests then pump events until the script is empty. Results are compared as short text
 * such as "Travel[Trip] Work[]", for the live groups and for the saved ones. Calling import or
 * export with a path skips the panel.
 */
#include "PresetManagerFixture.hpp"

#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include <fstream>
#include <sstream>

namespace {

using presettest::describe;
using presettest::shapeOf;
using presettest::storedShape;
using presettest::StoreShape;

// Reads in binary, so line ends are compared as they are on disk. A missing file gives an empty
// string rather than an error, which lets the missing file go through the same before-and-after
// check.
std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class PresetFiles : public presettest::PresetManagerTest {
protected:
    /// Runs the import through its open panel.
    void importThroughPanel(const std::filesystem::path& path) {
        testsupport::ModalScript::current().openPanel({path});
        window->importPresets();
        // An ASSERT in a helper leaves just the helper, so the calling test still goes on to its
        // own checks after a timeout.
        ASSERT_TRUE(testsupport::pumpUntil([] { return testsupport::ModalScript::current().remaining() == 0; }));
        testsupport::pumpEvents();
    }
    /// Waits until the scripted alert was answered.
    static void waitForAlert() {
        ASSERT_TRUE(testsupport::pumpUntil([] { return testsupport::ModalScript::current().remaining() == 0; }));
        testsupport::pumpEvents();
    }

    testsupport::TempDir folder;
};

TEST_F(PresetFiles, ImportAppendsTheGroupsOfEveryAcceptedFormKeepingRepeatedNames) {
    const std::string preset = R"({"name": "Trip", "detail": "", "entries": []})";
    struct Case {
        const char* what;
        std::string json;
        const char* expected;
    };
    // In the expected text an unnamed group has nothing before its bracket, so "[Trip]" is one
    // group without a name that holds Trip.
    const std::vector<Case> cases{
        {"a preset document",
         R"({"description": "mine", "groups": [{"name": "Travel", "detail": "", "presets": [)" + preset +
             R"(]}, {"name": "Home", "detail": "", "presets": []}]})",
         "Travel[Trip] Work[] Home[] Travel[Trip] Home[]"},
        {"a bare list of groups", R"([{"name": "Travel", "detail": "", "presets": []}])",
         "Travel[Trip] Work[] Home[] Travel[]"},
        {"a bare list of presets: one unnamed group", "[" + preset + "]", "Travel[Trip] Work[] Home[] [Trip]"},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.what);
        store({{"Travel", {"Trip"}}, {"Work", {}}, {"Home", {}}});
        // The selected group is in the middle, so new groups showing up after Home prove that the
        // selection does not decide the place.
        select({group("Work")});
        const auto selection = PresetManager::shared().selectedItems();
        importThroughPanel(folder.write("import.lupresets", shown.json));
        EXPECT_EQ(describe(shapeOf(PresetManager::shared().groups())), shown.expected);
        EXPECT_EQ(describe(storedShape()), shown.expected) << "saved";
        EXPECT_EQ(PresetManager::shared().selectedItems(), selection) << "the selection stays";
    }
}

TEST_F(PresetFiles, AFileInNoAcceptedFormOrTooLargeShowsTheAlertAndAddsNothing) {
    store({{"Travel", {"Trip"}}});
    // Filling the store does not save it, so without this call the saved shape would be empty and
    // could not be compared below.
    PresetManager::shared().saveToDefaults();
    const auto large = folder / "large.lupresets";
    // The temporary stream closes at the end of the statement, so the one byte is on disk before
    // the file is stretched. The resize then puts it one byte over the limit without writing that
    // much data.
    std::ofstream(large).put('[');
    std::filesystem::resize_file(large, PresetManagerWindowController::maximumImportSize + 1);
    // Built from a list of characters because the zero byte would end a plain C string early.
    const std::string randomBytes{'\x93', '\xff', '\x00', '\x17', '\xc3', '\x28'};
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {folder.write("empty.lupresets", "[]"), "“empty.lupresets” holds no presets"},
        {folder.write("nogroups.lupresets", R"({"description": "none", "groups": []})"),
         "“nogroups.lupresets” holds no presets"},
        {folder.write("other.lupresets", R"({"title": "not presets"})"), "“other.lupresets” is not a preset file"},
        {folder.write("foo.lupresets", R"({"foo": 1})"), "“foo.lupresets” is not a preset file"},
        {folder.write("broken.lupresets", "[{"), "“broken.lupresets” is not a preset file"},
        {folder.write("random.lupresets", randomBytes), "“random.lupresets” is not a preset file"},
        {folder.write("photo.lupresets", testsupport::tinyJpeg()), "“photo.lupresets” is not a preset file"},
        {large, "“large.lupresets” is not a preset file"},
        {folder / "missing.lupresets", "“missing.lupresets” could not be read"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path.filename().string());
        std::string shown;
        testsupport::ModalScript::current().alert(1000, message, [&](QWidget& alert) {
            // Each label's text is put between line breaks, so the search below matches a whole
            // label and not a part of a longer one.
            for (const auto* label : alert.findChildren<QLabel*>())
                shown += "\n" + label->text().toStdString() + "\n";
            testsupport::Screenshot::write(alert, "preset-import-" + path.stem().string());
        });
        const auto before = contentsOf(path);
        window->importPresets(path);
        waitForAlert();
        // The text is filled in by the alert's handler, so the check waits for it and not just for
        // an empty script.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !shown.empty(); }));
        EXPECT_NE(shown.find("\n" + message + "\n"), std::string::npos) << "the whole title: " << shown;
        EXPECT_EQ(describe(shapeOf(PresetManager::shared().groups())), "Travel[Trip]");
        EXPECT_EQ(describe(storedShape()), "Travel[Trip]");
        EXPECT_EQ(contentsOf(path), before) << "the file is left as it was";
    }
}

TEST_F(PresetFiles, ExportWritesTheSelectedGroupsOrElseTheSelectedPresetsInOneUnnamedGroup) {
    store({{"Travel", {"Trip", "City"}}, {"Work", {"Desk"}}});
    const auto written = folder / "out.lupresets";
    // A group and a preset of another group are selected together: the group decides, and Trip is
    // not written.
    select({group("Work"), preset("Trip")});
    testsupport::ModalScript::current().savePanel(written);
    window->exportPresets();
    ASSERT_TRUE(testsupport::pumpUntil([] { return testsupport::ModalScript::current().remaining() == 0; }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return std::filesystem::exists(written); }));
    EXPECT_EQ(describe(shapeOf(PresetFile::from(written).groups)), "Work[Desk]") << "presets of other groups left out";

    // Selected as Desk, City, but written as City, Desk, because Travel stands above Work in the
    // outline.
    select({preset("Desk"), preset("City")});
    window->exportPresets(written);
    EXPECT_EQ(describe(shapeOf(PresetFile::from(written).groups)), "[City,Desk]") << "in selection (row) order";
    EXPECT_EQ(contentsOf(written).find("\n  "), contentsOf(written).find('\n')) << "pretty-printed";
    EXPECT_EQ(describe(storedShape()), "") << "exporting saves nothing";
}

TEST_F(PresetFiles, AFailedExportShowsTheAlertAndLeavesTheEarlierFile) {
    store({{"Travel", {"Trip"}}});
    const auto earlier = folder.write("out.lupresets", "earlier");
    // Replaces the step that writes the file, so a write error can be had without filling a disk.
    // The exception's text is what the alert has to show.
    window->presetWriter = [](const PresetFile&, const std::filesystem::path&) {
        throw std::runtime_error("The disk is full.");
    };
    select({group("Travel")});
    testsupport::ModalScript::current().alert(1000, "The disk is full.");
    window->exportPresets(earlier);
    waitForAlert();
    EXPECT_EQ(contentsOf(earlier), "earlier");
}

TEST_F(PresetFiles, PastedTagLinesBecomeEntriesOfTheFirstSelectedPreset) {
    store({{"Travel", {"Trip"}}});
    const auto trip = preset("Trip");
    // The preset already has the artist tag, so the paste shows that a repeated tag is added and
    // does not replace the first.
    trip->insertEntries(
        {std::make_shared<const PresetItem::Entry>(TagItems::itemEXIFArtist().name, PresetEdition::keepCurrentValue())},
        0);
    // Three lines with one unknown tag in the middle: the line after it must still be read, which
    // gives 1 + 2 = 3 entries.
    TagPasteboard::shared().writeStringValueToPasteboard(
        "EXIF:Artist: \"Jane Doe\"\nXMP:NoSuchTagAnywhere: \"x\"\nXMP:Title: \"Harbour\"");
    select({group("Travel")});
    EXPECT_FALSE(window->canPasteMultipleTags()) << "a group takes no entries";
    select({trip});
    ASSERT_TRUE(window->canPasteMultipleTags());
    window->pasteMultipleTags();
    const auto entries = trip->entries();
    ASSERT_EQ(entries.size(), 3u) << "the unknown tag is skipped";
    EXPECT_EQ(entries[1]->tagName(), TagItems::itemEXIFArtist().name) << "added again after the existing entries";
    EXPECT_EQ(entries[1]->edition(),
              PresetEdition::useCustomValue({"Jane Doe", PresetEdition::UseCustomValueSettings::Insertion::replace}));
    EXPECT_EQ(entries[2]->tagName(), TagItems::itemXMPTitle().name);
    PresetManager stored;
    stored.loadFromDefaults();
    EXPECT_EQ(stored.groups().at(0)->presets().at(0)->entries().size(), 3u) << "saved";

    TagPasteboard::shared().writeStringValueToPasteboard("no tag here");
    EXPECT_FALSE(window->canPasteMultipleTags());
}

TEST_F(PresetFiles, ThePasteTagsButtonFollowsTheClipboard) {
    store({{"Travel", {"Trip"}}});
    TagPasteboard::shared().writeStringValueToPasteboard("no tag here");
    select({preset("Trip")});
    // Searched for again on every poll, so no pointer is kept to a button the window may have
    // replaced.
    const auto pasteButton = [&]() -> QToolButton* {
        for (auto* button : window->window()->findChildren<QToolButton*>())
            if (button->text() == "Paste Tags")
                return button;
        return nullptr;
    };
    // Tags copied in another window, then back to the manager, the preset still selected.
    const auto copyThenComeBack = [&](const std::string& text) {
        TagPasteboard::shared().writeStringValueToPasteboard(text);
        // The event is on the stack because sendEvent delivers it at once and does not take
        // ownership. It plays the user coming back to the manager's window.
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(window->window(), &activation);
    };
    ASSERT_TRUE(testsupport::pumpUntil([&] { return pasteButton() && !pasteButton()->isEnabled(); }));
    copyThenComeBack("XMP:Title: \"Harbour\"");
    EXPECT_TRUE(testsupport::pumpUntil([&] { return pasteButton() && pasteButton()->isEnabled(); }));
    copyThenComeBack("no tag here");
    EXPECT_TRUE(testsupport::pumpUntil([&] { return pasteButton() && !pasteButton()->isEnabled(); }));
}

} // namespace
