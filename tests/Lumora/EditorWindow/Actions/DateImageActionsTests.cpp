#include "ActionsWorld.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

using actionstest::ActionsWorld;
using actionstest::storedValue;
using testsupport::ModalScript;

const TagName dateTimeOriginal("EXIF", "DateTimeOriginal");
const TagName createDate("EXIF", "CreateDate");

class WindowActionsDates : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.open(
            {{"one.jpg", {"-EXIF:DateTimeOriginal=2024:05:06 07:08:09", "-EXIF:CreateDate=2020:01:01 00:00:00"}}}));
        ASSERT_TRUE(world.show(EditorContentSection::preview));
    }

    // The sheet answered, the edits done and saved. The file's creation date, which the tool sets only on other
    // systems, is left out of the dates: the save writes the others without an alert and leaves the file saved.
    void saveWhenEdited() {
        ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
        const auto editor = world.files().files()[0]->editor();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return editor->isEdited(); }));
        ASSERT_TRUE(world.settle());
        EXPECT_FALSE(editor->isValueEdited(TagName("File", "FileCreateDate")));
        EXPECT_TRUE(world.window().perform("saveSelectedFiles:"));
        ASSERT_TRUE(world.settle());
        testsupport::pumpEvents();
        EXPECT_EQ(ModalScript::current().answered(), answeredBefore + 1) << "no error alert";
        EXPECT_FALSE(editor->isEdited()) << "the date edit is written and done";
    }

    int answeredBefore = 0;

    std::filesystem::path file() const { return world.folder() / "one.jpg"; }

    ActionsWorld world;
};

TEST_F(WindowActionsDates, RotatingRightAndSavingWritesOrientationSix) {
    EXPECT_TRUE(world.window().perform("rotateRight:"));
    ASSERT_TRUE(world.settle());
    EXPECT_TRUE(world.window().perform("saveSelectedFiles:"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(storedValue(file(), "EXIF:Orientation"), "6");
}

TEST_F(WindowActionsDates, UpdatingAllDatesByTwoHoursMovesThem) {
    ModalScript::current().sheet(0);
    EXPECT_TRUE(world.window().perform("updateAllDates:"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    ASSERT_TRUE(world.settle());
    testsupport::pumpEvents();
    EXPECT_FALSE(world.files().files()[0]->editor()->isEdited()) << "cancelled: nothing queued";

    answeredBefore = ModalScript::current().answered();
    ModalScript::current().sheet(1, [](QWidget& sheet) {
        QToolButton* shift = nullptr;
        for (auto* segment : sheet.findChildren<QToolButton*>())
            if (segment->text() == QString::fromStdString(TL("DateTimeActionShiftSegment")))
                shift = segment;
        ASSERT_TRUE(shift);
        QTest::mouseClick(shift, Qt::LeftButton);
        // The fields: day, month, year, hour, minute, second.
        const auto fields = sheet.findChildren<QSpinBox*>();
        ASSERT_EQ(fields.size(), 6);
        fields[3]->setValue(2);
    });
    EXPECT_TRUE(world.window().perform("updateAllDates:"));
    saveWhenEdited();
    EXPECT_EQ(storedValue(file(), "EXIF:DateTimeOriginal"), "2024:05:06 09:08:09");
    EXPECT_EQ(storedValue(file(), "EXIF:CreateDate"), "2020:01:01 02:00:00");
}

TEST_F(WindowActionsDates, SynchronisingFromTheChosenTagCopiesItIntoEveryDate) {
    UserDefaultsKeys::syncDateTimeChosenName().write(dateTimeOriginal);
    answeredBefore = ModalScript::current().answered();
    ModalScript::current().sheet(1);
    EXPECT_TRUE(world.window().perform("syncAllDates:"));
    saveWhenEdited();
    EXPECT_EQ(storedValue(file(), "EXIF:CreateDate"), "2024:05:06 07:08:09");
    EXPECT_EQ(storedValue(file(), "EXIF:DateTimeOriginal"), "2024:05:06 07:08:09");
    EXPECT_EQ(UserDefaultsKeys::syncDateTimeChosenName().read(), dateTimeOriginal) << "remembered";
}

} // namespace
