#include "EditorFixture.hpp"
#include "Support/ScopedEnvironment.hpp"

#include "Lumora/SharedViews/IncrementStepper.hpp"
#include "Lumora/ValueEditors/NumberEditionViewController.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/SonyItems.hpp"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

class NumberEdition : public valueeditors::EditorTest {
protected:
    void up(int times = 1) {
        for (int click = 0; click < times; ++click)
            QTest::mouseClick(editor->valueStepper()->upButton(), Qt::LeftButton);
    }
    void down() { QTest::mouseClick(editor->valueStepper()->downButton(), Qt::LeftButton); }
    void retype(const char* text) {
        editor->valueTextField()->clear();
        QTest::keyClicks(editor->valueTextField(), text);
    }
    QString shown() const { return editor->valueTextField()->text(); }

    std::shared_ptr<NumberEditionViewController> editor = show<NumberEditionViewController>();
};

TEST_F(NumberEdition, AByteStepsByOneWithinItsBoundsAndRefusesFractionsAndLargerNumbers) {
    const valueeditors::HandlerCount count(*editor);
    editor->setTagValueSet(
        valueSet({file("a.jpg", {"-IPTC:BitsPerComponent=200"})}, {TagItems::itemIPTCBitsPerComponent()}));
    EXPECT_EQ(shown(), "200");
    EXPECT_EQ(editor->getEditedStringValue(), "200");
    EXPECT_EQ(editor->valueStepper()->incrementValue, 1.0);
    EXPECT_EQ(editor->valueStepper()->places, 8);
    EXPECT_FALSE(editor->hasValueChanges());
    up();
    EXPECT_EQ(shown(), "201");
    EXPECT_EQ(editor->getEditedStringValue(), "201");
    EXPECT_TRUE(editor->hasValueChanges());
    EXPECT_EQ(count.calls, 1);
    screenshot("number");

    retype("254");
    up(3);
    EXPECT_EQ(shown(), "255") << "held at the type's maximum";
    retype("300");
    EXPECT_EQ(shown(), "30") << "300 is refused";
    retype("1.5");
    EXPECT_EQ(shown(), "15") << "no fraction in a whole-number field";
    EXPECT_EQ(count.calls, 1);
}

TEST_F(NumberEdition, ARationalShowsTwoDigitsAtLeastAndIsWrittenAsTheFieldShowsIt) {
    editor->setTagValueSet(valueSet({file("a.jpg", {"-EXIF:FNumber=2.5"})}, {TagItems::itemEXIFFNumber()}));
    EXPECT_EQ(shown(), "2.50");
    down();
    EXPECT_EQ(shown(), "1.50");
    EXPECT_EQ(editor->getEditedStringValue(), "1.50");
    retype("-1");
    EXPECT_EQ(shown(), "1") << "no negative number for an unsigned type";
}

// The field shows every digit the tool gave; a field that still reads as that number gives the value back as the
// file holds it, and a number typed keeps its digits: eight decimals would be another number.
TEST_F(NumberEdition, TheFieldKeepsTheToolsDigitsAndGivesBackTheValueItOpenedWith) {
    struct Case {
        const char* locale;
        TagItem item;
        const char* argument;
        const char* value;
        const char* field;
    };
    const std::vector<Case> cases{
        {"en_US.UTF-8", TagItems::itemEXIFExposureCompensation(), "-EXIF:ExposureCompensation=-1/3", "-0.3333333333",
         "-0.3333333333"},
        {"en_US.UTF-8", TagItems::itemEXIFFocalPlaneYResolution(), "-EXIF:FocalPlaneYResolution=0.0001220703125",
         "0.0001220703125", "0.0001220703125"},
        {"en_US.UTF-8", TagItems::itemEXIFFocalPlaneXResolution(), "-EXIF:FocalPlaneXResolution=3072000/892",
         "3443.946188", "3,443.946188"},
        {"de_DE.UTF-8", TagItems::itemEXIFFocalPlaneXResolution(), "-EXIF:FocalPlaneXResolution=3072000/892",
         "3443.946188", "3.443,946188"},
        {"de_DE.UTF-8", TagItems::itemEXIFExposureCompensation(), "-EXIF:ExposureCompensation=-1/3", "-0.3333333333",
         "-0,3333333333"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.locale) + " " + test.argument);
        const testsupport::ScopedEnvironment language("LC_ALL", test.locale);
        const auto source = file("a.jpg", {test.argument});
        ASSERT_EQ(source->originalValue(test.item.name), test.value);
        editor->setTagValueSet(valueSet({source}, {test.item}));
        EXPECT_EQ(shown(), test.field);
        // The last character deleted and typed again, and the field left.
        QTest::keyClick(editor->valueTextField(), Qt::Key_End);
        QTest::keyClick(editor->valueTextField(), Qt::Key_Backspace);
        QTest::keyClicks(editor->valueTextField(), QString(test.field).right(1));
        editor->valueTextField()->editingFinished();
        EXPECT_EQ(shown(), test.field);
        EXPECT_TRUE(editor->hasValueChanges());
        EXPECT_EQ(editor->getEditedStringValue(), test.value);
    }
    editor->setTagValueSet(valueSet({file("b.jpg", {})}, {TagItems::itemEXIFFocalPlaneYResolution()}));
    retype("0.0001220703");
    EXPECT_EQ(editor->getEditedStringValue(), "0.0001220703");
}

TEST_F(NumberEdition, TheLimitsHoldTheStepperAndAValueThatCannotBeEditedStaysPut) {
    TagValueTableValueSet set;
    set.tagItems = {TagItems::itemQuickTimeBeatsPerMinute()};
    set.string = MultiValuedString::single("-32768");
    set.canBeEdited = true;
    editor->setTagValueSet(set);
    EXPECT_EQ(shown(), "-32,768");
    down();
    EXPECT_EQ(shown(), "-32,768");
    EXPECT_EQ(editor->getEditedStringValue(), "-32768");

    set.canBeEdited = false;
    set.string = MultiValuedString::single("12");
    editor->setTagValueSet(set);
    EXPECT_FALSE(editor->valueTextField()->isEnabled());
    up();
    EXPECT_EQ(shown(), "12");
    EXPECT_FALSE(editor->hasValueChanges()) << "the stepper does nothing";

    // Several values, or a value that is no number, load an empty field.
    set.canBeEdited = true;
    set.string = MultiValuedString::multiple({"1", "2"});
    editor->setTagValueSet(set);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(editor->getEditedStringValue(), "");
    set.string = MultiValuedString::single("many");
    editor->setTagValueSet(set);
    EXPECT_EQ(shown(), "");
    QTest::keyClicks(editor->valueTextField(), "7");
    EXPECT_EQ(editor->getEditedStringValue(), "7");
    EXPECT_TRUE(editor->hasValueChanges());
}

// A value the tool reads outside the bounds of its tag's stored type is one the tool converts (a Sony ISO kept in a
// byte reads 12800): the field gives it back untouched and retyped, and takes another number for the tool to judge,
// never an empty text that clears the tag.
TEST_F(NumberEdition, AValueTheToolReadsBeyondItsStoredTypeIsGivenBackAsTyped) {
    struct Case {
        TagItem item;
        const char* value;
        const char* other;
    };
    const std::vector<Case> cases{
        {TagItems::itemSonyISOAutoMax(), "12800", "25600"},
        {TagItems::itemSonySonyISO(), "102400", "204800"},
    };
    // Without thousands grouping, which a field refuses to lose a digit of.
    const testsupport::ScopedEnvironment language("LC_ALL", "C.UTF-8");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.item.name.rawValue());
        TagValueTableValueSet set;
        set.tagItems = {test.item};
        set.string = MultiValuedString::single(test.value);
        set.canBeEdited = true;
        editor->setTagValueSet(set);
        EXPECT_EQ(editor->getEditedStringValue(), test.value) << "untouched";
        EXPECT_FALSE(editor->hasValueChanges());
        const auto field = shown();
        QTest::keyClick(editor->valueTextField(), Qt::Key_End);
        QTest::keyClick(editor->valueTextField(), Qt::Key_Backspace);
        QTest::keyClicks(editor->valueTextField(), field.right(1));
        editor->valueTextField()->editingFinished();
        EXPECT_EQ(shown(), field);
        EXPECT_TRUE(editor->hasValueChanges());
        EXPECT_EQ(editor->getEditedStringValue(), test.value) << "retyped";
        retype(test.other);
        EXPECT_EQ(editor->getEditedStringValue(), test.other);
    }
}

// A value the field cannot show as a number (a header date the tool prints as a date, a text in a number's place)
// opens an empty field; typed in and emptied again, it gives back that value, never an empty text that clears it.
TEST_F(NumberEdition, AValueThatIsNoNumberComesBackFromTheFieldEmptiedAgain) {
    const auto movie = file("a.mp4", {"-QuickTime:CreateDate=2018:02:21 12:08:56"}, true);
    const auto& date = TagItems::itemQuickTimeCreateDate();
    ASSERT_EQ(movie->originalValue(date.name), "2018:02:21 12:08:56");
    TagValueTableValueSet text;
    text.tagItems = {TagItems::itemIPTCObjectPreviewFileVersion()};
    text.string = MultiValuedString::single("Custom Field 02");
    text.canBeEdited = true;
    for (const auto& [set, value] : std::vector<std::pair<TagValueTableValueSet, std::string>>{
             {valueSet({movie}, {date}), "2018:02:21 12:08:56"}, {text, "Custom Field 02"}}) {
        SCOPED_TRACE(value);
        editor->setTagValueSet(set);
        EXPECT_EQ(shown(), "");
        QTest::keyClicks(editor->valueTextField(), "7");
        QTest::keyClick(editor->valueTextField(), Qt::Key_Backspace);
        EXPECT_TRUE(editor->hasValueChanges());
        EXPECT_EQ(editor->getEditedStringValue(), value);
        QTest::keyClicks(editor->valueTextField(), "7");
        EXPECT_EQ(editor->getEditedStringValue(), "7");
    }
}

TEST_F(NumberEdition, APresetRowLoadsItsCustomValue) {
    const auto entry = [](PresetEdition edition) {
        return *PresetEditionTableRowValue::make(
            std::make_shared<PresetItem::Entry>(TagItems::itemEXIFApertureValue().name, std::move(edition)));
    };
    editor->setPresetRowValue(entry(PresetEdition::useCustomValue(
        PresetEdition::UseCustomValueSettings("4", PresetEdition::UseCustomValueSettings::Insertion::append))));
    EXPECT_EQ(shown(), "4.00");
    EXPECT_EQ(editor->getEditedStringValue(), "4") << "the entry's own value";
    editor->setPresetRowValue(entry(PresetEdition::keepCurrentValue()));
    EXPECT_EQ(shown(), "");
}

// Whole numbers step as whole numbers: no digit is lost to a double, and the ends of the range hold.
TEST_F(NumberEdition, WholeNumbersStepWithoutLosingADigit) {
    struct Case {
        TagType type;
        const char* value;
        bool up;
        const char* edited;
    };
    const std::vector<Case> cases{
        {TagType::int64u, "18446744073709551615", true, "18446744073709551615"},
        {TagType::int64u, "18446744073709551615", false, "18446744073709551614"},
        {TagType::int64s, "9007199254740993", true, "9007199254740994"},
        {TagType::int64s, "9223372036854775807", true, "9223372036854775807"},
        {TagType::int64s, "-9223372036854775808", false, "-9223372036854775808"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.value);
        TagValueTableValueSet set;
        set.tagItems = {TagItem(0, TagName("Test", "Count"), test.type, {}, 1, false, true, false, false, false, "Test",
                                "Count", {})};
        set.string = MultiValuedString::single(test.value);
        set.canBeEdited = true;
        editor->setTagValueSet(set);
        test.up ? up() : down();
        EXPECT_EQ(editor->getEditedStringValue(), test.edited);
    }
}

// Under a German locale a point typed where it groups no thousands is the decimal point, as a paste reads it.
TEST_F(NumberEdition, AGermanFieldReadsANumberAsAPasteDoes) {
    const testsupport::ScopedEnvironment locale("LC_ALL", "de_DE.UTF-8");
    editor->setTagValueSet(valueSet({file("a.jpg", {"-EXIF:FNumber=2.8"})}, {TagItems::itemEXIFFNumber()}));
    EXPECT_EQ(shown(), "2,80");
    for (const auto& [typed, edited] : std::vector<std::pair<const char*, const char*>>{
             {"5.6", "5.6"}, {"5,6", "5.6"}, {"1.234,5", "1234.5"}, {"1.234", "1234"}}) {
        retype(typed);
        EXPECT_EQ(editor->getEditedStringValue(), edited) << typed;
    }
}

} // namespace
