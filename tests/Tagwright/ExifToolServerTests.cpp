#include "Support/Command.hpp"
#include "Support/ExifToolServer.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testsupport::CommandResult;

CommandResult runAlone(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{"exiftool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return testsupport::runCommand(argv);
}

/// The kept process's answer to a call is that of a run of its own.
void expectAsARunOfItsOwn(const std::vector<std::string>& arguments, const CommandResult& kept, const char* name) {
    const auto alone = runAlone(arguments);
    EXPECT_EQ(kept.status, alone.status) << name;
    EXPECT_EQ(kept.out, alone.out) << name;
    EXPECT_EQ(kept.err, alone.err) << name;
}

// A call through the kept process answers as a run of its own: the same output, errors and status. A call the
// process cannot take as given is left to a run of its own.
TEST(ExifToolServer, AnswersAsARunOfItsOwn) {
    const testsupport::ScopedEnvironment zone{"TZ", "Europe/Paris"};
    testsupport::TempDir dir;
    const auto photo =
        testsupport::taggedTinyJpeg(dir, "photo.jpg", {"-EXIF:Artist=Ann", "-XMP-dc:Title=Über", "-n"}).string();
    const auto missing = (dir / "missing.jpg").string();
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"a read", {"-a", "-G1", "-s", photo}, true},
        {"a file that is not there", {"-s3", "-Artist", missing}, true},
        {"a warning and a read", {"-s3", "-validate", "-warning", "-a", photo}, true},
        {"a date on the zone", {"-s3", "-d", "%Y %z", "-FileModifyDate", photo}, true},
        {"a value after a blank", {"-o", (dir / "blank.xmp").string(), "-XMP-dc:Title= Spaced", photo}, false},
        {"a value of two lines", {"-o", (dir / "lines.xmp").string(), "-XMP-dc:Title=One\nTwo", photo}, false},
        {"an empty argument", {"-s3", "", photo}, false},
        {"standard input", {"-s3", "-"}, false},
    };
    for (const auto& c : cases) {
        const auto kept = testsupport::ExifToolServer::run(c.arguments);
        EXPECT_EQ(kept.has_value(), c.kept) << c.name;
        if (kept)
            expectAsARunOfItsOwn(c.arguments, *kept, c.name);
    }
    EXPECT_EQ(testsupport::exiftool({"-s3", "-XMP-dc:Title", photo}), "Über\n");
}

// A call that leaves a setting in the process runs on its own, and one that reads what the call before it left is not
// given to the process: each call after it answers as a run of its own.
TEST(ExifToolServer, ACallAfterOneThatLeftASettingAnswersAsARunOfItsOwn) {
    const testsupport::ScopedEnvironment zone{"TZ", "UTC"};
    testsupport::TempDir dir;
    const auto photo =
        testsupport::taggedTinyJpeg(dir, "photo.jpg", {"-EXIF:Artist=Ann; Bob", "-XMP-dc:Title=Photo"}).string();
    const std::vector<std::string> zoneOfDate{"-s3", "-d", "%z", "-FileModifyDate", photo};
    // With the MWG module loaded the tool reads EXIF:Artist as a list.
    const std::vector<std::string> artist{"-j", "-EXIF:Artist", photo};
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::vector<std::string> after;
        bool afterKept;
    };
    const std::vector<Case> cases = {
        {"a zone", {"-api", "TimeZone=Asia/Tokyo", "-s3", "-Title", photo}, zoneOfDate, true},
        {"a zone in other letters", {"-API", "timezone^=Asia/Tokyo", "-s3", "-Title", photo}, zoneOfDate, true},
        {"the MWG module", {"-use", "MWG", "-s3", "-Title", photo}, artist, true},
        {"an MWG tag read", {"-s3", "-MWG:Creator", photo}, artist, true},
        {"an MWG tag copied",
         {"-o", (dir / "copy.xmp").string(), "-XMP-dc:Title<mwg:Description", photo},
         artist,
         true},
        {"the status of a call that failed",
         {"-s3", "-Title", (dir / "missing.jpg").string()},
         {"-p", "${OK}", photo},
         false},
    };
    for (const auto& c : cases) {
        // A process of its own: what an earlier case left does not reach this one.
        const testsupport::ScopedEnvironment own{"LUMORA_SERVER_CASE", c.name};
        testsupport::ExifToolServer::run(c.before);
        const auto kept = testsupport::ExifToolServer::run(c.after);
        ASSERT_EQ(kept.has_value(), c.afterKept) << c.name;
        if (kept)
            expectAsARunOfItsOwn(c.after, *kept, c.name);
    }
}

// The kept process reads the environment it started in: a call in another zone or folder gets a new one.
TEST(ExifToolServer, ACallInAnotherZoneOrFolderReadsThem) {
    testsupport::TempDir dir;
    const auto photo = testsupport::taggedTinyJpeg(dir, "photo.jpg", {"-EXIF:Artist=Ann"});
    const std::vector<std::string> zoneOfDate{"-s3", "-d", "%z", "-FileModifyDate", photo.string()};
    std::string paris, tokyo;
    {
        const testsupport::ScopedEnvironment zone{"TZ", "Europe/Paris"};
        paris = testsupport::exiftool(zoneOfDate);
        const auto first = testsupport::ExifToolServer::process();
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(testsupport::exiftool(zoneOfDate), paris);
        EXPECT_EQ(testsupport::ExifToolServer::process(), first) << "one process for calls in one setting";
    }
    {
        const testsupport::ScopedEnvironment zone{"TZ", "Asia/Tokyo"};
        tokyo = testsupport::exiftool(zoneOfDate);
    }
    EXPECT_EQ(tokyo, "+0900\n");
    EXPECT_NE(paris, tokyo);
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const auto relative = testsupport::exiftool({"-s3", "-Artist", "photo.jpg"});
    std::filesystem::current_path(here);
    EXPECT_EQ(relative, "Ann\n");
}

} // namespace
