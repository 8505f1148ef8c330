#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/SystemBeep.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/TagValueTableModel.hpp"
#include "Vellum/PhotoEditingViewController.hpp"
#include "VellumWorld.hpp"

#include "Platform/Pasteboard.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QMenu>

namespace {

using vellumtest::VellumWorld;

void putOnPasteboard(const std::string& text) {
    platform::Pasteboard::general()->clearContents();
    platform::Pasteboard::general()->writeString(text);
}

std::vector<std::string> pasteboardTexts() {
    return platform::Pasteboard::general()->readStrings();
}

// The lines of the one text on the pasteboard.
std::vector<std::string> pasteboardLines() {
    const auto texts = pasteboardTexts();
    EXPECT_EQ(texts.size(), 1u);
    std::vector<std::string> lines;
    std::string line;
    for (const char c : texts.empty() ? std::string() : texts.front()) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

/// A file with a position and an IPTC place, open in the viewer; the beeps counted.
class VellumCopies : public ::testing::Test {
protected:
    void SetUp() override {
        previousSound = SystemBeep::setSound([this] { ++beeps; });
        const auto file = vellumtest::makePicture(world.folder() / "IMG_1.jpg", {120, 80},
                                                  {"-GPSLatitude=48.8584", "-GPSLatitudeRef=N", "-GPSLongitude=2.2945",
                                                   "-GPSLongitudeRef=E", "-IPTC:City=Paris",
                                                   "-IPTC:Country-PrimaryLocationName=France", "-IPTC:Keywords=tower"});
        ASSERT_TRUE(world.open(file));
        putOnPasteboard("before");
    }
    void TearDown() override { SystemBeep::setSound(previousSound); }

    int rowOf(const char* stream, const char* key) const {
        const auto row = world.row(TagName(stream, key));
        EXPECT_TRUE(row) << stream << ":" << key;
        return row.value_or(0);
    }
    bool selectRows(std::initializer_list<int> rows) const {
        platform::IndexSet set;
        for (const int row : rows)
            set.insert(static_cast<std::size_t>(row));
        return world.select(set);
    }
    bool send(const char* selector) const {
        ValidatedItem item{selector, 0, std::nullopt};
        if (!world.viewer().validateUserInterfaceItem(item))
            return false;
        ActionRegistry::shared().send(selector, world.viewer().responder(), world.viewer().view());
        return testsupport::waitForTasksIdle();
    }

    VellumWorld world;
    int beeps = 0;
    SystemBeep::Sound previousSound;
};

TEST_F(VellumCopies, TheSelectedValueIsCopiedWhenSingleEmptyWhenNoneAndBeepsWhenTheRowsDiffer) {
    ASSERT_TRUE(selectRows({rowOf("IPTC", "City")}));
    ASSERT_TRUE(send("copySelectedTableValue:"));
    EXPECT_EQ(pasteboardTexts(), std::vector<std::string>{"Paris"});

    putOnPasteboard("before");
    ASSERT_TRUE(selectRows({rowOf("IPTC", "City"), rowOf("IPTC", "Country-PrimaryLocationName")}));
    ASSERT_TRUE(send("copySelectedTableValue:"));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(pasteboardTexts(), std::vector<std::string>{"before"}) << "nothing is copied";

    ASSERT_TRUE(selectRows({rowOf("EXIF", "Artist")}));
    ASSERT_TRUE(send("copySelectedTableValue:"));
    EXPECT_EQ(pasteboardTexts(), std::vector<std::string>{""});
    EXPECT_EQ(beeps, 1);
}

TEST_F(VellumCopies, TheCoordinateIsCopiedAsDegreesMinutesAndSeconds) {
    ASSERT_TRUE(send("copyGPSCoordinate:"));
    const auto texts = pasteboardTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front(), "N 48° 51' 30.2\", E 2° 17' 40.2\"");
}

TEST_F(VellumCopies, TheLocationButtonCopiesTheIPTCPlaceAsTagLines) {
    world.viewer().copyLocationButton()->click();
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    const auto lines = pasteboardLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "IPTC:City: \"Paris\""), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "IPTC:Country-PrimaryLocationName: \"France\""), lines.end());
    for (const auto& line : lines)
        EXPECT_EQ(line.rfind("IPTC:", 0), 0u) << line;
}

// The luminance (0 to 255) that half of the widget's pixels lie below, as drawn now over its parent: the backing of
// a label.
int medianLuminance(QWidget& widget) {
    const QImage image = widget.parentWidget()->grab(widget.geometry()).toImage();
    std::vector<int> values;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            values.push_back(qGray(image.pixel(x, y)));
    if (values.empty())
        return -1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

TEST_F(VellumCopies, TheCopyButtonsDrawTheirWhiteLabelsOnTheDarkBackingFocusedOrHovered) {
    auto& viewer = world.viewer();
    QWidget* window = viewer.copyCoordinateButton()->window();
    window->activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return window->isActiveWindow(); }));
    for (QAbstractButton* button : {viewer.copyCoordinateButton(), viewer.copyLocationButton()}) {
        const auto name = button->text().toStdString();
        EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::white)) << name;
        EXPECT_LT(medianLuminance(*button), 128) << name << ", at rest";
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return button->hasFocus(); })) << name;
        EXPECT_LT(medianLuminance(*button), 128) << name << ", focused";
        button->setAttribute(Qt::WA_UnderMouse, true);
        EXPECT_LT(medianLuminance(*button), 128) << name << ", under the pointer";
        button->setDown(true);
        EXPECT_LT(medianLuminance(*button), 128) << name << ", pressed";
        button->setDown(false);
        button->setAttribute(Qt::WA_UnderMouse, false);
    }
    viewer.copyCoordinateButton()->setFocus(Qt::TabFocusReason);
    viewer.copyCoordinateButton()->setAttribute(Qt::WA_UnderMouse, true);
    testsupport::Screenshot::write(*viewer.copyCoordinateButton()->parentWidget(), "vellum-copy-buttons-focused");
    viewer.copyCoordinateButton()->setAttribute(Qt::WA_UnderMouse, false);
}

TEST_F(VellumCopies, TheSelectedTagsOrEveryDisplayedTagAreCopiedAsTagLines) {
    ASSERT_TRUE(selectRows({rowOf("IPTC", "City"), rowOf("IPTC", "Keywords")}));
    ASSERT_TRUE(send("copySelectedTags:"));
    EXPECT_EQ(pasteboardLines(), (std::vector<std::string>{"IPTC:Keywords: \"tower\"", "IPTC:City: \"Paris\""}));

    ASSERT_TRUE(send("copyDisplayedTags:"));
    const auto lines = pasteboardLines();
    EXPECT_GT(lines.size(), 3u);
    for (const char* expected : {"IPTC:City: \"Paris\"", "IPTC:Keywords: \"tower\"", "File:FileName: \"IMG_1.jpg\""})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    for (const auto& line : lines)
        EXPECT_EQ(line.find("Location Address"), std::string::npos) << "section rows copy nothing";
}

TEST_F(VellumCopies, ValidatedMenusFollowTheSelectionAndNeverOfferTheLocationJumpOrHelp) {
    auto& viewer = world.viewer();
    const auto enabled = [&](const char* selector) {
        ValidatedItem item{selector, 0, std::nullopt};
        return viewer.validateUserInterfaceItem(item);
    };
    EXPECT_FALSE(enabled("copySelectedTableValue:"));
    EXPECT_FALSE(enabled("copySelectedTags:"));
    for (const char* selector : {"copyDisplayedTags:", "copyGPSCoordinate:", "exportSidecarEXIF:", "exportSidecarJSON:",
                                 "showTagSelectPanel:", "showTagFilterPanel:", "showTagManagePanel:"})
        EXPECT_TRUE(enabled(selector)) << selector;
    for (const char* selector : {"copyIPTCLocation:", "jumpToSection:", "showHelp:", "paste:"})
        EXPECT_FALSE(enabled(selector)) << selector;
    ASSERT_TRUE(selectRows({rowOf("IPTC", "City")}));
    EXPECT_TRUE(enabled("copySelectedTableValue:"));
    EXPECT_TRUE(enabled("copySelectedTags:"));

    // The table's menu is validated as it opens.
    QMenu& menu = *viewer.tableMenu();
    emit menu.aboutToShow();
    for (QAction* action : menu.actions())
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
}

} // namespace
