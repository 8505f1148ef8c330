/*
 * Checks the sheet for the tag filter through its fields, segments and buttons, and the contract
 * with whoever presents it. The presenter hands a stored filter to a new sheet, lets a scripted
 * user act on it and takes the sheet's filter back only when the answer is 1. Typed text stays in
 * the fields until validation turns it into the filter, while a reset changes the filter at once.
 * Presenting a second sheet from the stored filter shows what survives the round trip.
 */
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/Support/SheetHost.hpp"
#include "Lumora/TagInspector/TagFilterOptionsWindowController.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using testsupport::ModalScript;
using testsupport::retype;
using Filter = TagValueTableFilter;
using StringConstraint = Filter::StringConstraint;

/// The editor window's part: a stored filter handed in, replaced by the sheet's after a 1.
class FilterPresenter {
public:
    // Runs one sheet from start to answer. Every call makes a new controller, so a later one knows
    // only what is in the stored filter.
    std::optional<int> present(const std::function<void(TagFilterOptionsWindowController&)>& user) {
        auto sheet = std::make_shared<TagFilterOptionsWindowController>();
        sheet->setTagFilter(stored);
        // The user's script has to be queued before the sheet is run on the next line, since the
        // answer comes only once the script has closed the sheet.
        ModalScript::current().sheet(0, [sheet, user](QWidget&) { user(*sheet); });
        const auto answer = host->answerOf(sheet);
        // With any other answer, or none, the stored filter stays as it was.
        if (answer == 1)
            stored = sheet->tagFilter();
        return answer;
    }

    std::shared_ptr<testsupport::SheetHost> host = testsupport::SheetHost::make();
    Filter stored;
};

TEST(TagFilterSheet, ABlankNameWithTheRegexItemIsNoConstraintAndReopensEmptyOnTheFirstItem) {
    FilterPresenter window;
    window.stored.valueConstraint = StringConstraint::contains("Lumix");
    const auto answer = window.present([](TagFilterOptionsWindowController& sheet) {
        EXPECT_EQ(sheet.tagValueTextField()->text().toStdString(), "Lumix");
        retype(*sheet.tagNameTextField(), "    ");
        // Index 1 is the regex item. A name of blanks alone counts as no name, so the chosen item
        // has nothing to apply to and is not kept.
        sheet.tagNameMatchPopUp()->setCurrentIndex(1);
        sheet.validateSheet();
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(window.stored.nameConstraint, StringConstraint::none());
    EXPECT_EQ(window.stored.valueConstraint, StringConstraint::contains("Lumix"));

    // The constraint "none" has no room for the kind of match, which is why the new sheet is back
    // on the first item.
    window.present([](TagFilterOptionsWindowController& sheet) {
        EXPECT_TRUE(sheet.tagNameTextField()->text().isEmpty());
        EXPECT_EQ(sheet.tagNameMatchPopUp()->currentIndex(), 0);
        sheet.cancelSheet();
    });
}

TEST(TagFilterSheet, TextsKeepTheirSpacesAnInvalidPatternIsStoredAndSegmentsReadBack) {
    FilterPresenter window;
    const auto answer = window.present([](TagFilterOptionsWindowController& sheet) {
        const auto segments = sheet.valueEditionSegmentControl()->findChildren<QToolButton*>();
        ASSERT_EQ(segments.size(), 3);
        EXPECT_EQ(segments[2]->text().toStdString(), "Unedited");
        EXPECT_EQ(sheet.valueEditionSegmentControl()->selectedSegment(), 0) << "the empty filter ignores edition";
        retype(*sheet.tagNameTextField(), " date ");
        // An unclosed group and bracket, so no valid pattern; the sheet must store it as typed,
        // with its trailing space.
        retype(*sheet.tagValueTextField(), "([ ");
        sheet.tagValueMatchPopUp()->setCurrentIndex(1);
        QTest::mouseClick(segments[1], Qt::LeftButton);
        QTest::mouseClick(sheet.valueStateSegmentControl()->findChildren<QToolButton*>()[2], Qt::LeftButton);
        // The fields and both segments have been changed by now, yet the sheet still answers with
        // the filter it was given.
        EXPECT_EQ(sheet.tagFilter(), Filter()) << "typing changes nothing until validation";
        testsupport::Screenshot::write(*sheet.window(), "tag-filter-sheet");
        QTest::keyClick(sheet.tagValueTextField(), Qt::Key_Return);
    });
    EXPECT_EQ(answer, 1) << "Return validates";
    Filter expected;
    expected.nameConstraint = StringConstraint::contains(" date ");
    expected.valueConstraint = StringConstraint::matches("([ ");
    expected.valueEditionConstraint = Filter::ValueEditionConstraint::edited;
    expected.valueStateConstraint = Filter::ValueStateConstraint::without;
    EXPECT_EQ(window.stored, expected);
    EXPECT_EQ(std::get<StringConstraint::Contains>(window.stored.nameConstraint.value).text, " date ");
}

TEST(TagFilterSheet, AnEqualFilterKeepsWhatIsTypedAndResetThenCancelAnswersZero) {
    FilterPresenter window;
    window.stored.nameConstraint = StringConstraint::contains("GPS");
    const auto cancelled = window.present([&window](TagFilterOptionsWindowController& sheet) {
        retype(*sheet.tagNameTextField(), "typed");
        // The sheet already holds an equal filter, so setting it again must not write "GPS" over
        // the typed text.
        sheet.setTagFilter(window.stored);
        EXPECT_EQ(sheet.tagNameTextField()->text().toStdString(), "typed");
        Filter other;
        other.valueStateConstraint = Filter::ValueStateConstraint::with;
        sheet.setTagFilter(other);
        EXPECT_TRUE(sheet.tagNameTextField()->text().isEmpty()) << "another filter shows at once";
        EXPECT_EQ(sheet.valueStateSegmentControl()->selectedSegment(), 1);
        QTest::mouseClick(sheet.resetButton(), Qt::LeftButton);
        // Unlike typing, the reset shows in the sheet's filter without validation; the presenter's
        // copy is still protected by the answer 0.
        EXPECT_EQ(sheet.tagFilter(), Filter());
        EXPECT_EQ(sheet.valueStateSegmentControl()->selectedSegment(), 0);
        QTest::mouseClick(sheet.cancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(window.stored.nameConstraint, StringConstraint::contains("GPS")) << "the presenter keeps its filter";

    const auto validated = window.present([](TagFilterOptionsWindowController& sheet) {
        // The same reset, this time by its action name and followed by the confirm button: the
        // answer 1 lets the empty filter replace the stored "GPS".
        sheet.perform("resetFilter:", nullptr);
        QTest::mouseClick(sheet.confirmButton(), Qt::LeftButton);
    });
    EXPECT_EQ(validated, 1);
    EXPECT_TRUE(window.stored.isEmpty());
}

} // namespace
