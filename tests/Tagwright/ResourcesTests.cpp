#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path binaries() {
    return fs::path(std::getenv("LUMORA_BINARY_DIR")) / "Tagwright" / "Tagwright.resources" / "binaries";
}

} // namespace

TEST(Resources, BinariesFolderHoldsTheToolFiles) {
    const auto folder = binaries();
    for (const char* tool : {"perl", "exiftool", "atomicparsley"}) {
        EXPECT_TRUE(fs::is_symlink(folder / tool)) << tool;
        EXPECT_EQ(access((folder / tool).c_str(), X_OK), 0) << tool;
    }
    EXPECT_TRUE(fs::is_directory(folder / "perllib"));
    EXPECT_TRUE(fs::is_empty(folder / "perllib"));
    EXPECT_TRUE(fs::is_regular_file(folder / ".ExifTool_config"));
}

TEST(Resources, TheXMPMappingsOnlyCopyTags) {
    for (const char* mapping : {"exif2xmp.args", "iptc2xmp.args", "gps2xmp.args"}) {
        std::ifstream file(binaries() / mapping);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        EXPECT_GT(lines.size(), 4u) << mapping;
        for (const auto& line : lines)
            EXPECT_TRUE(line.starts_with("-") && line.find('<') != std::string::npos) << mapping << ": " << line;
    }
}

TEST(Resources, ConfigTurnsTheQuickTimeLevelsIntoPreferences) {
    testsupport::ScopedEnvironment items("EXIFTOOL_QUICKTIME_ITEM_LIST_LEVEL", "0");
    testsupport::ScopedEnvironment user("EXIFTOOL_QUICKTIME_USER_DATA_LEVEL", "5");
    testsupport::ScopedEnvironment keys("EXIFTOOL_QUICKTIME_KEYS_LEVEL", "bad");
    const auto result =
        testsupport::runCommand({"perl", "-e",
                                 "require Image::ExifTool; do $ARGV[0] or die $@; no warnings; print join(',', "
                                 "map { $_->{PREFERRED} // 'none' } \\%Image::ExifTool::QuickTime::ItemList, "
                                 "\\%Image::ExifTool::QuickTime::UserData, \\%Image::ExifTool::QuickTime::Keys)",
                                 (binaries() / ".ExifTool_config").string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "0,5,none");
}

// A copy by number keeps each rational's own fraction when the command asks for it, and only then.
TEST(Resources, ConfigCopiesRationalsAsTheirFractionsWhenAsked) {
    testsupport::TempDir folder;
    const auto source = folder / "source.exif";
    const auto exiftool = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"exiftool", "-config", (binaries() / ".ExifTool_config").string()});
        const auto result = testsupport::runCommand(arguments);
        EXPECT_EQ(result.status, 0) << result.err;
        return result.out;
    };
    exiftool({"-q", "-o", source.string(), "-FocalPlaneXResolution=3072000/892", "-ExposureCompensation=-1/3",
              "-WhitePoint=3127/10000 329/1000", "-FNumber=283/100"});
    const std::string fractions =
        "${FocalPlaneXResolution;$_=$self->GetValue($tag,'Rational')} "
        "${ExposureCompensation;$_=$self->GetValue($tag,'Rational')} "
        "${WhitePoint;$_=$self->GetValue($tag,'Rational')} ${FNumber;$_=$self->GetValue($tag,'Rational')}";
    struct Case {
        std::vector<std::string> copy;
        std::string fractions;
    };
    const Case cases[] = {
        {{"-all:all#", "-userParam", "ExactRationals=1"}, "3072000/892 -1/3 3127/10000 329/1000 283/100\n"},
        {{"-all:all#"}, "447713/130 -1/3 3127/10000 329/1000 283/100\n"},
        {{"-all:all", "-userParam", "ExactRationals=1"}, "447713/130 -1/3 3127/10000 329/1000 14/5\n"},
    };
    for (const auto& c : cases) {
        const auto copy = folder / "copy.exif";
        fs::remove(copy);
        auto arguments = std::vector<std::string>{"-q", "-o", copy.string(), "-tagsfromfile", source.string()};
        arguments.insert(arguments.end(), c.copy.begin(), c.copy.end());
        arguments.push_back(source.string());
        exiftool(arguments);
        EXPECT_EQ(exiftool({"-p", fractions, copy.string()}), c.fractions) << c.copy.front();
    }
}

// A run of rationals the tool converts both ways (a GPS coordinate's degrees, minutes and seconds) is copied by number
// with its value when the command asks for exact fractions, also without the composite tag that would write it again.
TEST(Resources, ConfigCopiesAGPSCoordinateByNumberWhenExactFractionsAreAsked) {
    testsupport::TempDir folder;
    const auto source = folder / "source.exif";
    const auto copy = folder / "copy.exif";
    const auto config = (binaries() / ".ExifTool_config").string();
    ASSERT_EQ(testsupport::runCommand({"exiftool", "-config", config, "-q", "-o", source.string(),
                                       "-GPS:GPSLatitude=46.5", "-GPS:GPSLatitudeRef=N"})
                  .status,
              0);
    ASSERT_EQ(testsupport::runCommand({"exiftool", "-q", "-o", copy.string(), "-IFD0:Artist=Ann"}).status, 0);
    const auto copied = testsupport::runCommand({"exiftool", "-config", config, "-q", "-q", "-overwrite_original",
                                                 "-tagsfromfile", source.string(), "-all:all#", "-userParam",
                                                 "ExactRationals=1", "--Composite:all", copy.string()});
    EXPECT_EQ(copied.status, 0) << copied.err;
    EXPECT_EQ(testsupport::runCommand({"exiftool", "-s3", "-n", "-GPS:GPSLatitude", copy.string()}).out, "46.5\n");
}

// A copy of maker notes keeps their preview's offset and length in a process that read a FlashPix file before (whose
// module adds a Composite PreviewImage of its own): what a command copies does not depend on the files before it.
TEST(Resources, ConfigKeepsTheMakerNotePreviewAfterAFlashPixFile) {
    testsupport::TempDir folder;
    const auto flashPix = testsupport::sharedFixture("carried/Kodak.jpg");
    const auto withPreview = testsupport::sharedFixture("carried/Pentax.jpg");
    const auto copy = folder / "copy.exv";
    {
        std::ofstream arguments(folder / "job.args");
        arguments << "-q\n"
                  << flashPix.string() << "\n-execute\n-q\n-o\n"
                  << copy.string() << "\n-tagsfromfile\n@\n-all:all#\n"
                  << withPreview.string() << "\n-execute\n";
    }
    const auto config = (binaries() / ".ExifTool_config").string();
    const auto job = testsupport::runCommand({"exiftool", "-config", config, "-@", (folder / "job.args").string()});
    ASSERT_EQ(job.status, 0) << job.err;
    const auto listed = testsupport::runCommand({"exiftool", "-config", config, "-s3", "-Pentax:PreviewImageStart",
                                                 "-Pentax:PreviewImageLength", copy.string()});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 2) << listed.out;
}

// A value the tool converts both ways (the APEX shutter speed, 2**-x) is copied by number as its own fraction when
// the command asks for it: through the decimal, the tool would find another fraction near it.
TEST(Resources, ConfigCopiesAnAPEXValueAsItsFractionWhenAsked) {
    testsupport::TempDir folder;
    const auto source = testsupport::sharedFixture("carried/CanonRaw.cr2");
    const auto config = (binaries() / ".ExifTool_config").string();
    const std::string fraction = "${ShutterSpeedValue;$_=$self->GetValue($tag,'Rational')}";
    struct Case {
        std::vector<std::string> copy;
        bool isExact;
    };
    const Case cases[] = {{{"-ExifIFD:ShutterSpeedValue#", "-userParam", "ExactRationals=1"}, true},
                          {{"-ExifIFD:ShutterSpeedValue#"}, false}};
    for (const auto& c : cases) {
        const auto copy = folder / "copy.exif";
        fs::remove(copy);
        auto arguments = std::vector<std::string>{"exiftool", "-config",     config,          "-q",
                                                  "-o",       copy.string(), "-tagsfromfile", source.string()};
        arguments.insert(arguments.end(), c.copy.begin(), c.copy.end());
        arguments.push_back(source.string());
        const auto made = testsupport::runCommand(arguments);
        ASSERT_EQ(made.status, 0) << made.err;
        const auto printed = testsupport::runCommand({"exiftool", "-config", config, "-p", fraction, copy.string()});
        EXPECT_EQ(printed.out == "256042/65536\n", c.isExact) << printed.out;
    }
}

// The tool makes its copy of a file only where nothing stands at the copy's name, as a second name of its record of
// the copy (".NAME.tool-copy"), and leaves neither once it renamed the copy or failed; a copy of another program's
// that stands there is refused and kept as it is, and the tool makes no copy beside a record it did not make.
TEST(Resources, ConfigRecordsEachCopyOfTheToolsAndLeavesAnotherProgramsCopyAlone) {
    struct Case {
        std::string name;
        std::string photo;
        /// Files beside the photo before the write, by name, with their bytes.
        std::vector<std::pair<std::string, std::string>> beside;
        bool written;
    };
    const std::string corrupt = testsupport::tinyJpeg().substr(0, testsupport::tinyJpeg().size() / 2) + "garbage";
    const std::vector<Case> cases = {
        {"a write", testsupport::tinyJpeg(), {}, true},
        {"a write that fails", corrupt, {}, false},
        {"another program's copy", testsupport::tinyJpeg(), {{"photo.jpg_exiftool_tmp", "being written"}}, false},
        {"a record standing", testsupport::tinyJpeg(), {{".photo.jpg.tool-copy", "not this tool's"}}, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        testsupport::TempDir dir;
        const auto photo = dir.write("photo.jpg", row.photo);
        for (const auto& [name, bytes] : row.beside)
            dir.write(name, bytes);
        const auto result = testsupport::runCommand({"exiftool", "-config", (binaries() / ".ExifTool_config").string(),
                                                     "-overwrite_original", "-XMP-dc:Title=new", photo.string()});
        EXPECT_EQ(result.status == 0, row.written) << result.err;
        EXPECT_EQ(testsupport::readFile(photo) == row.photo, !row.written);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected{"photo.jpg"};
        for (const auto& [name, bytes] : row.beside) {
            expected.push_back(name);
            EXPECT_EQ(testsupport::readFile(dir / name), bytes) << name;
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
    }
}
