/*
 * Loads country codes into the country editor, searches and clicks its list, and checks the
 * country selected and the code handed back. A load selects the row of the country that the code
 * stands for, and the loaded spelling is kept for as long as that country stays chosen. Picking
 * another country gives its two-letter code. The rows of the choice list and the editor's filtered
 * countries share their indices, and the helpers of the fixture rely on that.
 */
#include "EditorFixture.hpp"

#include "Lumora/ValueEditors/ChoiceListView.hpp"
#include "Lumora/ValueEditors/CountryEditionViewController.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <algorithm>

namespace {

class CountryEdition : public valueeditors::EditorTest {
protected:
    // Builds a set without a file, for one code, several codes or a value that cannot be edited.
    static TagValueTableValueSet of(MultiValuedString string, bool canBeEdited = true) {
        TagValueTableValueSet set;
        set.tagItems = {TagItems::itemIPTCCountry_PrimaryLocationCode()};
        set.string = std::move(string);
        set.canBeEdited = canBeEdited;
        return set;
    }
    // The names in the order of the rows, after the search has been applied.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& country : editor->filteredCountries())
            found.push_back(country.localizedName());
        return found;
    }
    // An empty text stands for no selection, so a test can compare names without looking at the
    // row first.
    std::string selected() const {
        const auto row = editor->choiceList()->firstSelectedRow();
        return row ? editor->filteredCountries()[static_cast<std::size_t>(*row)].localizedName() : "";
    }
    // The row is counted in the filtered list, so the same number means another country after a
    // search.
    void click(int row) {
        QTableView& table = *editor->choiceList()->table();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          table.visualRect(table.model()->index(row, 0)).center());
    }

    std::shared_ptr<CountryEditionViewController> editor = show<CountryEditionViewController>();
};

TEST_F(CountryEdition, AnyOfTheThreeCodesSelectsTheCountryAndTheCodeComesBackAsLoaded) {
    const auto first = file("a.jpg", {"-IPTC:Country-PrimaryLocationCode=FRA"});
    editor->setTagValueSet(valueSet({first}, {TagItems::itemIPTCCountry_PrimaryLocationCode()}));
    EXPECT_EQ(selected(), "France");
    EXPECT_EQ(editor->getEditedStringValue(), "FRA");
    screenshot("country");
    // The two-letter, numeric and three-letter codes of France, in either case. Each comes back
    // just as it was loaded, so fr stays in lower case and saving without a change would not
    // rewrite the value.
    for (const char* code : {"fr", "250", "FRA"}) {
        editor->setTagValueSet(of(MultiValuedString::single(code)));
        EXPECT_EQ(selected(), "France") << code;
        EXPECT_EQ(editor->getEditedStringValue(), code) << code;
        EXPECT_FALSE(editor->hasValueChanges()) << "the load's selection is no change of the user's";
    }
    // Several codes select no country and give an empty text, even though each of them is known.
    editor->setTagValueSet(of(MultiValuedString::multiple({"DE", "FR"})));
    EXPECT_EQ(selected(), "");
    EXPECT_EQ(editor->getEditedStringValue(), "");
    EXPECT_FALSE(editor->hasValueChanges());
    // An unknown code is not handed back either: the edited text stays empty until a country is
    // clicked.
    editor->setTagValueSet(of(MultiValuedString::single("XQZ")));
    EXPECT_EQ(editor->getEditedStringValue(), "");
    click(0);
    EXPECT_EQ(editor->getEditedStringValue(), editor->filteredCountries().front().alpha2());
    EXPECT_TRUE(editor->hasValueChanges());
}

// The country of the file's code picked again is written as the file holds it: an XMP code of three letters stays
// three letters; another country is its two-letter code.
TEST_F(CountryEdition, TheCountryPickedAgainKeepsTheFilesCode) {
    const auto source = file("a.jpg", {"-XMP-iptcCore:CountryCode=COD"});
    // Makes sure that the file really holds the three letters before the test relies on them.
    ASSERT_EQ(source->originalValue(TagItems::itemXMPCountryCode().name), "COD");
    editor->setTagValueSet(valueSet({source}, {TagItems::itemXMPCountryCode()}));
    // The name is taken from the list rather than written out here, so the test does not depend on
    // how the country is called.
    const auto shown = selected();
    ASSERT_NE(shown, "");
    // Narrows the list to the one country, so that row 0 is the country already selected and the
    // click picks it again.
    editor->choiceList()->searchField()->setText("cod");
    ASSERT_EQ(names(), std::vector<std::string>{shown});
    click(0);
    // Picking the same country still counts as an action of the user, although the code stays COD.
    EXPECT_TRUE(editor->hasValueChanges());
    EXPECT_EQ(editor->getEditedStringValue(), "COD");
    // Now row 0 is France, which the file does not hold, so the two-letter code FR is given
    // instead of FRA.
    editor->choiceList()->searchField()->setText("fra");
    click(0);
    EXPECT_EQ(editor->getEditedStringValue(), "FR");
}

TEST_F(CountryEdition, TheListIsSortedByNameAndSearchedByNameOrCode) {
    const auto& sorted = CountryEditionViewController::sortedCountries();
    ASSERT_EQ(sorted.size(), Country::allCases().size());
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](const Country& a, const Country& b) {
        return a.localizedName() < b.localizedName();
    }));
    editor->setTagValueSet(of(MultiValuedString::single("US")));
    struct Case {
        const char* search;
        std::vector<std::string> names;
    };
    // The words of a search match the beginnings of words in the name, in their order: uni sta
    // finds United States, sta uni finds nothing. A code matches in its middle too, so gb also
    // finds the British Virgin Islands through VGB, and 826 is the numeric code of the United
    // Kingdom.
    const std::vector<Case> cases{
        {"uni sta", {"United States", "United States Minor Outlying Islands"}},
        {"sta uni", {}},
        {"gb", {"British Virgin Islands", "United Kingdom"}},
        {"826", {"United Kingdom"}},
        {"fra", {"France"}},
    };
    // The searches follow one another in the same field, and each has to start from all countries,
    // not from the matches of the one before.
    for (const auto& example : cases) {
        editor->choiceList()->searchField()->setText(example.search);
        EXPECT_EQ(names(), example.names) << example.search;
    }
    // Each load starts from the full list.
    editor->setTagValueSet(of(MultiValuedString::single("DE")));
    // The last search, fra, would hide Germany, so the load has to clear the field before it can
    // select the row.
    EXPECT_EQ(editor->choiceList()->searchField()->text(), "");
    EXPECT_EQ(editor->filteredCountries().size(), sorted.size());
    EXPECT_EQ(selected(), "Germany");
}

TEST_F(CountryEdition, AValueThatCannotBeEditedShowsItsCountryAndRefusesClicks) {
    editor->setTagValueSet(of(MultiValuedString::single("DE"), false));
    EXPECT_EQ(selected(), "Germany");
    EXPECT_EQ(editor->choiceList()->table()->focusPolicy(), Qt::NoFocus);
    // With editing off, the click on the first row must leave the selection on Germany.
    click(0);
    EXPECT_EQ(selected(), "Germany");

    editor->setPresetRowValue(*PresetEditionTableRowValue::make(
        std::make_shared<PresetItem::Entry>(TagItems::itemIPTCCountry_PrimaryLocationCode().name,
                                            PresetEdition::useCustomValue(PresetEdition::UseCustomValueSettings(
                                                "jpn", PresetEdition::UseCustomValueSettings::Insertion::replace)))));
    EXPECT_EQ(selected(), "Japan");
    // Unlike a code loaded from a file, a preset's jpn does not come back as it was given but as
    // the two-letter code.
    EXPECT_EQ(editor->getEditedStringValue(), "JP");
    click(0);
    EXPECT_NE(selected(), "Japan") << "a preset row can be edited";
}

} // namespace
