/*
 * Follows a picture through the Base64 image editor: from a tag value, a dropped file or a chosen
 * file, through a decoder that works apart from the window, to crops, resizes and the JPEG text
 * given back. Decoding is asynchronous, so a test has to wait for the progress indicator to hide
 * before it looks at the image or the message. The fixture's load does both steps; tests that look
 * at the time in between set the value themselves. The last two tests take the same path with real
 * movie files and the tag tool.
 */
#include "EditorFixture.hpp"

#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/TagValueContentConversion.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/ValueEditors/ImageB64EditionViewController.hpp"
#include "Platform/Base64.hpp"
#include "Platform/DecoderPool.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/StandInDecoder.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QMenu>
#include <QProgressBar>

#include <filesystem>
#include <unistd.h>

namespace {

/// Image file bytes of a picture of four quadrants (red, green / blue, white) in the format.
std::string picture(int width, int height, const char* format) {
    const auto pixels = testsupport::quadrants(width, height);
    // QImage borrows this buffer without copying it, so the pixels must live until the save is
    // done. The row length is given because the rows are packed: at width 30 a row takes 90 bytes,
    // where QImage would otherwise assume 92, rounded up to a multiple of four.
    const QImage image(pixels.data(), width, height, width * 3, QImage::Format_RGB888);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes.toStdString();
}

bool isJPEG(const std::string& bytes) {
    // The length is checked first, so an empty or cut-off text is simply no JPEG.
    return bytes.size() > 3 && bytes.compare(0, 3, "\xFF\xD8\xFF") == 0;
}

// Each test gets its own editor, shown by the member initializer before the test body runs. The
// helpers read the editor's state through its widgets, so they see what a user would see.
class ImageB64Edition : public valueeditors::EditorTest {
protected:
    static TagValueTableValueSet of(std::string value) {
        TagValueTableValueSet set;
        set.tagItems = {TagItems::itemQuickTimeCoverArt()};
        set.string = MultiValuedString::single(std::move(value));
        set.canBeEdited = true;
        return set;
    }
    // Without an image this is the invalid size of -1 × -1, which equals no real picture's size.
    QSize size() const { return editor->image() ? editor->image()->size() : QSize(); }
    // The progress indicator stands for a running decode. isHidden tells whether the widget itself
    // was hidden, whatever the state of its parents.
    bool decoding() const { return !editor->progressIndicator()->isHidden(); }
    /// Waits for the picture being decoded.
    bool decoded() const {
        // When no decode was started this is true at once, so load also serves values without a
        // picture.
        return testsupport::pumpUntil([&] { return !decoding(); });
    }
    /// Loads the set and waits for its picture.
    void load(const TagValueTableValueSet& set) {
        editor->setTagValueSet(set);
        EXPECT_TRUE(decoded());
    }
    std::string message() const {
        // A hidden label counts as no message, even if it still holds an older text.
        return editor->messageLabel()->isHidden() ? std::string() : editor->messageLabel()->text().toStdString();
    }
    bool enabled(const char* selector) const {
        // Validation starts from the image view, the same view the tests hand to perform, so both
        // look for the action from the same place.
        ValidatedItem item{selector, 0, std::nullopt};
        return ActionRegistry::shared().validate(item, editor->imageView());
    }

    std::shared_ptr<ImageB64EditionViewController> editor = show<ImageB64EditionViewController>();
};

TEST_F(ImageB64Edition, AnyImageLoadsAndComesBackAsJPEG) {
    const valueeditors::HandlerCount count(*editor);
    load(of("base64:" + platform::encodeBase64(picture(300, 200, "PNG"))));
    EXPECT_EQ(size(), QSize(300, 200));
    EXPECT_EQ(message(), "");
    EXPECT_FALSE(editor->hasValueChanges());
    // The count stays even although the flag reads false before and after: the handler hears both
    // flips within the one load.
    EXPECT_EQ(count.calls, 2) << "a load marks the image changed and then unchanged";
    const auto value = editor->getEditedStringValue();
    ASSERT_TRUE(value && value->starts_with("base64:"));
    // Seven is the length of the "base64:" prefix.
    const auto bytes = platform::decodeBase64(value->substr(7));
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(isJPEG(*bytes));
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(*bytes)).size(), QSize(300, 200));
    screenshot("image-b64");

    // Base64 broken into lines, other text, bytes of no picture: no image, an empty value, and the editor says so.
    std::string lines = platform::encodeBase64(picture(40, 30, "PNG"));
    // The break falls inside the encoded text, so the prefix is intact and the picture would be
    // fine without it: one line break is enough to make the value unreadable.
    lines.insert(20, "\n");
    for (const auto& set :
         {of("base64:" + lines), of("not an image"), of("base64:" + platform::encodeBase64("junk"))}) {
        load(set);
        EXPECT_EQ(editor->image(), std::nullopt);
        EXPECT_EQ(editor->getEditedStringValue(), "");
        EXPECT_EQ(message(), "This picture cannot be read.");
    }
    screenshot("image-b64-unreadable");
    // No value and several values are no picture to name.
    load(of("base64:" + platform::encodeBase64(picture(40, 30, "PNG"))));
    // A good picture was loaded just before, so the missing image below shows that it was dropped
    // and not merely never there.
    auto several = of("");
    several.string = MultiValuedString::multiple({"a", "b"});
    for (const auto& set : {several, of("")}) {
        load(set);
        EXPECT_EQ(editor->image(), std::nullopt) << "a reset drops the image too";
        EXPECT_EQ(editor->getEditedStringValue(), "");
        EXPECT_EQ(message(), "");
    }
}

TEST_F(ImageB64Edition, APictureIsDecodedApartWhileTheWindowGoesOnAndShownWhenItArrives) {
    // The answer measures 7 × 5 while the file holds 300 × 200, so the size alone tells which of
    // the two the editor shows.
    const testsupport::StandInDecoder decoder({7, 5, {0, 0, 255}, true, true});
    const std::string value = "base64:" + platform::encodeBase64(picture(300, 200, "PNG"));
    const valueeditors::HandlerCount count(*editor);
    // Set directly and not through load, which would wait here for an answer that is held back
    // until release.
    editor->setTagValueSet(of(value));
    EXPECT_EQ(editor->image(), std::nullopt);
    EXPECT_TRUE(decoding());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !decoder.received().empty(); }));
    EXPECT_TRUE(decoder.answered().empty()) << "the main thread ran on while the decoder held its answer";
    EXPECT_EQ(editor->getEditedStringValue(), value) << "the value as loaded while its picture is decoded";
    EXPECT_FALSE(editor->hasValueChanges());
    screenshot("image-b64-decoding");
    decoder.release();
    ASSERT_TRUE(decoded());
    EXPECT_EQ(size(), QSize(7, 5)) << "the decoder's answer, not a picture decoded in the window";
    ASSERT_EQ(decoder.answered().size(), 1u);
    // The answer comes from another process than the one running the editor.
    EXPECT_NE(decoder.answered().front(), getpid());
    EXPECT_FALSE(editor->hasValueChanges());
    EXPECT_EQ(count.calls, 2) << "an arriving picture is no change";

    // A picture that arrives for a value the editor has left is dropped.
    editor->setTagValueSet(of(value));
    // The second value is set before the first one's picture can be delivered, since no events run
    // between the two calls.
    editor->setTagValueSet(of(""));
    // One answer was counted above, so the second belongs to the value just left. The events
    // pumped afterwards give a late delivery its chance to reach the editor before the image is
    // checked.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return decoder.answered().size() == 2; }));
    testsupport::pumpEvents();
    EXPECT_EQ(editor->image(), std::nullopt);
    EXPECT_FALSE(decoding());
}

TEST_F(ImageB64Edition, APictureTheDecoderGivesNoneOfOrRunsOutOfTimeOnIsNamed) {
    struct Case {
        testsupport::StandInDecoder::Settings decoder;
        std::chrono::milliseconds timeLimit;
        const char* message;
    };
    // One that holds its answer past the wall-clock bound runs out of time.
    const std::vector<Case> cases{
        {{1, 1, {0, 0, 0}, false, false}, platform::DecoderPool::defaultTimeLimit, "B64ImageUndecodable"},
        {{1, 1, {0, 0, 0}, true, true}, std::chrono::milliseconds(500), "B64ImageDecodingTimedOut"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const testsupport::StandInDecoder decoder(c.decoder);
        // The limit belongs to the pool and not to this editor, so the old one is put back or
        // later decodes would run under 500 milliseconds. It is put back only after load, which
        // has waited for the decode to end.
        const auto previous = platform::DecoderPool::setTimeLimit(c.timeLimit);
        load(of("base64:" + platform::encodeBase64(picture(30, 20, "PNG"))));
        platform::DecoderPool::setTimeLimit(previous);
        EXPECT_EQ(editor->image(), std::nullopt);
        EXPECT_EQ(message(), TL(c.message));
        // While decoding, the editor gives back the loaded text; once decoding has failed it gives
        // an empty one.
        EXPECT_EQ(editor->getEditedStringValue(), "");
        EXPECT_FALSE(editor->hasValueChanges());
    }
}

TEST_F(ImageB64Edition, CropsKeepTheMiddleAndResizesFitIntoTheSquare) {
    load(of("base64:" + platform::encodeBase64(picture(300, 200, "PNG"))));
    const QImage original = *editor->image();
    // A square cut from 300 × 200 is 200 wide, which leaves 100 columns over, 50 on each side.
    // Column 0 of the result is therefore column 50 of the original, and column 199 is column 249.
    editor->crop(1, 1);
    ASSERT_EQ(size(), QSize(200, 200));
    EXPECT_EQ(editor->image()->pixelColor(0, 0), original.pixelColor(50, 0)) << "the middle";
    EXPECT_EQ(editor->image()->pixelColor(199, 199), original.pixelColor(249, 199));
    EXPECT_TRUE(editor->hasValueChanges());
    // Loaded afresh because a crop works on the current image, which is now 200 × 200.
    load(of("base64:" + platform::encodeBase64(picture(300, 200, "PNG"))));
    // 300 × 200 already has this ratio, so nothing is cut and the next crop starts from the full
    // picture.
    editor->crop(3, 2);
    EXPECT_EQ(size(), QSize(300, 200));
    editor->crop(16, 9);
    // The full width is kept; 300 × 9 / 16 is 168.75, cut down to 168.
    EXPECT_EQ(size(), QSize(300, 168));

    load(of("base64:" + platform::encodeBase64(picture(2000, 1000, "PNG"))));
    ASSERT_TRUE(ActionRegistry::shared().perform("resizeTo500px:", editor->imageView()));
    // The longer side becomes 500 and the other follows in proportion: 1000 × 500 / 2000 = 250.
    EXPECT_EQ(size(), QSize(500, 250));
    ASSERT_TRUE(ActionRegistry::shared().perform("crop8_10:", editor->imageView()));
    // The crop works on the resized 500 × 250 image: the height stays and the width becomes 250 ×
    // 8 / 10 = 200.
    EXPECT_EQ(size(), QSize(200, 250));
    ASSERT_TRUE(ActionRegistry::shared().perform("deleteImage:", editor->imageView()));
    EXPECT_EQ(editor->image(), std::nullopt);
    EXPECT_EQ(editor->getEditedStringValue(), "");

    // Without an image only choosing is enabled, in the menu too.
    std::vector<std::string> titles;
    // Only entries with a submenu are listed, each with its first and last choice, so the order of
    // the choices is checked too.
    for (QAction* action : editor->editMenu()->actions())
        if (QMenu* submenu = action->menu())
            titles.push_back(action->text().toStdString() + ": " + submenu->actions().front()->text().toStdString() +
                             " … " + submenu->actions().back()->text().toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"Crop: 1:1 … 3:2", "Resize: 100 × 100 pixels … 1000 × 1000 pixels"}));
    // The menu is never opened here, so the signal that brings its entries up to date is sent by
    // hand.
    emit editor->editMenu()->aboutToShow();
    EXPECT_FALSE(editor->editMenu()->actions().front()->isEnabled()) << "delete";
    EXPECT_TRUE(enabled("chooseImage:"));
    for (const char* selector : {"deleteImage:", "crop1_1:", "crop3_5:", "resizeTo100px:", "resizeTo1000px:"})
        EXPECT_FALSE(enabled(selector)) << selector;
    // Called directly, past the disabled action: without an image it must do nothing.
    editor->resize(100);
    EXPECT_EQ(editor->image(), std::nullopt);
}

TEST_F(ImageB64Edition, DropsTakeTheFirstFileWhosePictureDecodesAndNoFileAboveSixtyFourMegabytes) {
    const auto first = dir.write("first.png", picture(30, 20, "PNG"));
    const auto second = dir.write("second.jpg", picture(60, 40, "JPEG"));
    const auto text = dir.write("notes.txt", "no picture");
    load(of(""));
    DropFilesView& drop = *editor->dropFilesView();
    EXPECT_FALSE(drop.canImportHandler({}));
    // Whether files can be imported is answered without looking into them; a text file passes here
    // and fails only when decoded.
    EXPECT_TRUE(drop.canImportHandler({text}));
    // True means that the work was accepted, not that a picture was found. The text file leads the
    // list and the drop ends without an image, although a good PNG follows it.
    EXPECT_TRUE(drop.importHandler({text, first})) << "taken, then decoded apart";
    ASSERT_TRUE(decoded());
    EXPECT_EQ(editor->image(), std::nullopt) << "a file of no picture changes nothing";
    EXPECT_FALSE(editor->hasValueChanges());
    EXPECT_EQ(message(), "This picture cannot be read.");
    EXPECT_TRUE(drop.importHandler({first, second, text}));
    ASSERT_TRUE(decoded());
    // 30 × 20 is the first file; the second one measures 60 × 40.
    EXPECT_EQ(size(), QSize(30, 20));
    EXPECT_TRUE(editor->hasValueChanges());
    EXPECT_TRUE(enabled("crop5_7:"));
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(drop.importHandler({text}));
    ASSERT_TRUE(decoded());
    EXPECT_EQ(size(), QSize(30, 20)) << "the image stays";
    EXPECT_EQ(message(), "This picture cannot be read.");

    // A large file is not read, whatever it holds, nor a folder.
    const auto large = dir / "large.png";
    std::filesystem::copy_file(first, large);
    // The copy starts with the bytes of a good PNG and is then lengthened to one byte above the
    // limit, so its size is the only thing that can refuse it.
    std::filesystem::resize_file(large, ImageB64EditionViewController::maximumFileSize + 1);
    EXPECT_FALSE(drop.importHandler({large}));
    EXPECT_FALSE(drop.importHandler({dir.path()}));
    // Both were refused before a decode was started, so there is nothing to wait for and the image
    // is the one from before.
    EXPECT_FALSE(decoding());
    EXPECT_EQ(size(), QSize(30, 20));
}

TEST_F(ImageB64Edition, TheCoverArtOfAMovieTheToolReadLoadsItsPicture) {
    const auto cover = dir.write("cover.jpg", picture(120, 80, "JPEG"));
    // With "<=" the tool fills the tag from the contents of the named file, here the raw JPEG
    // bytes.
    const auto movie = file("movie.mp4", {"-QuickTime:CoverArt<=" + cover.string()}, true);
    ASSERT_NE(movie, nullptr);
    const auto set = valueSet({movie}, {TagItems::itemQuickTimeCoverArt()});
    // The table shows a short label in place of the encoded picture.
    EXPECT_EQ(contentFromTagValue(TagValueTableRowValue({movie}, TagItems::itemQuickTimeCoverArt())).item,
              ContentValue::Item::text("Image (Base64)"));
    load(set);
    EXPECT_EQ(size(), QSize(120, 80));
    EXPECT_FALSE(editor->hasValueChanges());
}

TEST_F(ImageB64Edition, AChosenPictureIsSavedIntoAMovieAsJPEG) {
    const auto movie = file("movie.mp4", {}, true);
    ASSERT_NE(movie, nullptr);
    const auto png = dir.write("cover.png", picture(300, 200, "PNG"));
    editor->setTagValueSet(valueSet({movie}, {TagItems::itemQuickTimeCoverArt()}));
    EXPECT_EQ(editor->image(), std::nullopt);

    // The script answers panels in the order given: the first is cancelled, the second yields the
    // PNG.
    testsupport::ModalScript::current().cancelPanel().openPanel({png});
    editor->chooseImage();
    // A cancelled panel leaves nothing to see in the editor, so the wait is for the script's own
    // count.
    ASSERT_TRUE(testsupport::pumpUntil([] { return testsupport::ModalScript::current().answered() == 1; }));
    testsupport::pumpEvents();
    EXPECT_EQ(editor->image(), std::nullopt) << "a cancelled panel changes nothing";
    editor->chooseImage();
    // Both the panel's answer and the decode take their time, so the wait is for the image itself.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editor->image().has_value(); }));
    EXPECT_EQ(size(), QSize(300, 200));

    EXPECT_TRUE(movie->canEditValue(TagItems::itemQuickTimeCoverArt().name));
    movie->setValue(editor->getEditedStringValue(), TagItems::itemQuickTimeCoverArt().name);
    EXPECT_TRUE(movie->isValueEdited(TagItems::itemQuickTimeCoverArt().name));
    const auto save = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({movie}));
    TaskManager::shared().addTask(save);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(save->errors().size(), 0u) << save->errorListDescription();
    // Read back from the file by the tool itself, with -b for the raw bytes, so the check does not
    // lean on the values the editor's own model holds.
    const auto stored = testsupport::exiftool({"-b", "-QuickTime:CoverArt", movie->source().url().string()});
    EXPECT_TRUE(isJPEG(stored));
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(stored)).size(), QSize(300, 200));
}

} // namespace
