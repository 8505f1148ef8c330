/*
 * Checks where ETUtilities finds its resource folder, how it fills placeholders in text, and that
 * too many arguments end the program.
 */
#include "Tagwright/Kit/ExifTool/ETUtilities.hpp"

#include "Support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

TEST(ETUtilities, BundleIsTheResourceFolderBesideTheLibrary) {
    // An empty variable counts as unset, so the default folder under LUMORA_BINARY_DIR is expected
    // then.
    const char* overridden = std::getenv("TAGWRIGHT_RESOURCES");
    const auto folder = ETUtilities::bundle().resourceFolder();
    if (overridden && *overridden)
        EXPECT_EQ(folder, overridden);
    else
        EXPECT_EQ(folder,
                  std::filesystem::path(std::getenv("LUMORA_BINARY_DIR")) / "Tagwright" / "Tagwright.resources");
    EXPECT_EQ(&ETUtilities::bundle(), &ETUtilities::bundle());
}

TEST(ETUtilities, LocalizeGivesBackTheKeyAndFormatsOnlyWithArguments) {
    // The German locale is what makes 1.5 come out as "1,5" under %.1f below; %@ still writes 2.5
    // with a point.
    testsupport::ScopedEnvironment locale("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(ETUtilities::localize("NoSuchTable", "EXIF:ColorSpace"), "EXIF:ColorSpace");
    // With no arguments the percent signs pass through untouched.
    EXPECT_EQ(ETUtilities::localize(std::nullopt, "100% of %@ and %d"), "100% of %@ and %d");
    EXPECT_EQ(ETUtilities::localize(std::nullopt, "%@ then %@ then %@", {"a", "b"}), "a then b then %@");
    EXPECT_EQ(ETUtilities::localize(std::nullopt, "%.1f MB", {1.5}), "1,5 MB");
    EXPECT_EQ(ETUtilities::localize(std::nullopt, "%@%@%@%@", {"a", 1, 2.5, std::uint64_t{3}}), "a12.53");
}

TEST(ETUtilitiesDeathTest, MoreThanFourArgumentsEndsTheProgram) {
    // The number of arguments decides, not the placeholders: the text has just one.
    EXPECT_DEATH(ETUtilities::localize(std::nullopt, "%@", {1, 2, 3, 4, 5}),
                 "ZuzUdovizi.localize doesn't support more than 4 arguments");
}
