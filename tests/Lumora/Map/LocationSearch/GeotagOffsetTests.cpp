/*
 * Follows a time offset from three text fields to the position written into a photo. The accessory
 * turns hours, minutes and seconds into one string, or into no value when a field does not read,
 * and an open panel carrying it cannot be confirmed in that state. The last test hands the
 * untouched default to the import task and reads the coordinates back with exiftool, so the sign
 * and meaning of the offset are checked against the real tool.
 */
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/FolderImportGeotagTask.hpp"
#include "Lumora/Kestrel/Views/FilePanel.hpp"
#include "Lumora/Map/GeotagsSyncViewController.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/Support/SheetHost.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>

#include <ctime>
#include <fstream>

namespace {

using testsupport::pumpUntil;

/// The process and the tool it starts in a time zone, for one scope.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone)
        : zone_(std::in_place, "TZ", zone) {
        // The C library keeps the zone it has read, so it must be told to read TZ again after the
        // variable is set.
        tzset();
    }
    ~ScopedTimeZone() {
        // Ended by hand before tzset(). Left to the member's own destruction, TZ would be restored
        // after this body, and the process would keep the test's zone.
        zone_.reset();
        tzset();
    }

private:
    // Optional so that the destructor can end it early; it holds a value for the whole life of the
    // object.
    std::optional<testsupport::ScopedEnvironment> zone_;
};

// Loads the view without showing it, because the text fields are needed before any panel displays
// them.
std::shared_ptr<GeotagsSyncViewController> loadedAccessory() {
    auto sync = std::make_shared<GeotagsSyncViewController>();
    sync->forceLoadIfNeeded();
    return sync;
}

void fill(GeotagsSyncViewController& sync, const QString& hours, const QString& minutes, const QString& seconds) {
    sync.hhTextField()->setText(hours);
    sync.mmTextField()->setText(minutes);
    sync.ssTextField()->setText(seconds);
}

// Looks for the accepting role instead of a label, so it works whatever the prompt says. Gives
// null when there is no button box or no such button.
QAbstractButton* confirmButton(QWidget& panel) {
    auto* box = panel.findChild<QDialogButtonBox*>();
    if (!box)
        return nullptr;
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return button;
    return nullptr;
}

TEST(GeotagOffset, FieldsGiveTheToolsOffsetOrAreRefused) {
    EXPECT_EQ(loadedAccessory()->hhmmssValue(), "00:00:00") << "the decided start, not the time zone's offset";
    // The sign belongs to the hours and covers the whole offset. Positive hours are padded to two
    // digits, "5" to "05", while "-2" already fills two places and stays. "-0" becomes "-00",
    // because a plain number zero would lose the sign and turn half an hour back into half an hour
    // ahead. Empty fields count as zero; minutes and seconds take no sign and must stay below 60.
    const struct {
        const char *hours, *minutes, *seconds;
        std::optional<std::string> value;
    } cases[] = {
        {"-2", "15", "0", "-2:15:00"},   {"-0", "30", "0", "-00:30:00"},
        {"5", "30", "0", "05:30:00"},    {"-12", "5", "7", "-12:05:07"},
        {"+3", "0", "0", "03:00:00"},    {" 2 ", " 7", "9 ", "02:07:09"},
        {"", "", "", "00:00:00"},        {"1", "", "", "01:00:00"},
        {"-1", "59", "59", "-1:59:59"},  {"1", "90", "0", std::nullopt},
        {"1", "-30", "0", std::nullopt}, {"1", "+30", "0", std::nullopt},
        {"1", "0", "60", std::nullopt},  {"x", "0", "0", std::nullopt},
        {"-", "0", "0", std::nullopt},   {"1.5", "0", "0", std::nullopt},
        {"1", "3,5", "0", std::nullopt}, {"99999999999999999999", "0", "0", std::nullopt},
        {"--1", "0", "0", std::nullopt},
    };
    for (const auto& check : cases) {
        // A new accessory for each case, so no text or mark from the case before can affect the
        // result.
        const auto sync = loadedAccessory();
        fill(*sync, check.hours, check.minutes, check.seconds);
        EXPECT_EQ(sync->hhmmssValue(), check.value) << check.hours << "|" << check.minutes << "|" << check.seconds;
        // The static function must agree with the fields, so both ways to the value follow the
        // same rules.
        EXPECT_EQ(GeotagsSyncViewController::offsetValue(check.hours, check.minutes, check.seconds), check.value);
    }

    // Only the field that does not read is marked, and the mark goes with the mistake.
    const auto sync = loadedAccessory();
    fill(*sync, "1", "90", "0");
    EXPECT_FALSE(sync->hhTextField()->property("refused").toBool());
    EXPECT_TRUE(sync->mmTextField()->property("refused").toBool());
    EXPECT_FALSE(sync->mmTextField()->toolTip().isEmpty());
    // Changing the text is enough to clear the mark; the value is not asked for in between.
    sync->mmTextField()->setText("30");
    EXPECT_FALSE(sync->mmTextField()->property("refused").toBool());
}

TEST(GeotagOffset, ThePanelCannotBeConfirmedWhileAFieldIsRefused) {
    testsupport::TempDir folder;
    const auto track = folder.write("track.gpx", "<gpx/>");
    const auto host = testsupport::SheetHost::make();
    auto panel = FilePanel::openPanel();
    panel->allowedFileTypes = {"gpx"};
    panel->directoryURL = folder.path();
    panel->prompt = "Import";
    const auto sync = std::make_shared<GeotagsSyncViewController>();
    sync->installOn(*panel);

    // A failed ASSERT inside the callback leaves just the callback. This flag shows that it ran to
    // its end.
    bool checked = false;
    // Set up before the sheet begins, since the callback runs while the panel is open and the
    // track is then given as the answer.
    testsupport::ModalScript::current().openPanel({track}, [&](QWidget& window) {
        auto& dialog = static_cast<QFileDialog&>(window);
        dialog.selectFile(QString::fromStdString(track.string()));
        testsupport::pumpEvents();
        QAbstractButton* import = confirmButton(dialog);
        ASSERT_TRUE(import);
        EXPECT_TRUE(import->isEnabled());
        fill(*sync, "-1", "30", "0");
        dialog.resize(760, 520);
        testsupport::Screenshot::write(dialog, "geotag-offset");

        sync->mmTextField()->setText("90");
        // No events are pumped here: the button must follow the field's text at once.
        EXPECT_FALSE(import->isEnabled());
        // The file list's own changes leave it disabled, and a double-clicked file does not confirm either.
        dialog.selectFile(QString::fromStdString(track.string()));
        // Lets the dialog's delayed updates run, which could otherwise enable the button again
        // after the check.
        testsupport::pumpEvents();
        EXPECT_FALSE(import->isEnabled());
        // Called through QDialog because QFileDialog makes accept() protected. The call is
        // virtual, so the dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
        EXPECT_TRUE(ModalSession::isRunning(&dialog));
        testsupport::Screenshot::write(dialog, "geotag-offset-refused");

        // The field has to read again before the callback returns, or the panel could not be
        // confirmed with the scripted answer.
        sync->mmTextField()->setText("30");
        EXPECT_TRUE(import->isEnabled());
        checked = true;
    });
    std::optional<int> code;
    panel->beginSheetModal(host->window(), [&](int answer) { code = answer; });
    ASSERT_TRUE(pumpUntil([&] { return code.has_value(); }));
    EXPECT_TRUE(checked);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(panel->url(), track);
    EXPECT_EQ(sync->hhmmssValue(), "-1:30:00");
}

TEST(GeotagOffset, TheDefaultOffsetMatchesACameraOnLocalTimeWithTheTrack) {
    // Declared first, so the zone lasts until everything else in the test is gone, including the
    // runs of exiftool.
    const ScopedTimeZone paris("Europe/Paris");
    testsupport::TempDir folder;
    // Three points ten minutes apart, with 45.5, 6.5 at 10:00Z in the middle. An offset wrong by
    // ten minutes would already land on another point.
    const auto track = folder.write(
        "track.gpx", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><trkseg>\n"
                     "<trkpt lat=\"45.0\" lon=\"6.0\"><time>2026-07-01T09:50:00Z</time></trkpt>\n"
                     "<trkpt lat=\"45.5\" lon=\"6.5\"><time>2026-07-01T10:00:00Z</time></trkpt>\n"
                     "<trkpt lat=\"46.0\" lon=\"7.0\"><time>2026-07-01T10:10:00Z</time></trkpt>\n"
                     "</trkseg></trk></gpx>\n");
    const auto photos = folder / "photos";
    std::filesystem::create_directories(photos);
    const auto photo = photos / "noon.jpg";
    std::ofstream(photo, std::ios::binary) << testsupport::tinyJpeg();
    // This tag carries no zone, so 12:00:00 is read as local time. Paris is two hours ahead of UTC
    // in July, which gives 10:00Z.
    testsupport::exiftool({"-q", "-overwrite_original", "-DateTimeOriginal=2026:07:01 12:00:00", photo.string()});

    FolderImportGeotagTask::Settings settings(
        ETTagEditor::make(TagStorage(TagStorageSource(photos, nullptr, std::nullopt))));
    settings.geotagFileURL = track;
    settings.geoSyncString = loadedAccessory()->hhmmssValue();
    ASSERT_EQ(settings.geoSyncString, "00:00:00");
    const auto task = std::make_shared<FolderImportGeotagTask>(settings);
    task->perform();
    testsupport::pumpEvents();
    // Reports each error by its text, so a failed import explains itself before the coordinates
    // are compared.
    for (const auto& error : task->errors())
        ADD_FAILURE() << AbstractTask::localizedDescription(error);
    // -s3 prints bare values and -n plain numbers, so the whole output can be compared as two
    // lines.
    EXPECT_EQ(testsupport::exiftool({"-s3", "-n", "-GPSLatitude", "-GPSLongitude", photo.string()}), "45.5\n6.5\n")
        << "12:00 in Paris in July is 10:00Z";
}

} // namespace
