/*
 * Checks how localized texts are looked up and formatted, and what comes back when a table, key or
 * argument is missing. The lookups read the tables of the default bundle itself, so expected texts
 * such as "Restore" change with those tables. Misuse that ends the program is checked in a death
 * test.
 */
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/ValueModels/Country.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateEdition.hpp"

#include "Support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

TEST(Localizer, FindsCorvanesTablesBesideTheLibrary) {
    EXPECT_EQ(LocalizerDefaultBundle().resourceFolder().filename(), "Corvane.resources");
    EXPECT_EQ(TL("DateEditionRestore"), "Restore");
    EXPECT_EQ(ZuzUdovizi::localize("Country3166a3", "Country3166a3:FRA"), "France");
    EXPECT_EQ(TL("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(ZuzUdovizi::localize("NoSuchTable", "Country3166a3:FRA"), "Country3166a3:FRA");
    // A request's own fallback text wins over returning the key, which is what the plain lookup of
    // the same key gives above.
    LocalizerRequest request{
        &LocalizerDefaultBundle(), std::nullopt, LocalizerString("NoSuchKey"), "Fallback", "", std::nullopt};
    EXPECT_EQ(TL(request), "Fallback");
}

TEST(Localizer, FormatsOnlyWithArgumentsInTheUsersLocale) {
    testsupport::ScopedEnvironment locale("LC_ALL", "de_DE.UTF-8");
    // Without arguments the text is returned unformatted, so neither the bare percent sign nor the
    // placeholder is touched.
    EXPECT_EQ(TL("100% of %@"), "100% of %@");
    EXPECT_EQ(TL("%@ of %@", "one", "two"), "one of two");
    EXPECT_EQ(TL("%@%@%@%@", "a", 1, 2.5, "b"), "a12.5b");
    // The German locale gives %.1f its decimal comma, while %@ above writes 2.5 with a point under
    // the same locale.
    EXPECT_EQ(TL("%.1f MB", 1.5), "1,5 MB");
    EXPECT_EQ(ZuzUdovizi::localize(std::nullopt, "%@-%@-%@-%@", {"a", "b", "c", "d"}), "a-b-c-d");
}

TEST(LocalizerDeathTest, ARequestWithoutKeyOrTooManyArgumentsEndsTheProgram) {
    EXPECT_DEATH(TL(LocalizerRequest{}), "No localized string has been set.");
    EXPECT_DEATH(ZuzUdovizi::localize(std::nullopt, "%@", {1, 2, 3, 4, 5}),
                 "ZuzUdovizi.localize doesn't support more than 4 arguments");
}

TEST(Localizer, EveryKeyOfTheValueModelsHasAnEnglishText) {
    // A missing key comes back as the text, so a description that still contains "DateEdition"
    // reveals an entry absent from the table.
    for (const auto& edition : {DateEdition::select({}), DateEdition::update({}), DateEdition::shift({}),
                                DateEdition::restore(), DateEdition::remove()})
        EXPECT_EQ(edition.localizedDescription().find("DateEdition"), std::string::npos)
            << edition.localizedDescription();
    EXPECT_EQ(DateEdition::restore().localizedDescription(), "Restore");
    EXPECT_EQ(DateEdition::shift(*DateValues::parse("hh: -1")).localizedDescription(), "Shift(hh: -1)");
    for (const auto& country : Country::allCases())
        EXPECT_EQ(country.localizedName().find("Country3166a3"), std::string::npos) << country.alpha3();
}
