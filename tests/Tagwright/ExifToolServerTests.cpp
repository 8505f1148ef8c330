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
        if (!kept)
            continue;
        const auto alone = runAlone(c.arguments);
        EXPECT_EQ(kept->status, alone.status) << c.name;
        EXPECT_EQ(kept->out, alone.out) << c.name;
        EXPECT_EQ(kept->err, alone.err) << c.name;
    }
    EXPECT_EQ(testsupport::exiftool({"-s3", "-XMP-dc:Title", photo}), "Über\n");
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
