/*
 * Checks the file filter from three sides: its verdict on single files, the selection it makes in
 * a file list, and its JSON form, including the copy kept in the user defaults. Real files are
 * written to a temporary folder and imported, so tag values, edits and media kind come from actual
 * editors. Most filters set a single constraint and leave the others at their defaults, which let
 * every file pass, so that a verdict can be traced to one member. The coding tests start from the
 * default filter's JSON and change one member at a time.
 */
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/FileBrowser/FileBrowserDefaultsKeys.hpp"
#include "Lumora/FileBrowser/MetadataFileList.hpp"
#include "Lumora/FileBrowser/MetadataFileListFilter.hpp"
#include "Lumora/Shared/UserChoices.hpp"
#include "Platform/DecodingError.hpp"
#include "Platform/UserDefaults.hpp"
#include "Support/TempDir.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>

namespace {

using Filter = MetadataFileListFilter;
using StringConstraint = Filter::StringConstraint;

// The five other constraints keep their defaults, so the result depends on the name alone.
Filter byName(StringConstraint constraint) {
    Filter filter;
    filter.filenameConstraint = std::move(constraint);
    return filter;
}

Filter byValue(StringConstraint constraint) {
    Filter filter;
    filter.tagValueConstraint = std::move(constraint);
    return filter;
}

TEST(FileFilters, NamesPassByOrderedWordsOrByPattern) {
    testsupport::TempDir folder;
    // Two of the names differ only in case, so the folder has to be on a case-sensitive file
    // system for them to be separate files.
    const char* const fileNames[] = {"Beach_2021.jpg", "BEACH-trip-2021.JPG", "2021_beach.jpg", "aaa.jpg", "aaaa.jpg",
                                     "Café.jpg",       "IMG_0001.jpg",        "img_0001.jpg"};
    std::vector<std::filesystem::path> paths;
    for (const char* name : fileNames)
        paths.push_back(editortest::makeJpeg(folder / name));
    std::map<std::string, std::shared_ptr<MetadataFile>> files;
    for (const auto& file : editortest::importFiles(paths))
        files[file->filename()] = file;
    // Makes sure that no file was lost or merged on import; the lookups by name below would throw
    // for a missing one.
    ASSERT_EQ(files.size(), std::size(fileNames));

    struct Case {
        StringConstraint constraint;
        const char* name;
        bool passes;
    };
    const auto contains = StringConstraint::contains;
    const auto matches = StringConstraint::matches;
    // The words of a contains text are split at white space and sought one after the other,
    // ignoring case, accents and character width. "beach 2021" fails on "2021_beach.jpg" because
    // no "2021" follows "beach". "aa aa" needs four letters, since the second word starts after
    // the first one ends. A blank text has no words and passes. A pattern may match anywhere in
    // the name and minds case unless told otherwise; one that does not compile passes no file.
    const std::vector<Case> cases{
        {contains("beach 2021"), "Beach_2021.jpg", true},
        {contains("beach 2021"), "BEACH-trip-2021.JPG", true},
        {contains("beach 2021"), "2021_beach.jpg", false},
        {contains("aa aa"), "aaa.jpg", false},
        {contains("aa aa"), "aaaa.jpg", true},
        {contains("cafe"), "Café.jpg", true},
        {contains("ｃａｆｅ"), "Café.jpg", true},
        {contains("  \n\t "), "aaa.jpg", true},
        {contains(" beach\n\n2021 "), "Beach_2021.jpg", true},
        {matches("^IMG"), "IMG_0001.jpg", true},
        {matches("^IMG"), "img_0001.jpg", false},
        {matches("(?i)^IMG"), "img_0001.jpg", true},
        {matches("0001"), "IMG_0001.jpg", true},
        {matches("("), "IMG_0001.jpg", false},
        {matches("("), "aaa.jpg", false},
        {StringConstraint::none(), "2021_beach.jpg", true},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(byName(testCase.constraint).filter(*files.at(testCase.name)), testCase.passes)
            << testCase.constraint.toJSON().dump() << " on " << testCase.name;
}

// The steps build on each other: the checks on untouched files come first, then the plain file is
// edited twice, and the list at the end relies on those edits.
TEST(FileFilters, ValuesEditsMediaAndLocationsOfTheEditors) {
    testsupport::TempDir folder;
    const auto placed =
        editortest::makeJpeg(folder / "placed.jpg", {"-IPTC:Headline=Sunset over the Bay", "-GPSLatitude=48.85",
                                                     "-GPSLatitudeRef=N", "-GPSLongitude=2.35", "-GPSLongitudeRef=E"});
    const auto plain = editortest::makeJpeg(folder / "plain.jpg", {"-IPTC:Headline=Harbour"});
    // The dot makes the folder's name look like that of a file with an extension, which the media
    // checks below make use of.
    const auto trip = folder / "Trip.2019";
    editortest::makeJpeg(trip / "inside.jpg");
    const auto readme = folder.write("README", "notes");
    // The indexes below rely on the import keeping the order of the paths, with the folder
    // imported as one entry of its own.
    const auto files = editortest::importFiles({placed, plain, trip});
    ASSERT_EQ(files.size(), 3u);
    const auto& placedFile = *files[0];
    const auto& plainFile = *files[1];
    const auto& folderFile = *files[2];
    // Stands for a file without any current tag, the case in which a tag value constraint has
    // nothing to test.
    const auto readmeFile = editortest::emptyFile(readme);
    // Confirms that the headline was written and read, so that a failure below points to the
    // filter and not to the fixture.
    ASSERT_EQ(placedFile.editor()->currentValue(TagItems::itemIPTCHeadline().name), "Sunset over the Bay");

    // Tag values: any current tag, the first satisfying value wins; no current tag, no pass.
    EXPECT_TRUE(byValue(StringConstraint::contains("sunset bay")).filter(placedFile));
    // The words have to come in order within a value, as they do for names: in "Sunset over the
    // Bay" no "sunset" follows "bay".
    EXPECT_FALSE(byValue(StringConstraint::contains("bay sunset")).filter(placedFile));
    EXPECT_FALSE(byValue(StringConstraint::contains("sunset")).filter(plainFile));
    EXPECT_TRUE(byValue(StringConstraint::matches("^Harb")).filter(plainFile));
    EXPECT_TRUE(byValue(StringConstraint::matches("plain\\.jpg$")).filter(plainFile)) << "File tags count too";
    EXPECT_FALSE(byValue(StringConstraint::matches("(")).filter(plainFile));
    // A blank text is met by any value, but there has to be one; the next check shows the same
    // text failing on a file without tags.
    EXPECT_TRUE(byValue(StringConstraint::contains("   ")).filter(plainFile)) << "some tag has a value";
    EXPECT_FALSE(byValue(StringConstraint::contains("   ")).filter(*readmeFile)) << "no current tag";
    // Even a pattern that matches the empty text fails here, because there is no value to try it
    // on. With no constraint at all the tags are not asked and the file passes.
    EXPECT_FALSE(byValue(StringConstraint::matches(".*")).filter(*readmeFile));
    EXPECT_TRUE(byValue(StringConstraint::none()).filter(*readmeFile));

    // Media: told by the file system, not by the name.
    Filter onlyFiles, onlyFolders;
    // The two filters are opposites, so each file below has to pass exactly one of them.
    onlyFiles.fileMediaConstraint = Filter::FileMediaConstraint::files;
    onlyFolders.fileMediaConstraint = Filter::FileMediaConstraint::folders;
    EXPECT_TRUE(onlyFiles.filter(plainFile));
    EXPECT_FALSE(onlyFolders.filter(plainFile));
    EXPECT_TRUE(onlyFolders.filter(folderFile)) << "a folder whose name has an extension";
    EXPECT_FALSE(onlyFiles.filter(folderFile));
    EXPECT_TRUE(onlyFiles.filter(*readmeFile)) << "a file without extension";
    EXPECT_FALSE(onlyFolders.filter(*readmeFile));

    // Locations: values read, then edits.
    Filter withLocation, withoutLocation, locationEdited, locationUnedited, edited, unedited;
    // One constraint is set in each of these filters, so that reading a location and editing one
    // can be told apart.
    withLocation.gpsValueConstraint = Filter::GpsValueConstraint::with;
    withoutLocation.gpsValueConstraint = Filter::GpsValueConstraint::without;
    locationEdited.gpsEditionConstraint = Filter::GpsEditionConstraint::edited;
    locationUnedited.gpsEditionConstraint = Filter::GpsEditionConstraint::unedited;
    edited.fileEditionConstraint = Filter::FileEditionConstraint::edited;
    unedited.fileEditionConstraint = Filter::FileEditionConstraint::unedited;
    EXPECT_TRUE(withLocation.filter(placedFile));
    EXPECT_FALSE(withoutLocation.filter(placedFile));
    EXPECT_TRUE(withoutLocation.filter(plainFile));
    // Has to run before the first setValue: having a location does not count as having edited one,
    // and the placed file shows the difference.
    for (const auto* file : {&placedFile, &plainFile}) {
        EXPECT_FALSE(edited.filter(*file));
        EXPECT_TRUE(unedited.filter(*file));
        EXPECT_FALSE(locationEdited.filter(*file));
        EXPECT_TRUE(locationUnedited.filter(*file));
    }

    // A headline edit marks the file as edited but not its location, so this comes before the
    // latitude is set.
    plainFile.editor()->setValue("Lighthouse", TagItems::itemIPTCHeadline().name);
    EXPECT_TRUE(edited.filter(plainFile)) << "an unsaved edit";
    EXPECT_FALSE(locationEdited.filter(plainFile));
    EXPECT_TRUE(byValue(StringConstraint::contains("light")).filter(plainFile)) << "the current value";
    // The value read from the file no longer counts once an edit has replaced it.
    EXPECT_FALSE(byValue(StringConstraint::contains("harbour")).filter(plainFile));
    // The plain file had no location and gets a latitude without a longitude; that is enough to
    // count both as edited and as having a location.
    plainFile.editor()->setValue("45.5", TagItems::itemEXIFGPSLatitude().name);
    EXPECT_TRUE(locationEdited.filter(plainFile));
    EXPECT_TRUE(withLocation.filter(plainFile));

    // All six together, in the list: only the files that meet every one are selected, none is removed.
    Filter all;
    // The placed file meets all six. The plain file also has a "p" in its name but is edited by
    // now, "Trip.2019" has one but is a folder, and "README" has none, which leaves index 0.
    all.filenameConstraint = StringConstraint::contains("p");
    all.fileEditionConstraint = Filter::FileEditionConstraint::unedited;
    all.fileMediaConstraint = Filter::FileMediaConstraint::files;
    all.tagValueConstraint = StringConstraint::matches("Bay$");
    all.gpsEditionConstraint = Filter::GpsEditionConstraint::unedited;
    all.gpsValueConstraint = Filter::GpsValueConstraint::with;
    MetadataFileList list;
    list.appendFiles({files[0], files[1], files[2], readmeFile});
    list.selectWithFilter(all);
    EXPECT_EQ(list.selection(), platform::IndexSet{0});
    list.selectWithFilter(Filter());
    EXPECT_EQ(list.selection(), (platform::IndexSet{0, 1, 2, 3})) << "the default filter selects every file";
    // A filter that no file meets empties the selection instead of keeping the previous one, here
    // all four files.
    list.selectWithFilter(byName(StringConstraint::contains("nothing like it")));
    EXPECT_TRUE(list.isFileSelectionEmpty());
    EXPECT_EQ(list.files().size(), 4u);
}

TEST(FileFilterCoding, WritesSixCaseObjectsAndReadsThemStrictly) {
    // Comparing the text also pins the order of the members, which is not alphabetical: sorted,
    // fileEditionConstraint would come first.
    EXPECT_EQ(Filter().toJSON().dump(), R"({"filenameConstraint":{"none":{}},"fileEditionConstraint":{"ignore":{}},)"
                                        R"("fileMediaConstraint":{"ignore":{}},"tagValueConstraint":{"none":{}},)"
                                        R"("gpsEditionConstraint":{"ignore":{}},"gpsValueConstraint":{"ignore":{}}})");
    Filter filter;
    filter.filenameConstraint = StringConstraint::contains("beach \"2021\"");
    filter.fileEditionConstraint = Filter::FileEditionConstraint::unedited;
    filter.fileMediaConstraint = Filter::FileMediaConstraint::folders;
    filter.tagValueConstraint = StringConstraint::matches("^\\d+é$");
    filter.gpsEditionConstraint = Filter::GpsEditionConstraint::edited;
    filter.gpsValueConstraint = Filter::GpsValueConstraint::without;
    // A case with a text carries it under "_0", the others hold an empty object. The pattern's
    // single backslash is doubled by the JSON escaping, and the raw string shows it as written.
    const std::string coded =
        R"({"filenameConstraint":{"contains":{"_0":"beach \"2021\""}},"fileEditionConstraint":{"unedited":{}},)"
        R"("fileMediaConstraint":{"folders":{}},"tagValueConstraint":{"matches":{"_0":"^\\d+é$"}},)"
        R"("gpsEditionConstraint":{"edited":{}},"gpsValueConstraint":{"without":{}}})";
    EXPECT_EQ(filter.toJSON().dump(), coded);
    // Reading the text back has to give an equal filter, so nothing is lost on the way in either
    // direction.
    EXPECT_EQ(Filter::fromJSON(nlohmann::json::parse(coded)), filter);
    EXPECT_FALSE(filter.isEmpty());
    EXPECT_TRUE(Filter().isEmpty());
    // The first text has é as one character, the second as an e followed by a combining accent.
    // Equality treats them as the same text although their bytes differ.
    EXPECT_EQ(byName(StringConstraint::contains("caf\u00e9")), byName(StringConstraint::contains("cafe\u0301")))
        << "canonically equivalent texts";
    // The same constraint in another member makes a different filter.
    EXPECT_NE(byName(StringConstraint::contains("a")), byValue(StringConstraint::contains("a")));

    const std::string defaults = Filter().toJSON().dump();
    // Starts from a complete filter so that the changed member is the sole reason for an error. An
    // empty value removes the member instead of replacing it.
    const auto with = [&](const std::string& member, const std::string& value) {
        auto json = nlohmann::json::parse(defaults);
        if (value.empty())
            json.erase(member);
        else
            json[member] = nlohmann::json::parse(value);
        return json;
    };
    // Gives the decoder's message, or "read" on success. Exceptions of another type are not caught
    // and fail the test.
    const auto error = [](const nlohmann::json& json) -> std::string {
        try {
            Filter::fromJSON(json);
        } catch (const platform::DecodingError& decoding) {
            return decoding.debugDescription();
        }
        return "read";
    };
    const std::string one = "Invalid number of keys found, expected one.";
    // Where the exact message does not matter, it is enough that the reading fails.
    EXPECT_NE(error(with("gpsValueConstraint", "")), "read") << "every member is required";
    // The count covers the keys that name a case of this enumeration: here it is two, and for
    // "none" in the next check it is zero. Both give the same message.
    EXPECT_EQ(error(with("fileMediaConstraint", R"({"files":{},"folders":{}})")), one);
    EXPECT_EQ(error(with("fileEditionConstraint", R"({"none":{}})")), one) << "a case of another enumeration";
    EXPECT_EQ(error(with("filenameConstraint", R"({"ignore":{}})")), one);
    EXPECT_NE(error(with("tagValueConstraint", R"({"contains":{}})")), "read") << "the text is required";
    EXPECT_NE(error(with("tagValueConstraint", R"({"matches":{"_0":3}})")), "read");
    // The case name alone is not enough, its content has to be an object even when it holds
    // nothing.
    EXPECT_NE(error(with("gpsEditionConstraint", R"({"edited":true})")), "read");
    EXPECT_NE(error(nlohmann::json::array()), "read");
    // "with" is the one known key, so the count is right in spite of "other". The unknown member
    // at the top level does no harm either.
    auto extra = with("gpsValueConstraint", R"({"with":{},"other":{}})");
    extra["unknown"] = 1;
    EXPECT_EQ(Filter::fromJSON(extra).gpsValueConstraint, Filter::GpsValueConstraint::with)
        << "other members are ignored";
}

// Reads and writes through the typed keys, then puts a damaged value behind one of them.
TEST(FileFilterCoding, StoredFiltersFallBackToTheDefault) {
    const auto& key = FileBrowserDefaultsKeys::lastFileSelection();
    EXPECT_EQ(key.name(), "LastFileSelection");
    EXPECT_EQ(FileBrowserDefaultsKeys::lastFileFilter().name(), "LastFileFilter");
    // Holds as long as nothing was stored under this name before, so the check has to precede the
    // write.
    EXPECT_EQ(key.read(), Filter());
    Filter filter = byName(StringConstraint::matches("^IMG"));
    filter.gpsValueConstraint = Filter::GpsValueConstraint::with;
    ASSERT_TRUE(key.write(filter));
    EXPECT_EQ(key.read(), filter);
    // Writing one key must not show through the other, although both hold the same type.
    EXPECT_EQ(FileBrowserDefaultsKeys::lastFileFilter().read(), Filter()) << "a key of its own";
    // Leaves a value that is valid JSON but not a complete filter.
    auto stored = filter.toJSON();
    stored.erase("gpsValueConstraint");
    // Stores under the plain name, past the typed key, which would only write complete filters.
    // The read then gives the whole default: the name pattern is dropped too, although it was
    // still intact.
    platform::UserDefaults::standard()->setObject("LastFileSelection", nlohmann::json(stored));
    EXPECT_EQ(key.read(), Filter());
}

TEST(FileFilterCoding, EveryCaseHasAnEnglishTitle) {
    // Generic in the cases because each enumeration is a type of its own. The titles are compared
    // in the order of the cases, so reordering an enumeration fails here as well as renaming a
    // title.
    const auto check = [](auto cases, std::vector<std::string> titles) {
        std::vector<std::string> shown;
        for (const auto value : cases)
            shown.push_back(localizedDescription(value));
        EXPECT_EQ(shown, titles);
    };
    check(enumAllCases<Filter::FileEditionConstraint>(), {"Any", "Edited", "Unedited"});
    check(enumAllCases<Filter::FileMediaConstraint>(), {"Any", "Files", "Folders"});
    check(enumAllCases<Filter::GpsEditionConstraint>(), {"Any", "Edited", "Unedited"});
    check(enumAllCases<Filter::GpsValueConstraint>(), {"Any", "With Location", "Without Location"});
}

} // namespace
