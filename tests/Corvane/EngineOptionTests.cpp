/*
 * Checks an option set as plain bit arithmetic: the three single options are 1, 2 and 4, and
 * together they make 7. The first test covers construction and membership, the second the
 * operations that return a new set and those that change one in place.
 */
#include "Corvane/Kit/Sources/Kit/EngineOption.hpp"

#include <gtest/gtest.h>

TEST(EngineOption, MembersAndListLiterals) {
    EXPECT_EQ(EngineOption::exifTool().rawValue, 1);
    EXPECT_EQ(EngineOption::coreImage().rawValue, 2);
    EXPECT_EQ(EngineOption::avFoundation().rawValue, 4);
    EXPECT_EQ(EngineOption::all().rawValue, 7);
    EXPECT_EQ((EngineOption{EngineOption::exifTool(), EngineOption::coreImage(), EngineOption::avFoundation()}),
              EngineOption::all());
    EXPECT_EQ(EngineOption{}.rawValue, 0);
    EXPECT_TRUE(EngineOption{}.isEmpty());

    const EngineOption two{EngineOption::exifTool(), EngineOption::coreImage()};
    EXPECT_EQ(two.rawValue, 3);
    EXPECT_TRUE(two.contains(EngineOption::exifTool()));
    EXPECT_TRUE(two.contains(EngineOption::coreImage()));
    // Every bit of the argument must be present: 3 lacks the 4 in 7.
    EXPECT_FALSE(two.contains(EngineOption::all()));
    EXPECT_TRUE(EngineOption::all().contains(two));

    // Bit 8 belongs to no named option, yet it is kept, not masked off.
    const EngineOption unnamed(8);
    EXPECT_EQ(unnamed.rawValue, 8);
    EXPECT_FALSE(unnamed.isEmpty());
    for (EngineOption member :
         {EngineOption::exifTool(), EngineOption::coreImage(), EngineOption::avFoundation(), EngineOption::all()})
        EXPECT_FALSE(unnamed.contains(member));
}

TEST(EngineOption, SetAlgebra) {
    const EngineOption exif = EngineOption::exifTool();
    const EngineOption image = EngineOption::coreImage();
    const EngineOption all = EngineOption::all();
    EXPECT_EQ(exif.unionWith(image).rawValue, 3);
    EXPECT_EQ(all.intersection(EngineOption(10)).rawValue, 2);
    // 7 is 4+2+1 and 12 is 8+4; the shared 4 cancels out, leaving 8+2+1 = 11.
    EXPECT_EQ(all.symmetricDifference(EngineOption(12)).rawValue, 11);
    EXPECT_EQ(all.subtracting(image).rawValue, 5);
    EXPECT_TRUE(exif.isSubset(all));
    EXPECT_FALSE(all.isSubset(exif));
    EXPECT_TRUE(all.isSuperset(exif));
    EXPECT_TRUE(exif.isDisjoint(image));
    EXPECT_FALSE(exif.isDisjoint(all));

    EngineOption set;
    EXPECT_TRUE(set.insert(exif).first);
    EXPECT_FALSE(set.insert(exif).first);
    EXPECT_EQ(set.update(image), std::nullopt);
    EXPECT_EQ(set.update(image), image);
    EXPECT_EQ(set.rawValue, 3);
    EXPECT_EQ(set.remove(EngineOption::avFoundation()), std::nullopt);
    // The result is the part that was really there: 7 is asked for, 3 comes out.
    EXPECT_EQ(set.remove(all), EngineOption(3));
    EXPECT_TRUE(set.isEmpty());
}
