#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Lumora/FileBrowser/QuickLookPlayer.hpp"
#include "Lumora/FileBrowser/QuickLookVideoView.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Kestrel/Views/ViewAnimation.hpp"
#include "Lumora/Map/SyncRegionMapView.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/GateTask.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/TagValueTableModel.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/StandInDecoder.hpp"
#include "Vellum/PhotoEditingViewController.hpp"
#include "Vellum/PhotoEditingWindowController.hpp"
#include "Vellum/PhotosImageView.hpp"
#include "Vellum/ViewAlpha.hpp"
#include "VellumWorld.hpp"

#include "Platform/MainQueue.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {

using testsupport::ModalScript;
using testsupport::pumpUntil;
using vellumtest::VellumWorld;

const std::vector<std::string> gpsAndLocation{"-GPSLatitude=48.8584", "-GPSLatitudeRef=N",
                                              "-GPSLongitude=2.2945", "-GPSLongitudeRef=E",
                                              "-IPTC:City=Paris",     "-IPTC:Country-PrimaryLocationName=France",
                                              "-IPTC:Keywords=tower"};

// Whether the view shows, or is on its way to show, once a fade has ended.
bool shows(const QWidget* view) {
    return !isHiddenOrHiding(*view);
}

std::vector<std::string> sectionNames(const VellumWorld& world) {
    std::vector<std::string> names;
    const auto& entries = world.viewer().tableModel()->content()->entries;
    for (const int row : world.headerRows())
        names.push_back(entries[static_cast<std::size_t>(row)].asSection()->rawValue);
    return names;
}

std::vector<std::string> defaultSectionNames() {
    std::vector<std::string> names;
    for (const auto& entry : TagSet::forImages().entries)
        if (const auto* section = std::get_if<TagSection>(&entry.value))
            names.push_back(section->rawValue);
    return names;
}

TEST(VellumLoading, AFileWithGPSAndIPTCLocationShowsItsTagsOnePinAndBothCopyButtons) {
    VellumWorld world;
    const auto file = vellumtest::makePicture(world.folder() / "IMG_1.jpg", {900, 600}, gpsAndLocation);
    ASSERT_TRUE(world.open(file));
    auto& viewer = world.viewer();
    ASSERT_TRUE(viewer.metadataFile());
    EXPECT_EQ(viewer.metadataFile()->url(), file);
    EXPECT_EQ(sectionNames(world), defaultSectionNames()) << "the viewer's own tag set, sections shown";
    const auto city = world.row(TagName("IPTC", "City"));
    ASSERT_TRUE(city);
    EXPECT_GT(*city, world.headerRows().front());
    EXPECT_TRUE(world.row(TagName("IPTC", "Country-PrimaryLocationName")));

    SyncRegionMapView* map = viewer.mapView();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->annotations().size(), 1u);
    EXPECT_TRUE(viewer.noLocationView()->isHidden());
    for (QAbstractButton* button : {viewer.copyCoordinateButton(), viewer.copyLocationButton()}) {
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
        EXPECT_DOUBLE_EQ(alphaValue(*button), 1.0);
    }
    EXPECT_TRUE(pumpUntil([&] { return !shows(viewer.placeholderTextField()) && shows(viewer.valueTableView()); }));
    EXPECT_TRUE(shows(viewer.jumpPopUpButton()));
    EXPECT_FALSE(viewer.busyIndicator()->isVisible());

    // The picture is the file's own, made off the main thread, since no placeholder was handed over.
    ASSERT_TRUE(pumpUntil([&] { return viewer.imageView()->image().has_value(); }));
    EXPECT_EQ(viewer.imageView()->image()->size(), QSize(900, 600));
    EXPECT_FALSE(viewer.imageView()->isHidden());
    EXPECT_TRUE(viewer.playerView()->isHidden());
    EXPECT_TRUE(world.settle());
    testsupport::Screenshot::write(*world.window().window(), "vellum");
}

TEST(VellumLoading, AFileWithoutGPSShowsTheNoLocationViewAndOnlyItsIPTCLocationCanBeCopied) {
    VellumWorld world;
    const auto file = vellumtest::makePicture(world.folder() / "IMG_2.jpg", {600, 900}, {"-IPTC:City=Lyon"});
    ASSERT_TRUE(world.open(file));
    auto& viewer = world.viewer();
    SyncRegionMapView* map = viewer.mapView();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->annotations().empty());
    EXPECT_FALSE(viewer.noLocationView()->isHidden());
    EXPECT_FALSE(viewer.copyCoordinateButton()->isEnabled());
    EXPECT_DOUBLE_EQ(alphaValue(*viewer.copyCoordinateButton()), 0.2);
    EXPECT_TRUE(viewer.copyLocationButton()->isEnabled());
    EXPECT_DOUBLE_EQ(alphaValue(*viewer.copyLocationButton()), 1.0);
    EXPECT_FALSE(viewer.canCopyGPSCoordinate());
    EXPECT_TRUE(viewer.canCopyIPTCLocation());
    ASSERT_TRUE(pumpUntil([&] { return viewer.imageView()->image().has_value(); }));
    EXPECT_TRUE(world.settle());
    testsupport::Screenshot::write(*world.window().window(), "vellum-no-location");
}

TEST(VellumLoading, AFileThatYieldsNoEditorShowsOneCriticalSheetWithItsPathUnderTheHomeAbbreviated) {
    VellumWorld world;
    testsupport::ScopedEnvironment home("HOME", world.folder().path().c_str());
    const auto missing = world.folder() / "Pictures" / "gone.jpg";
    std::string listed;
    ModalScript::current().alert(Alert::firstButtonResponse, TL("ImportFilesErrorsAlertMessageText"),
                                 [&](QWidget& alert) {
                                     for (const auto* list : alert.findChildren<QListWidget*>())
                                         for (int row = 0; row < list->count(); ++row)
                                             listed += list->item(row)->text().toStdString();
                                 });
    world.start(missing);
    ASSERT_TRUE(pumpUntil([&] { return !world.viewer().isLoading() && ModalScript::current().remaining() == 0; }));
    testsupport::pumpEvents();
    EXPECT_EQ(listed, "~/Pictures/gone.jpg");
    auto& viewer = world.viewer();
    EXPECT_FALSE(viewer.metadataFile());
    EXPECT_TRUE(pumpUntil([&] { return shows(viewer.placeholderTextField()); }));
    EXPECT_TRUE(isHiddenOrHiding(*viewer.valueTableView()));
    for (QAbstractButton* button : {viewer.copyCoordinateButton(), viewer.copyLocationButton()}) {
        EXPECT_FALSE(button->isEnabled());
        EXPECT_DOUBLE_EQ(alphaValue(*button), 0.2);
    }
    EXPECT_FALSE(viewer.canExportSidecarFile());
}

TEST(VellumLoading, IconsStereoPicturesAndSidecarsTheToolReadsAreShown) {
    testsupport::TempDir folder;
    // An icon holding one PNG picture, as the tool and the desktop read it.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    std::string icon("\0\0\1\0\1\0\x10\x10\0\0\1\0\x20\0", 14);
    for (const std::uint32_t number : {static_cast<std::uint32_t>(png.size()), std::uint32_t{22}})
        for (int shift = 0; shift < 32; shift += 8)
            icon += static_cast<char>((number >> shift) & 0xFF);
    icon += png.toStdString();
    const auto ico = folder.write("favicon.ico", icon);
    const auto jps = vellumtest::makePicture(folder / "pair.jpg", {600, 300}, {"-EXIF:Artist=Ann"});
    std::filesystem::rename(jps, folder / "pair.jps");
    const auto xmp = folder.write(
        "sidecar.xmp", "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/"
                       "22-rdf-syntax-ns#'><rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
                       "<dc:format>image/jpeg</dc:format></rdf:Description></rdf:RDF></x:xmpmeta>");
    for (const auto& file : {ico, folder / "pair.jps", xmp}) {
        SCOPED_TRACE(file.filename().string());
        VellumWorld world;
        ASSERT_TRUE(world.open(file)) << "no sheet blames the file's type";
        ASSERT_TRUE(world.viewer().metadataFile());
        EXPECT_EQ(world.viewer().metadataFile()->url(), file);
    }
}

TEST(VellumLoading, ADamagedStoredTagSetAsksToQuitOrResetAndResetShowsTheDefaultSet) {
    ASSERT_TRUE(KitSettings::shared().userDefaults()->setData(
        TagSetManager::userDefaultsKey(TagSetManager::Domain::vellum), "{\"not\": \"a tag set\"}"));
    bool quit = false;
    bool finished = false;
    ModalScript::current().alert(Alert::firstButtonResponse, TL("TagSetLoadingFailedAlertMessageText"));
    PhotoEditingViewController::loadTagSets([&] { quit = true; }, [&] { finished = true; });
    ASSERT_TRUE(pumpUntil([&] { return quit || finished; }));
    EXPECT_TRUE(quit) << "the first button quits";
    EXPECT_FALSE(finished);

    quit = false;
    ModalScript::current().alert(Alert::firstButtonResponse + 1, TL("TagSetLoadingFailedAlertMessageText"));
    PhotoEditingViewController::loadTagSets([&] { quit = true; }, [&] { finished = true; });
    ASSERT_TRUE(pumpUntil([&] { return quit || finished; }));
    EXPECT_TRUE(finished);
    EXPECT_FALSE(quit);
    EXPECT_EQ(TagSetManager::shared().tagSet(TagSetManager::Domain::vellum), TagSet::forImages());

    VellumWorld world(VellumWorld::TagSets::asLoaded);
    ASSERT_TRUE(world.open(vellumtest::makePicture(world.folder() / "a.jpg", {40, 30})));
    EXPECT_EQ(sectionNames(world), defaultSectionNames());
}

TEST(VellumLoading, TheMainQueueRunsDuringALoadAndTheCopyAndExportCommandsWaitForTheFile) {
    VellumWorld world;
    const auto file = vellumtest::makePicture(world.folder() / "IMG_3.jpg", {80, 60}, gpsAndLocation);
    // The reading queue is held, so the load cannot end before the test opens it.
    const auto gate = testsupport::GateTask::make("Held", AbstractTask::Priority::reading);
    TaskManager::shared().addTask(gate);
    world.start(file);
    auto& viewer = world.viewer();
    EXPECT_TRUE(viewer.isLoading());
    bool ran = false;
    platform::MainQueue::async([&] { ran = true; });
    EXPECT_TRUE(pumpUntil([&] { return ran; })) << "the main queue is served while the file is read";
    EXPECT_TRUE(viewer.isLoading());
    EXPECT_TRUE(viewer.busyIndicator()->isVisible());
    EXPECT_TRUE(isHiddenOrHiding(*viewer.placeholderTextField()));
    for (const char* selector : {"copyGPSCoordinate:", "copyDisplayedTags:", "exportSidecarJSON:"}) {
        ValidatedItem item{selector, 0, std::nullopt};
        EXPECT_FALSE(viewer.validateUserInterfaceItem(item)) << selector;
    }
    EXPECT_FALSE(viewer.copyCoordinateButton()->isEnabled());

    gate->open();
    ASSERT_TRUE(pumpUntil([&] { return !viewer.isLoading(); }));
    ASSERT_TRUE(world.waitForTable());
    EXPECT_FALSE(viewer.busyIndicator()->isVisible());
    EXPECT_TRUE(viewer.copyCoordinateButton()->isEnabled());
    ValidatedItem item{"exportSidecarJSON:", 0, std::nullopt};
    EXPECT_TRUE(viewer.validateUserInterfaceItem(item));
}

TEST(VellumLoading, TheLibraryIsToldNothingWasEditedAndNothingIsHandedBack) {
    VellumWorld world;
    const auto file = vellumtest::makePicture(world.folder() / "IMG_4.jpg", {80, 60});
    EXPECT_FALSE(std::make_shared<PhotoEditingViewController>()->shouldShowCancelConfirmation()) << "no file";
    ASSERT_TRUE(world.open(file));
    auto& viewer = world.viewer();
    EXPECT_FALSE(viewer.canHandle({"com.orvelle.lumora.vellum", "1.0", "adjustments"}));
    EXPECT_FALSE(viewer.shouldShowCancelConfirmation());
    viewer.copyDisplayedTags();
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_FALSE(viewer.shouldShowCancelConfirmation()) << "a copy edits nothing";
    int completions = 0;
    viewer.finishContentEditing([&](const std::optional<platform::PhotoContentEditingOutput>& output) {
        ++completions;
        EXPECT_FALSE(output);
    });
    EXPECT_EQ(completions, 1) << "at once";

    // Ctrl+W closes the window, which finishes the editing once; the file is left as it was.
    const auto before = testsupport::readFile(file);
    bool finished = false;
    world.window().didFinish = [&] { finished = true; };
    QWidget* window = world.window().window();
    window->activateWindow();
    ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == window; }));
    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(pumpUntil([&] { return finished; }));
    EXPECT_TRUE(world.window().hasFinished());
    EXPECT_EQ(testsupport::readFile(file), before);
}

/// A player that only counts what it is asked.
class CountingPlayer : public QuickLookPlayer {
public:
    void play() override {
        ++plays;
        playing = true;
    }
    void pause() override { playing = false; }
    void rewind() override {}
    bool isPlaying() const override { return playing; }
    void removeFromView() override {}

    int plays = 0;
    bool playing = false;
};

TEST(VellumLoading, AMovieIsHandedOverAsItsAudiovisualAssetAndPlaysInsteadOfThePicture) {
    using Window = PhotoEditingWindowController;
    VellumWorld world;
    const auto movie = world.folder().write("clip.mov", "not a movie");
    const auto picture = vellumtest::makePicture(world.folder() / "b.jpg", {40, 30});
    EXPECT_EQ(Window::contentEditingInput(movie).audiovisualAssetURL, movie);
    EXPECT_FALSE(Window::contentEditingInput(movie).fullSizeImageURL);
    EXPECT_EQ(Window::contentEditingInput(picture).fullSizeImageURL, picture);
    EXPECT_FALSE(Window::contentEditingInput(picture).audiovisualAssetURL);

    std::vector<std::filesystem::path> played;
    std::shared_ptr<CountingPlayer> player;
    const auto previous =
        QuickLookPlayer::setFactory([&](const std::filesystem::path& media, QuickLookVideoView* view) {
            EXPECT_NE(view, nullptr);
            played.push_back(media);
            player = std::make_shared<CountingPlayer>();
            return player;
        });
    world.start(movie);
    EXPECT_EQ(played, std::vector<std::filesystem::path>{movie});
    ASSERT_TRUE(player);
    EXPECT_EQ(player->plays, 1);
    auto& viewer = world.viewer();
    EXPECT_FALSE(viewer.playerView()->isHidden());
    EXPECT_TRUE(viewer.imageView()->isHidden());
    // The tool reads a file's own tags of any file, so a file is loaded; no picture is made for it.
    EXPECT_TRUE(pumpUntil([&] { return !viewer.isLoading(); }));
    EXPECT_TRUE(viewer.metadataFile());
    EXPECT_TRUE(testsupport::waitForTasksIdle());
    testsupport::pumpEvents();
    EXPECT_TRUE(viewer.imageView()->isHidden());
    EXPECT_FALSE(viewer.imageView()->image());
    QuickLookPlayer::setFactory(previous);
}

// The decoder's process is ended with the window that waits for its picture: the viewer does not stay until it
// answers.
TEST(VellumLoading, ClosingTheViewerEndsTheDecodeOfItsPicture) {
    testsupport::StandInDecoder::Settings holding;
    holding.holdsAnswers = true;
    holding.announces = true;
    testsupport::StandInDecoder decoder(holding);
    {
        VellumWorld world;
        ASSERT_TRUE(world.open(vellumtest::makePicture(world.folder() / "IMG_1.jpg", {900, 600})));
        decoder.waitForReceived(1);
        EXPECT_FALSE(world.viewer().imageView()->image());
    }
    EXPECT_EQ(decoder.received().size(), 1u);
    EXPECT_TRUE(decoder.answered().empty()) << "the viewer waited for the decoder to answer";
}

} // namespace
