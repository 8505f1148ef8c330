/*
 * Checks which value editor a tag gets, what each editor type offers, and the flat lists of edit
 * operations those offers are made of. The choosers return references to shared type objects, so
 * the tests compare addresses as well as names. The editor table then asks each type object for
 * its interface name and operations and makes an editor from it. The last two tests pin the order
 * of the flat operations, which the earlier expected lists depend on where they cut enumAllCases
 * by position.
 */
#include "Lumora/ValueEditors/BooleanEditionViewController.hpp"
#include "Lumora/ValueEditors/CountryEditionViewController.hpp"
#include "Lumora/ValueEditors/DateTimeActionViewController.hpp"
#include "Lumora/ValueEditors/DateTimeEditionViewController.hpp"
#include "Lumora/ValueEditors/EditorChoice.hpp"
#include "Lumora/ValueEditors/EnumEditionViewController.hpp"
#include "Lumora/ValueEditors/ImageB64EditionViewController.hpp"
#include "Lumora/ValueEditors/KeywordEditionViewController.hpp"
#include "Lumora/ValueEditors/NotWritableEditionViewController.hpp"
#include "Lumora/ValueEditors/NumberEditionViewController.hpp"
#include "Lumora/ValueEditors/SpeedEditionViewController.hpp"
#include "Lumora/ValueEditors/TextEditionViewController.hpp"
#include "Lumora/ValueEditors/UnknownEditionViewController.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Flat = FlatPresetEdition;

// Builds a made-up tag so that a row can vary the type, count, list flag, choices or writability
// one at a time, without looking for a real tag with that mix.
TagItem item(TagType type, int64_t count, bool isList, std::vector<std::string> choices = {}, bool writable = true) {
    // The labels are copied before the return statement because the choices are moved inside it,
    // and the order in which the constructor's arguments are evaluated is not fixed.
    std::vector<std::string> labels = choices;
    return TagItem(0, TagName("Test", "Tag"), type, std::move(choices), count, isList, writable, false, false, false,
                   "Test", "Tag", std::move(labels));
}

// Rows that meet two rules show which one is asked first. An int16u tag of count 3 with the
// choices 1 and 2 gets the text editor, because several values win over choices. A country code of
// count 3 with the choice FRA gets the enum editor, because the count of a code is not taken as a
// number of values.
TEST(EditorChoice, FollowsTheTwelveRulesInOrder) {
    struct Case {
        TagItem tagItem;
        // A reference, so that the address check in the loop sees the very object type() returns;
        // a copy would never match.
        const EditionViewControllerType& editor;
        const char* why;
    };
    // A count of 0 still means one value for a number, as the rational64u row shows, and -1 sends
    // a string to the keyword editor even without the list flag. The rows taken from TagItems are
    // generated tags, so they can also fail when a tag's generated type, count or choices change.
    const std::vector<Case> cases{
        {item(TagType::string, 32, false), TextEditionViewController::type(), "a string's count is its length"},
        {item(TagType::string, 32, true), KeywordEditionViewController::type(), "a list of strings"},
        {item(TagType::string, -1, false), KeywordEditionViewController::type(), "strings of any count"},
        {item(TagType::int16u, 3, false), TextEditionViewController::type(), "three numbers"},
        {item(TagType::int16u, 1, false), NumberEditionViewController::type(), "one number"},
        {item(TagType::int16u, 1, false, {"1", "2"}), EnumEditionViewController::type(), "a number with choices"},
        {item(TagType::int16u, 3, false, {"1", "2"}), TextEditionViewController::type(), "several values first"},
        {item(TagType::country3166a3, 3, false, {"FRA"}), EnumEditionViewController::type(), "choices first"},
        {item(TagType::country3166a3, 3, false), CountryEditionViewController::type(), "a country code"},
        {item(TagType::longstring, 0, true), KeywordEditionViewController::type(), "a list of long strings"},
        {item(TagType::longstring, 0, false), TextEditionViewController::type(), "one long string"},
        {item(TagType::speed, 2, false), TextEditionViewController::type(), "speed is a number type"},
        {item(TagType::speed, 1, false), SpeedEditionViewController::type(), "one speed"},
        {item(TagType::rational64u, 0, false), NumberEditionViewController::type(), "one rational"},
        {item(TagType::boolean, 0, false), BooleanEditionViewController::type(), "a boolean"},
        {item(TagType::partialtime, 1, false), DateTimeEditionViewController::type(), "a time"},
        {item(TagType::datetimez, 0, false), DateTimeEditionViewController::type(), "a zoned date"},
        {item(TagType::image_b64, 0, false), ImageB64EditionViewController::type(), "an image"},
        {item(TagType::unknown, 0, false), UnknownEditionViewController::type(), "no editor"},
        {item(TagType::string, 0, false, {}, false), TextEditionViewController::type(), "writability plays no part"},
        {TagItems::itemEXIFExposureTime(), SpeedEditionViewController::type(), "EXIF:ExposureTime"},
        {TagItems::itemIPTCCountry_PrimaryLocationCode(), CountryEditionViewController::type(), "IPTC country"},
        {TagItems::itemEXIFOrientation(), EnumEditionViewController::type(), "EXIF:Orientation"},
        {TagItems::itemIPTCKeywords(), KeywordEditionViewController::type(), "IPTC:Keywords"},
        {TagItems::itemEXIFDateTimeOriginal(), DateTimeEditionViewController::type(), "EXIF:DateTimeOriginal"},
        {TagItems::itemQuickTimeCoverArt(), ImageB64EditionViewController::type(), "QuickTime:CoverArt"},
        {TagItems::itemXMPMarked(), BooleanEditionViewController::type(), "XMP:Marked"},
        {TagItems::itemIPTCBitsPerComponent(), NumberEditionViewController::type(), "IPTC:BitsPerComponent"},
        {TagItems::itemEXIFArtist(), TextEditionViewController::type(), "EXIF:Artist"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.why);
        // The names come first because a mismatch prints readable class names, while the address
        // check below prints bare pointers. The address check is the stricter of the two, and the
        // editor table test relies on the same identity to pick out the date editor.
        EXPECT_EQ(editionViewControllerType(example.tagItem).className(), example.editor.className());
        EXPECT_EQ(&editionViewControllerType(example.tagItem), &example.editor);
    }
}

// For a date tag the action chooser gives DateTimeActionViewController where the plain chooser
// gives DateTimeEditionViewController. The digitstime row adds a type the first test does not
// cover. The artist and orientation tags get the same editors from both choosers.
TEST(EditorChoice, ActionEditorsComposeDateEditionsForDateTags) {
    EXPECT_EQ(&actionViewControllerType(TagItems::itemEXIFDateTimeOriginal()), &DateTimeActionViewController::type());
    EXPECT_EQ(&actionViewControllerType(item(TagType::digitstime, 0, false)), &DateTimeActionViewController::type());
    EXPECT_EQ(&actionViewControllerType(TagItems::itemEXIFArtist()), &TextEditionViewController::type());
    EXPECT_EQ(&actionViewControllerType(TagItems::itemEXIFOrientation()), &EnumEditionViewController::type());
}

TEST(EditorChoice, EachClassNamesItsInterfaceMakesItsEditorsAndOffersItsActions) {
    // The operations shared by the number, enum, speed, country and both date editors. They stand
    // in declaration order, which matters because the lists are compared element by element.
    const std::vector<Flat> seven{Flat::keepCurrentValue,   Flat::removeCurrentValue, Flat::restoreOriginalValue,
                                  Flat::copyOtherTagValue,  Flat::editCurrentValue,   Flat::searchAndReplace,
                                  Flat::trimWhitespacesText};
    // The enumeration has twelve cases with the two sorts last, so cutting it to 10 keeps
    // everything up to trimWhitespacesText and drops both sorts. A case added or moved changes
    // what the cut removes.
    auto allButSorts = enumAllCases<Flat>();
    allButSorts.resize(10);
    struct Case {
        const EditionViewControllerType& type;
        const char* nib;
        std::vector<Flat> editions;
        bool appendPrepend;
    };
    // What a row leaves out matters as much as what it lists. The boolean editor has no find and
    // replace, the image editor has neither that nor a custom value, and only the keyword editor
    // offers the sorts. Append and prepend are expected for text and keywords alone.
    const std::vector<Case> cases{
        {TextEditionViewController::type(), "TextEditionView", allButSorts, true},
        {NumberEditionViewController::type(), "NumberEditionView", seven, false},
        {BooleanEditionViewController::type(),
         "BooleanEditionView",
         {Flat::keepCurrentValue, Flat::removeCurrentValue, Flat::restoreOriginalValue, Flat::copyOtherTagValue,
          Flat::editCurrentValue, Flat::trimWhitespacesText},
         false},
        {EnumEditionViewController::type(), "EnumEditionView", seven, false},
        {SpeedEditionViewController::type(), "SpeedEditionView", seven, false},
        {DateTimeEditionViewController::type(), "DateTimeEditionView", seven, false},
        {CountryEditionViewController::type(), "CountryEditionView", seven, false},
        {KeywordEditionViewController::type(), "KeywordEditionView", enumAllCases<Flat>(), true},
        {ImageB64EditionViewController::type(),
         "ImageB64EditionView",
         {Flat::keepCurrentValue, Flat::removeCurrentValue, Flat::restoreOriginalValue, Flat::copyOtherTagValue,
          Flat::trimWhitespacesText},
         false},
        {DateTimeActionViewController::type(), "DateTimeActionView", seven, false},
        {UnknownEditionViewController::type(), "UnknownEditionView", {Flat::keepCurrentValue}, false},
        {NotWritableEditionViewController::type(), "NoWritableEditionView", {Flat::keepCurrentValue}, false},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.type.className());
        EXPECT_EQ(example.type.defaultNibName(), example.nib);
        EXPECT_EQ(example.type.supportedFlatPresetEditions(), example.editions);
        EXPECT_EQ(example.type.supportsAppendPrependAction(), example.appendPrepend);
        // The expected actions are derived from the row's editions: the same operations in the
        // same order, each wrapped as a FlatActionEdition.
        std::vector<FlatActionEdition> actions;
        for (const auto edition : example.editions)
            actions.push_back(FlatActionEdition::presetEdition(edition));
        // The date distribution comes last and belongs to DateTimeEditionViewController alone.
        // That type expects 7 + 1 = 8 actions, while DateTimeActionViewController, with the same
        // seven editions, expects 7.
        if (&example.type == &DateTimeEditionViewController::type())
            actions.push_back(FlatActionEdition::dateDistribution());
        EXPECT_EQ(example.type.supportedFlatActionEditions(), actions);
        const auto editor = example.type.make();
        // A null editor ends the whole test, not just this row, since the checks below go through
        // the pointer.
        ASSERT_NE(editor, nullptr);
        // An editor must lead back to the very type object that made it, and one with no value
        // loaded yet must report no changes.
        EXPECT_EQ(&editor->editorType(), &example.type);
        EXPECT_EQ(editor->view()->objectName().toStdString(), example.nib) << "the view names its interface";
        EXPECT_FALSE(editor->hasValueChanges());
    }
}

TEST(FlatPresetEdition, TwelveOperationsWithTheirRawTextsTitlesSettingsAndEditions) {
    using Action = PresetEdition::UseCustomActionSettings::Action;
    struct Case {
        Flat edition;
        const char* raw;
        const char* title;
        bool settings;
        // Empty for the operations that need settings, since the flat case alone cannot say which
        // tag, value or search text to use. In the table it is empty exactly where settings is
        // true.
        std::optional<PresetEdition> unflat;
    };
    // Of the nine operations without settings, eight are custom actions and go through this
    // helper; keepCurrentValue has an edition of its own.
    const auto action = [](Action value) {
        return PresetEdition::useCustomAction(PresetEdition::UseCustomActionSettings(value));
    };
    const std::vector<Case> cases{
        {Flat::keepCurrentValue, "keep_current_value", "Keep current value", false, PresetEdition::keepCurrentValue()},
        {Flat::removeCurrentValue, "remove_current_value", "Remove current value", false,
         action(Action::removeCurrentValue)},
        {Flat::restoreOriginalValue, "restore_original_value", "Restore original value", false,
         action(Action::restoreOriginalValue)},
        {Flat::copyOtherTagValue, "copy_other_value", "Copy another tag's value", true, std::nullopt},
        {Flat::editCurrentValue, "edit_current_value", "Set a custom value", true, std::nullopt},
        {Flat::searchAndReplace, "search_and_replace", "Find and replace", true, std::nullopt},
        {Flat::lowercaseText, "lowercase_text", "Make lowercase", false, action(Action::lowercaseText)},
        {Flat::uppercaseText, "uppercase_text", "Make uppercase", false, action(Action::uppercaseText)},
        {Flat::capitalizeText, "capitalize_text", "Capitalize words", false, action(Action::capitalizeText)},
        {Flat::trimWhitespacesText, "trim_whitespaces_text", "Trim white space", false,
         action(Action::trimWhitespacesText)},
        {Flat::sortInAscendingOrder, "sort_in_ascending_order", "Sort in ascending order", false,
         action(Action::sortInAscendingOrder)},
        {Flat::sortInDescendingOrder, "sort_in_descending_order", "Sort in descending order", false,
         action(Action::sortInDescendingOrder)},
    };
    // The sizes must agree before the loop uses the table's index on enumAllCases. This also makes
    // a newly added case fail here until it has a row.
    ASSERT_EQ(enumAllCases<Flat>().size(), cases.size());
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const auto& example = cases[index];
        SCOPED_TRACE(example.raw);
        EXPECT_EQ(enumAllCases<Flat>()[index], example.edition) << "declaration order";
        EXPECT_EQ(rawText(example.edition), example.raw);
        EXPECT_EQ(enumFromRaw<Flat>(example.raw), example.edition);
        EXPECT_EQ(localizedDescription(example.edition), example.title);
        EXPECT_EQ(hasAdditionalSettings(example.edition), example.settings);
        EXPECT_EQ(unflat(example.edition), example.unflat);
        // The way back can be tried only where there is an edition to start from. The three
        // operations with settings are checked after the loop, with settings made by hand.
        if (example.unflat) {
            EXPECT_EQ(flatPresetEdition(*example.unflat), example.edition) << "back from its edition";
        }
    }
    // The case is copyOtherTagValue but its raw text is copy_other_value. A text that matches no
    // case must give an empty optional, not some default operation.
    EXPECT_EQ(enumFromRaw<Flat>("copy_other_tag_value"), std::nullopt) << "the raw text is not the case name";
    // Flattening drops the settings: the source tag and the append insertion are lost, and the
    // kind of operation is all that remains.
    EXPECT_EQ(flatPresetEdition(PresetEdition::copyTagValue(PresetEdition::CopyTagValueSettings(
                  TagName("EXIF", "Artist"), PresetEdition::CopyTagValueSettings::Insertion::append))),
              Flat::copyOtherTagValue);
    EXPECT_EQ(flatPresetEdition(PresetEdition::useCustomValue(PresetEdition::UseCustomValueSettings(
                  "", PresetEdition::UseCustomValueSettings::Insertion::replace))),
              Flat::editCurrentValue);
    EXPECT_EQ(flatPresetEdition(PresetEdition::searchAndReplace(PresetEdition::SearchAndReplaceSettings("a", "b"))),
              Flat::searchAndReplace);
}

TEST(FlatActionEdition, ThePresetOperationsThenTheDateDistribution) {
    const auto all = FlatActionEdition::allCases();
    // Twelve preset operations plus the date distribution.
    ASSERT_EQ(all.size(), 13u);
    EXPECT_TRUE(all.back().isDateDistribution());
    EXPECT_EQ(all.back(), FlatActionEdition::dateDistribution());
    // Leaving out the last element must give exactly the preset list, so the date distribution has
    // to stay at the end.
    EXPECT_EQ(FlatActionEdition::allPresetEditions(), std::vector<FlatActionEdition>(all.begin(), all.end() - 1));
    EXPECT_NE(FlatActionEdition::dateDistribution(), FlatActionEdition::presetEdition(Flat::keepCurrentValue));
    // Counting from zero, searchAndReplace is 5, lowercaseText 6 and uppercaseText 7.
    EXPECT_EQ(FlatActionEdition::presetEdition(Flat::uppercaseText), all[7]);
    for (const auto& edition : all) {
        // The date distribution is tested first so that the short circuit skips the dereference of
        // presetEditionValue() for it.
        const bool settings = edition.isDateDistribution() || hasAdditionalSettings(*edition.presetEditionValue());
        EXPECT_EQ(edition.hasAdditionalSettings(), settings);
    }
    // The loop takes its expectation from the preset's own function, so this line fixes one answer
    // independently of it.
    EXPECT_FALSE(FlatActionEdition::presetEdition(Flat::keepCurrentValue).hasAdditionalSettings());
    EXPECT_EQ(FlatActionEdition::dateDistribution().localizedDescription(), "Distribute Dates");
    EXPECT_EQ(FlatActionEdition::presetEdition(Flat::searchAndReplace).localizedDescription(), "Find and replace");
}

} // namespace
