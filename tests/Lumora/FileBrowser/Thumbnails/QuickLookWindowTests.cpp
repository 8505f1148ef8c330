/*
 * Drives a QuickLookWindowController over a list of small temporary files and checks its title,
 * buttons, picture and player after selections, keys and actions. The fixture swaps the player
 * factory for one that hands out counting players, so playback is read as numbers. Previews arrive
 * through the event loop, so a test changes the selection and then waits in shown() before it
 * reads the preview. Two tests do without the fixture: one paints frames into a video view, the
 * other builds its own files and controller to measure a long name.
 */
#include "FileFixtures.hpp"
#include "ThumbnailFixtures.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"
#include "Lumora/FileBrowser/MetadataFileList.hpp"
#include "Lumora/FileBrowser/QuickLookPictureView.hpp"
#include "Lumora/FileBrowser/QuickLookPlayer.hpp"
#include "Lumora/FileBrowser/QuickLookVideoView.hpp"
#include "Lumora/FileBrowser/QuickLookWindowController.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

using testsupport::pumpUntil;
using Kind = FileContent::Kind;

/// A player that only counts what it is asked.
class CountingPlayer : public QuickLookPlayer {
public:
    // Each call counts, even while already playing, so a restart after the end shows up as one
    // more play.
    void play() override {
        ++plays;
        playing = true;
    }
    void pause() override { playing = false; }
    void rewind() override { ++rewinds; }
    bool isPlaying() const override { return playing; }
    void removeFromView() override { removed = true; }

    int plays = 0;
    int rewinds = 0;
    // Rewinding leaves this alone and only pause() clears it, so false after a play proves that
    // pause() was called.
    bool playing = false;
    bool removed = false;
};

class QuickLookWindow : public ::testing::Test {
protected:
    // The tests address these files by index: 0, 1 and 3 are pictures of 80x40, 40x40 and 90x60,
    // and 2 is the sound. The sizes differ so that the size of the shown image tells which picture
    // it is.
    void SetUp() override {
        using namespace thumbnailtest;
        files = editortest::importFiles({makePicture(folder / "a.jpg", 80, 40, Qt::red),
                                         makePicture(folder / "b.jpg", 40, 40, Qt::blue), makeSound(folder / "c.wav"),
                                         makePicture(folder / "d.jpg", 90, 60, QColor(60, 150, 90))});
        ASSERT_EQ(files.size(), 4u);
        list->setFiles(files);
        // The returned factory is kept for TearDown. The replacement captures this, so it must not
        // stay installed after the fixture is gone. Each player is shared with the fixture, which
        // lets a test read its counts after the controller has let go of it.
        previousFactory = QuickLookPlayer::setFactory([this](const std::filesystem::path&, QuickLookVideoView*) {
            auto player = std::make_shared<CountingPlayer>();
            players.push_back(player);
            return player;
        });
        // The setting is written anew for each test because an unpinned window closes when it
        // loses the key status, and one of the tests unpins it.
        UserDefaultsKeys::quickLookIsPinned().write(true);
    }
    void TearDown() override {
        // The window closes while the list, the players and the folder still exist; members are
        // destroyed only after TearDown.
        controller->close();
        QuickLookPlayer::setFactory(previousFactory);
    }

    /// Waits until the preview of the first selected file is shown.
    bool shown() {
        // An idle count alone would not tell which file the preview belongs to, so the loaded file
        // must also match the selection and its content must be there.
        return pumpUntil([&] {
            const auto& selection = list->selection();
            // The first index stands for the whole selection: {1, 3} waits for files[1]. An empty
            // selection gives null, for which no content is demanded.
            const auto target = selection.empty() ? nullptr : files[*selection.begin()];
            return controller->processingCount() == 0 && controller->loadedFile() == target &&
                   (!target || controller->orientedContent());
        });
    }

    // Members are built in the order of declaration and destroyed in reverse. The folder comes
    // first since the environment variable takes its path, and the list precedes the controller
    // that is constructed with it.
    testsupport::TempDir folder;
    testsupport::ScopedEnvironment cache{"XDG_CACHE_HOME", folder.path().c_str()};
    std::vector<std::shared_ptr<MetadataFile>> files;
    std::shared_ptr<MetadataFileList> list = std::make_shared<MetadataFileList>();
    std::shared_ptr<QuickLookWindowController> controller = std::make_shared<QuickLookWindowController>(list);
    std::vector<std::shared_ptr<CountingPlayer>> players;
    QuickLookPlayer::Factory previousFactory;
};

TEST_F(QuickLookWindow, WithNothingSelectedItShowsTheNoFileTitleAndNoPreview) {
    controller->enableQuickLook();
    ASSERT_TRUE(controller->isQuickLookEnabled());
    ASSERT_TRUE(shown());
    EXPECT_EQ(controller->filenameTextField()->text().toStdString(), "No File Selected");
    EXPECT_TRUE(controller->imageView()->image().isNull());
    EXPECT_EQ(controller->playerView(), nullptr) << "no video view until a sound or video is shown";
    EXPECT_FALSE(controller->noPreviewTextField()->isHidden());
    EXPECT_FALSE(controller->previousButton()->isEnabled());
    EXPECT_FALSE(controller->nextButton()->isEnabled());
    // The answer has three states: false refuses the action for now, while an empty optional, as
    // for saving, gives no verdict.
    EXPECT_EQ(controller->validateMetadataAction("exifRotateRight:"), false);
    EXPECT_EQ(controller->validateMetadataAction("saveDocument:"), std::nullopt);
}

TEST_F(QuickLookWindow, TheArrowButtonsFollowTheFirstAndLastSelectedFiles) {
    controller->enableQuickLook();
    struct Case {
        platform::IndexSet selection;
        bool previous;
        bool next;
    };
    // With files 0 to 3, going back depends on the first selected index and going on depends on
    // the last. {1, 3} can go back from 1 but not on from 3; {0, 2} can go on from 2 but not back
    // from 0; {1, 2} can do both.
    for (const Case& expected : std::vector<Case>{{{0}, false, true}, {{3}, true, false}, {{1, 3}, true, false},
                                                  {{0, 2}, false, true}, {{1, 2}, true, true}}) {
        list->setSelection(expected.selection);
        ASSERT_TRUE(shown());
        EXPECT_EQ(controller->previousButton()->isEnabled(), expected.previous) << *expected.selection.begin();
        EXPECT_EQ(controller->nextButton()->isEnabled(), expected.next) << *expected.selection.begin();
        EXPECT_EQ(controller->validateMetadataAction("selectPreviousFile:"), expected.previous);
        EXPECT_EQ(controller->validateMetadataAction("selectNextFile:"), expected.next);
        EXPECT_EQ(controller->filenameTextField()->text().toStdString(),
                  files[*expected.selection.begin()]->filename());
    }
}

TEST_F(QuickLookWindow, RotatingTurnsTheShownImageAtTheFlushWithoutANewPreview) {
    list->setSelection({0});
    controller->enableQuickLook();
    ASSERT_TRUE(shown());
    ASSERT_EQ(controller->orientedContent()->kind, Kind::image);
    EXPECT_EQ(controller->imageView()->image().size(), QSize(80, 40));
    // A QImage keeps its cache key until its pixels are replaced or changed, so an equal key after
    // the turn proves that the made preview was reused.
    const qint64 made = controller->thumbnailContent()->picture.cacheKey();
    QTest::qWait(400); // the picture's fade-in, for the screenshot only
    testsupport::Screenshot::write(*controller->window(), "quick-look-image");

    controller->exifRotateRight();
    // The turn reaches the image only when the pending tasks have run, so they are waited for
    // before the size is polled.
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    ASSERT_TRUE(pumpUntil([&] { return controller->imageView()->image().size() == QSize(40, 80); }));
    // Orientation 6 is a quarter turn to the right, which shows the 80x40 picture as 40x80.
    EXPECT_EQ(exifOrientationValue(*files[0]->editor()), 6);
    EXPECT_EQ(controller->thumbnailContent()->picture.cacheKey(), made) << "no new preview";
    EXPECT_EQ(controller->processingCount(), 0);
}

TEST_F(QuickLookWindow, ASoundPlaysThroughThePlayerAndLoopsAtItsEnd) {
    list->setSelection({2});
    controller->enableQuickLook();
    ASSERT_TRUE(shown());
    ASSERT_EQ(players.size(), 1u);
    ASSERT_EQ(controller->orientedContent()->kind, Kind::player);
    EXPECT_FALSE(controller->playerView()->isHidden());
    // This refers to an element of the vector, so it holds only as long as no further player is
    // added; the file selected below is a picture and needs none.
    const auto& player = players[0];
    // Showing the sound is enough to start it; the test never asks for play.
    EXPECT_EQ(player->plays, 1);
    // The test reports the end itself, in place of real playback. Each end must bring one rewind
    // and one play, on top of the first play: after the third there are 3 rewinds and 4 plays.
    // Repeating it catches a loop that works only once.
    for (int end = 1; end <= 3; ++end) {
        player->didPlayToEnd();
        EXPECT_EQ(player->rewinds, end);
        EXPECT_EQ(player->plays, end + 1);
    }

    // Moving to a picture changes the kind of content, so the player has to be paused and taken
    // out of its view. The view itself stays in existence and is merely hidden.
    list->setSelection({3});
    ASSERT_TRUE(shown());
    EXPECT_FALSE(player->playing) << "the player of a file no longer shown is paused";
    EXPECT_TRUE(player->removed);
    EXPECT_TRUE(controller->playerView()->isHidden());
}

TEST_F(QuickLookWindow, UnpinnedItClosesWhenAnotherWindowBecomesActivePinnedItStays) {
    list->setSelection({0});
    controller->enableQuickLook();
    ASSERT_TRUE(shown());
    // Called directly, so the result does not hang on how the platform activates windows.
    controller->windowDidResignKey();
    EXPECT_TRUE(controller->isQuickLookEnabled());
    EXPECT_TRUE(controller->pinButton()->isHidden());
    EXPECT_EQ(controller->validateMetadataAction("pinWindow:"), false);

    // From here the same resign call has the opposite outcome, so the setting alone makes the
    // difference.
    controller->unpinWindow();
    EXPECT_FALSE(controller->pinButton()->isHidden()) << "the buttons follow the setting";
    EXPECT_TRUE(controller->unpinButton()->isHidden());
    controller->windowDidResignKey();
    EXPECT_FALSE(controller->isQuickLookEnabled());
    EXPECT_EQ(controller->loadedFile(), nullptr) << "closing forgets the preview";
    EXPECT_FALSE(controller->orientedContent());
}

TEST_F(QuickLookWindow, KeysHideTheWindowAndMoveTheSelectionWhichThePreviewFollows) {
    list->setSelection({1});
    controller->enableQuickLook();
    ASSERT_TRUE(shown());
    QTest::keyClick(controller->window(), Qt::Key_Right);
    EXPECT_EQ(list->selection(), platform::IndexSet({2}));
    ASSERT_TRUE(shown());
    // Two moves back without a wait between them lead from 2 to 0. The preview must end at the
    // last selection, whatever was begun for the one in between.
    QTest::keyClick(controller->window(), Qt::Key_Up);
    QTest::keyClick(controller->window(), Qt::Key_Left);
    EXPECT_EQ(list->selection(), platform::IndexSet({0}));
    ASSERT_TRUE(shown());
    // 80x40 is the first file; the second, passed on the way, would be 40x40.
    EXPECT_EQ(controller->imageView()->image().size(), QSize(80, 40));
    QTest::keyClick(controller->window(), Qt::Key_Space);
    EXPECT_FALSE(controller->isQuickLookEnabled());
    // Space has just closed the window, so it is opened again to give Escape something to close.
    controller->toggleQuicklook();
    EXPECT_TRUE(controller->isQuickLookEnabled());
    QTest::keyClick(controller->window(), Qt::Key_Escape);
    EXPECT_FALSE(controller->isQuickLookEnabled());
}

TEST_F(QuickLookWindow, ItOpensOverTheWindowItIsOpenedFromAndItsArrowKeysMoveTheSelection) {
    QWidget editor;
    editor.setGeometry(400, 300, 900, 700);
    editor.show();
    // The editor has to be the active window before the preview opens, since the preview is
    // expected to place itself over it.
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    list->setSelection({1});
    controller->enableQuickLook();
    ASSERT_TRUE(shown());
    QWidget* window = controller->window();
    // Only the centre has to lie within the editor, so the check does not depend on how large the
    // preview is.
    EXPECT_TRUE(editor.frameGeometry().contains(window->frameGeometry().center()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The keys reach whatever has the focus in the window, as a user's do.
    const auto press = [&](Qt::Key key) {
        // If the focus is nowhere or in another window, the key goes to the preview window itself.
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && focused->window() == window ? focused : window, key);
    };
    press(Qt::Key_Right);
    EXPECT_EQ(list->selection(), platform::IndexSet({2}));
    press(Qt::Key_Left);
    EXPECT_EQ(list->selection(), platform::IndexSet({1}));
}

TEST_F(QuickLookWindow, APictureIsReadAtTheWindowsSizeTheDesktopsThumbnailOnlyStandingIn) {
    const auto big = thumbnailtest::makePicture(folder / "big.jpg", 3000, 2000, Qt::red);
    thumbnailtest::makeCacheEntry(folder.path(), "large", big, Qt::green, QSize(256, 171));
    // The fixture's own vector is replaced along with the list, because shown() looks up the
    // selected index there.
    files = editortest::importFiles({big});
    ASSERT_EQ(files.size(), 1u);
    list->setFiles(files);
    list->setSelection({0});
    controller->enableQuickLook();
    ASSERT_TRUE(shown());
    const QImage image = controller->imageView()->image();
    // Widget sizes are in logical units while the image is in pixels, hence the device pixel
    // ratio.
    const QSize window = controller->window()->size() * controller->window()->devicePixelRatioF();
    EXPECT_GT(image.width(), 256) << "not the cached thumbnail";
    EXPECT_LE(image.width(), std::max(window.width(), window.height()));
    // The picture is 3:2, so twice the width over the height is 3. The tolerance covers rounding
    // to whole pixels: 1001x667 gives about 3.0015.
    EXPECT_NEAR(image.width() * 2.0 / image.height(), 3.0, 0.02);
    // The cached entry is pure green with no red in it, so a strong red can only come from the
    // file.
    EXPECT_GT(thumbnailtest::centreColour(image).red(), 200) << "the picture's own pixels";
}

TEST_F(QuickLookWindow, ClosingWhileAPreviewIsMadeAndShowingAgainMakesANewPreview) {
    list->setSelection({3});
    controller->enableQuickLook();
    // No events are pumped between opening and closing, so a result that needs the event loop
    // cannot be delivered before the close.
    controller->disableQuickLook();
    // The queue must drain and its events be pumped before the checks. Otherwise they would pass
    // simply because the late result had not arrived yet.
    ASSERT_TRUE(pumpUntil([&] { return controller->loadingQueue().operationCount() == 0; }));
    testsupport::pumpEvents();
    EXPECT_EQ(controller->processingCount(), 0);
    EXPECT_EQ(controller->loadedFile(), nullptr) << "a preview asked for before the close is dropped";
    EXPECT_FALSE(controller->orientedContent());
    // The selection has not changed since, so this shows that a dropped preview does not count as
    // already made.
    controller->enableQuickLook();
    ASSERT_TRUE(shown());
    EXPECT_EQ(controller->loadedFile(), files[3]);
    EXPECT_EQ(controller->imageView()->image().size(), QSize(90, 60));
}

TEST(QuickLookVideo, AFrameIsFittedWithItsAspectKeptOnBlackAndNoFrameLeavesBlack) {
    QuickLookVideoView view;
    // The 40x20 frame can grow 7.5 times in width but only 5 times in height, so it is drawn at
    // 200x100. That leaves 50 pixels on each side: x from 50 up to 250 is the frame, while 40 and
    // 260 are black.
    view.resize(300, 100);
    QVideoFrame frame(QVideoFrameFormat(QSize(40, 20), QVideoFrameFormat::Format_BGRA8888));
    ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
    // Rows start at multiples of bytesPerLine, which may be larger than the width times 4. On a
    // little-endian machine a qRgb value lies in memory as blue, green, red, alpha, the order this
    // format needs.
    for (int y = 0; y < frame.height(); ++y)
        std::fill_n(reinterpret_cast<quint32*>(frame.bits(0) + y * frame.bytesPerLine(0)), frame.width(),
                    qRgb(30, 200, 60));
    frame.unmap();

    view.setFrame(frame);
    const QImage shown = view.grab().toImage();
    testsupport::Screenshot::write(view, "quick-look-video");
    EXPECT_EQ(shown.pixelColor(150, 50), QColor(30, 200, 60)) << "the centre";
    EXPECT_EQ(shown.pixelColor(60, 50), QColor(30, 200, 60)) << "200 by 100, centred";
    EXPECT_EQ(shown.pixelColor(40, 50), QColor(Qt::black)) << "beside the frame";
    EXPECT_EQ(shown.pixelColor(260, 50), QColor(Qt::black));

    // An empty frame must wipe the last one, not leave it standing.
    view.setFrame({});
    EXPECT_EQ(view.grab().toImage().pixelColor(150, 50), QColor(Qt::black));
}

} // namespace

namespace {

TEST(QuickLookWindowNames, ALongFileNameIsElidedAndNeitherWidensTheWindowNorMovesItsButtons) {
    testsupport::TempDir folder;
    testsupport::ScopedEnvironment cache{"XDG_CACHE_HOME", folder.path().c_str()};
    UserDefaultsKeys::quickLookIsPinned().write(true);
    // 168 characters: too long for the label, yet within the 255 bytes that common file systems
    // allow for a name.
    const std::string longName = "A holiday picture whose name goes on " + std::string(120, 'x') + " and on.jpg";
    const auto files = editortest::importFiles({thumbnailtest::makePicture(folder / "a.jpg", 80, 40, Qt::red),
                                                thumbnailtest::makePicture(folder / longName, 80, 40, Qt::blue),
                                                thumbnailtest::makePicture(folder / "c.jpg", 80, 40, Qt::green)});
    ASSERT_EQ(files.size(), 3u);
    auto list = std::make_shared<MetadataFileList>();
    list->setFiles(files);
    list->setSelection({0});
    auto controller = std::make_shared<QuickLookWindowController>(list);
    controller->enableQuickLook();
    QWidget& window = *controller->window();
    // The layout settles first, so that the size and button position taken next are those of the
    // finished window.
    testsupport::pumpEvents();
    const QSize size = window.size();
    const QPoint next = controller->nextButton()->mapTo(&window, QPoint());
    // The long name is entered once from each neighbour and left once towards each, so a shift
    // that appears only on the way in or out is caught too.
    for (std::size_t index : {1, 2, 1, 0}) {
        SCOPED_TRACE(index);
        list->setSelection({index});
        testsupport::pumpEvents();
        EXPECT_EQ(window.size(), size);
        EXPECT_EQ(controller->nextButton()->mapTo(&window, QPoint()), next) << "the button stays under the pointer";
        const QLabel& name = *controller->filenameTextField();
        // The label holds the text already shortened, so its advance has to fit the width.
        EXPECT_LE(name.fontMetrics().horizontalAdvance(name.text()), name.width());
        if (index == 1) {
            // U+2026 is the ellipsis that marks the cut; the tool tip keeps the whole name.
            EXPECT_TRUE(name.text().contains(QChar(0x2026))) << name.text().toStdString();
            EXPECT_EQ(name.toolTip().toStdString(), longName);
            testsupport::Screenshot::write(window, "quick-look-long-name");
        } else {
            EXPECT_EQ(name.text().toStdString(), files[index]->filename());
        }
    }
    controller->close();
}

} // namespace
