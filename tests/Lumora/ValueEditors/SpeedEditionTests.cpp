/*
 * Drives the exposure time editor through its speed menus, its text field and the value sets
 * loaded into it, and checks what the field shows against the string handed back. A load fills the
 * field, a menu action or typing changes it, and getEditedStringValue then gives a fraction, a
 * decimal, or nothing when the text is no usable time. Each test loads its editor more than once,
 * so a load must fully replace what the one before left in the field.
 */
#include "EditorFixture.hpp"

#include "Lumora/ValueEditors/SpeedEditionViewController.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <tuple>

namespace {

class SpeedEdition : public valueeditors::EditorTest {
protected:
    QString shown() const { return editor->speedValueField()->text(); }

    // Made while the fixture is constructed, after its EditorTest base. GoogleTest constructs a
    // new fixture for each test, so no test sees another's editor.
    std::shared_ptr<SpeedEditionViewController> editor = show<SpeedEditionViewController>();
};

TEST_F(SpeedEdition, FourMenusOfUsualSpeedsFillTheSecondsField) {
    const auto menus = editor->speedPopUpButtons();
    // Must hold before the menus are indexed below, up to menus[3].
    ASSERT_EQ(menus.size(), 4u);
    std::vector<std::size_t> sizes;
    for (QToolButton* menu : menus)
        sizes.push_back(static_cast<std::size_t>(menu->menu()->actions().size()));
    EXPECT_EQ(sizes, (std::vector<std::size_t>{5, 6, 5, 5}));
    EXPECT_EQ(menus[1]->menu()->actions()[4]->text(), "1 / 60");
    EXPECT_EQ(menus[3]->menu()->actions().back()->text(), "1 / 10000");

    // Counting starts before the load, so the single call expected further down also shows that
    // loading did not call the handler.
    const valueeditors::HandlerCount count(*editor);
    editor->setTagValueSet(valueSet({file("a.jpg", {"-EXIF:ExposureTime=0.004"})}, {TagItems::itemEXIFExposureTime()}));
    EXPECT_EQ(shown(), "0.004");
    EXPECT_EQ(editor->getEditedStringValue(), "0.004");
    EXPECT_FALSE(editor->hasValueChanges());
    // The menu label has blanks around the bar, "1 / 60", but the field gets "1/60". As a decimal,
    // 1/60 never ends, so rounding it would give the tool another value.
    menus[1]->menu()->actions()[4]->trigger();
    EXPECT_EQ(shown(), "1/60");
    EXPECT_EQ(editor->getEditedStringValue(), "1/60") << "the rational itself, not eight decimals of it";
    EXPECT_TRUE(editor->hasValueChanges());
    EXPECT_EQ(count.calls, 1);
    screenshot("speed");

    // The argument is the number under the bar; zero must leave both the field and its value
    // untouched.
    editor->changeValue(0);
    EXPECT_EQ(shown(), "1/60") << "no speed 1 / 0";
    editor->speedValueField()->clear();
    QTest::keyClicks(editor->speedValueField(), "-2");
    EXPECT_EQ(shown(), "2") << "no negative time";
    // setText skips the filtering that typed keys go through, so the minus sign does reach the
    // field and getEditedStringValue has to turn it down itself.
    editor->speedValueField()->setText("-2");
    EXPECT_EQ(editor->getEditedStringValue(), std::nullopt);
}

// A typed fraction is that fraction: the "/" is kept, and the tool is given the rational.
TEST_F(SpeedEdition, ATypedFractionIsThatFraction) {
    editor->setTagValueSet(valueSet({file("a.jpg", {"-EXIF:ExposureTime=0.004"})}, {TagItems::itemEXIFExposureTime()}));
    // Whole numbers on both sides stay a fraction, even 30/1. With 1.5 on top the quotient is
    // worked out instead and given with eight decimals: 1.5 / 3 = 0.50000000. An unfinished
    // fraction or a zero below the bar gives no value. "0.5" has to stay last, because the check
    // after the loop types on from it.
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases{
        {"1/250", "1/250"},   {"30/1", "30/1"},      {"1.5/3", "0.50000000"},
        {"1/", std::nullopt}, {"1/0", std::nullopt}, {"0.0001220703", "0.0001220703"},
        {"0.5", "0.5"},
    };
    for (const auto& [typed, edited] : cases) {
        editor->speedValueField()->clear();
        QTest::keyClicks(editor->speedValueField(), typed);
        EXPECT_EQ(shown(), typed);
        EXPECT_EQ(editor->getEditedStringValue(), edited) << typed;
    }
    // Typed after the "0.5" left by the last case: the first bar and the 2 are taken, the second
    // bar is refused.
    QTest::keyClicks(editor->speedValueField(), "/2/");
    EXPECT_EQ(shown(), "0.5/2") << "one fraction bar";

    // A fraction the editor wrote loads as it is.
    editor->setTagValueSet(valueSet({file("b.jpg", {})}, {TagItems::itemEXIFExposureTime()}));
    // Built by hand, because the file tests here read an exposure time as a decimal such as 0.004,
    // not as a fraction.
    TagValueTableValueSet set;
    set.tagItems = {TagItems::itemEXIFExposureTime()};
    set.string = MultiValuedString::single("1/250");
    set.canBeEdited = true;
    editor->setTagValueSet(set);
    EXPECT_EQ(shown(), "1/250");
    EXPECT_EQ(editor->getEditedStringValue(), "1/250");
}

// The field shows the seconds with every digit the tool gave; while it reads as them, it gives back the value as the
// file holds it.
TEST_F(SpeedEdition, TheFieldKeepsTheToolsDigitsAndGivesBackTheValueItOpenedWith) {
    // The EXIF tag reads 1/3 with ten digits, the XMP tag with fifteen. In German the field shows
    // a comma, yet the value handed back must keep the dot.
    const std::vector<std::tuple<const char*, TagItem, const char*, const char*>> cases{
        {"en_US.UTF-8", TagItems::itemEXIFExposureTime(), "0.3333333333", "0.3333333333"},
        {"de_DE.UTF-8", TagItems::itemEXIFExposureTime(), "0.3333333333", "0,3333333333"},
        {"en_US.UTF-8", TagItems::itemXMPExposureTime(), "0.333333333333333", "0.333333333333333"},
    };
    for (const auto& [language, item, value, field] : cases) {
        SCOPED_TRACE(std::string(language) + " " + item.name.rawValue());
        // Set before the value is loaded, since the decimal sign in the field follows it, and in
        // force until the end of this round.
        const testsupport::ScopedEnvironment locale("LC_ALL", language);
        const auto source = file("a.jpg", {"-" + item.name.rawValue() + "=1/3"});
        // Confirms the starting point: the digits compared below are those read from the file, not
        // ones the editor made.
        ASSERT_EQ(source->originalValue(item.name), value);
        editor->setTagValueSet(valueSet({source}, {item}));
        EXPECT_EQ(shown(), field);
        // Takes off the last digit and types it again. The text ends as it began, but the editor
        // now counts as changed, so the value comes from reading the field and must still match
        // the file's.
        QTest::keyClick(editor->speedValueField(), Qt::Key_End);
        QTest::keyClick(editor->speedValueField(), Qt::Key_Backspace);
        QTest::keyClicks(editor->speedValueField(), QString(field).right(1));
        EXPECT_TRUE(editor->hasValueChanges());
        EXPECT_EQ(editor->getEditedStringValue(), value);
    }
}

TEST_F(SpeedEdition, EveryValueSetLoadsIntoAnEnabledFieldAndNarrowHostsStackTheControls) {
    // A loaded 0.5 is filled up to two decimals, while longer values such as 0.004 keep their
    // digits. The field stays enabled even though the set says it cannot be edited.
    auto set = valueSet({file("a.jpg", {"-EXIF:ExposureTime=0.5"})}, {TagItems::itemEXIFExposureTime()});
    set.canBeEdited = false;
    editor->setTagValueSet(set);
    EXPECT_EQ(shown(), "0.50");
    EXPECT_TRUE(editor->speedValueField()->isEnabled());

    // Several values leave the field empty and give no value, so none of them is picked for the
    // user. A text that is no number also loads as an empty field.
    set.string = MultiValuedString::multiple({"0.5", "1"});
    editor->setTagValueSet(set);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(editor->getEditedStringValue(), std::nullopt);
    set.string = MultiValuedString::single("fast");
    editor->setTagValueSet(set);
    EXPECT_EQ(shown(), "");

    EXPECT_EQ(editor->speedLayoutStackView()->direction(), QBoxLayout::LeftToRight);
    editor->setShouldShrinkContent(true);
    EXPECT_EQ(editor->speedLayoutStackView()->direction(), QBoxLayout::TopToBottom);
    editor->setShouldShrinkContent(false);
    EXPECT_EQ(editor->speedLayoutStackView()->direction(), QBoxLayout::LeftToRight);

    // Not shown and never given a value set, so asking for its value must work without a tag.
    SpeedEditionViewController fresh;
    EXPECT_EQ(fresh.getEditedStringValue(), std::nullopt) << "no tag";
}

} // namespace
