/*
 * Follows a place from the search sheet into a preset's entries, then into a photo on disk. In
 * that test the geocoder is faked and the sheet is driven by a script, so no network or user is
 * needed; the final check reads the file with ExifTool instead of the program's own reader. A
 * second test covers the cases in which nothing may change: no preset selected, and a cancelled
 * sheet.
 */
#include "PresetManagerFixture.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor+Preset.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "FileFixtures.hpp"
#include "LocationSearchFixtures.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/SheetHost.hpp"
#include "Support/Command.hpp"
#include "Support/TempDir.hpp"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

using PresetFoundPlace = presettest::PresetManagerTest;

// What the tool reads of one tag of the file, as a number where it is one.
std::string readTag(const std::filesystem::path& file, const std::string& tag) {
    // -s3 prints the bare value and -n turns off text conversion, so an altitude reads as "634"
    // and a tag the file lacks reads as an empty string once line ends are cut.
    std::string value = testsupport::exiftool({"-s3", "-n", "-" + tag, file.string()});
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r'))
        value.pop_back();
    return value;
}

TEST_F(PresetFoundPlace, APlaceChosenInTheSheetBecomesEntriesThatPlaceAPhotoWithoutATimeStamp) {
    locationtest::ScopedFakeGeocoder geocoder;
    locationtest::ScopedFavorites favorites;
    geocoder->setResponder([](const FakeGeocoder::Call&) {
        return GeocodeResult{{locationtest::town("Lyon", 45.7485, 4.8467, "France")}, std::nullopt};
    });
    store({{"Travel", {"Trip"}}});
    const auto trip = preset("Trip");
    // Held as a pointer so the test can later check that this very entry is still in front.
    const auto kept =
        std::make_shared<const PresetItem::Entry>(TagName("XMP", "Title"), PresetEdition::keepCurrentValue());
    trip->insertEntries({kept}, 0);
    select({trip});
    ASSERT_TRUE(window->canSearchLocation());

    auto& script = testsupport::ModalScript::current();
    script.sheet(0, [](QWidget& sheet) {
        auto* field = sheet.findChild<QLineEdit*>("FindLocationSearchField");
        ASSERT_TRUE(field);
        testsupport::retype(*field, "Lyon");
        QTest::keyClick(field, Qt::Key_Return);
        QPushButton* apply = nullptr;
        for (auto* button : sheet.findChildren<QPushButton*>())
            if (button->text() == "Apply")
                apply = button;
        ASSERT_TRUE(apply);
        // Apply becomes usable when the search has a result, and that arrives later through the
        // event loop; a click before then would do nothing.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return apply->isEnabled(); }, std::chrono::seconds(30)));
        apply->click();
    });
    window->searchLocation();
    // The entries may be added after the sheet is answered, so both conditions are waited for.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return script.remaining() == 0 && trip->entries().size() > 1; }));

    const auto entries = trip->entries();
    EXPECT_EQ(entries.front(), kept) << "the place's entries come after the preset's";
    const PresetItem::Entries added(entries.begin() + 1, entries.end());
    ASSERT_GE(added.size(), 6u) << "position and address in every family";
    EXPECT_TRUE(std::is_sorted(added.begin(), added.end(), [](const auto& left, const auto& right) {
        return left->tagName() < right->tagName();
    })) << "by stream, then key";
    std::map<std::string, std::string> values;
    for (const auto& entry : added) {
        const auto* custom = std::get_if<PresetEdition::UseCustomValueSettings>(&entry->edition().value);
        ASSERT_TRUE(custom) << entry->tagName().description();
        EXPECT_EQ(custom->insertion, PresetEdition::UseCustomValueSettings::Insertion::replace);
        // An empty value set to replace would clear the tag, so emptiness is ruled out for the GPS
        // keys.
        if (entry->tagName().key.rawValue.starts_with("GPS")) {
            EXPECT_FALSE(custom->value.empty()) << entry->tagName().description() << ": a place clears no position tag";
        }
        values[entry->tagName().description()] = custom->value;
    }
    EXPECT_TRUE(values.count("EXIF:GPSLatitude"));
    EXPECT_EQ(values.count("EXIF:GPSTimeStamp"), 0u) << "a found place has no time stamp";
    EXPECT_EQ(values.count("EXIF:GPSDateStamp"), 0u);
    PresetManager stored;
    stored.loadFromDefaults();
    EXPECT_EQ(stored.groups().at(0)->presets().at(0)->entries().size(), entries.size()) << "saved at once";

    // Applied to a photo and saved as the program saves, the tool reads the place back.
    testsupport::TempDir folder;
    // The photo starts without a time or date stamp, since assigning nothing deletes a tag in
    // ExifTool, but with an altitude and direction that the found place does not have. Those must
    // come through the save untouched.
    const auto photo = editortest::makeJpeg(folder / "photo.jpg",
                                            {"-EXIF:GPSTimeStamp=", "-EXIF:GPSDateStamp=", "-GPS:GPSAltitude=634",
                                             "-GPS:GPSAltitudeRef=0", "-GPS:GPSImgDirection=164",
                                             "-GPS:GPSImgDirectionRef=M", "-XMP-exif:GPSAltitude=634"});
    const auto files = editortest::importFiles({photo});
    ASSERT_EQ(files.size(), 1u);
    const auto& editor = files.front()->editor();
    applyPresetEntries(*editor, trip->entries());
    const auto save = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({editor}));
    TaskManager::shared().addTask(save);
    // The save runs as a task, so the file can be read back when the task queue is idle.
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(save->errors().size(), 0u) << save->errorListDescription();
    // The file stores the position as fractions, so the number read back is compared within 0.0001
    // degrees. Lyon lies north and east, so the unsigned EXIF value needs no hemisphere reference.
    EXPECT_NEAR(std::stod(readTag(photo, "EXIF:GPSLatitude")), 45.7485, 1e-4);
    EXPECT_NEAR(std::stod(readTag(photo, "EXIF:GPSLongitude")), 4.8467, 1e-4);
    EXPECT_EQ(readTag(photo, "XMP:City"), "Lyon");
    EXPECT_EQ(readTag(photo, "EXIF:GPSTimeStamp"), "");
    EXPECT_EQ(readTag(photo, "EXIF:GPSAltitude"), "634") << "the photo keeps what the place does not carry";
    EXPECT_EQ(readTag(photo, "EXIF:GPSAltitudeRef"), "0");
    EXPECT_EQ(readTag(photo, "EXIF:GPSImgDirection"), "164");
    EXPECT_EQ(readTag(photo, "EXIF:GPSImgDirectionRef"), "M");
    EXPECT_EQ(readTag(photo, "XMP:GPSAltitude"), "634");
}

TEST_F(PresetFoundPlace, CancelOrNoPresetChangesNothing) {
    store({{"Travel", {"Trip"}}});
    const auto trip = preset("Trip");
    select({group("Travel")});
    EXPECT_FALSE(window->canSearchLocation());
    // Asked for although it is not allowed: no sheet is scripted here, because none should open.
    window->searchLocation();
    testsupport::pumpEvents();
    select({trip});
    locationtest::ScopedFavorites favorites;
    // A sheet with no handler is simply closed, without a place being chosen.
    testsupport::ModalScript::current().sheet(0);
    window->searchLocation();
    ASSERT_TRUE(testsupport::pumpUntil([] { return testsupport::ModalScript::current().remaining() == 0; }));
    testsupport::pumpEvents();
    EXPECT_TRUE(trip->entries().empty());
}

} // namespace
