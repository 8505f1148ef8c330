#include "Glimmer/ThumbnailerFixtures.hpp"

#include <gtest/gtest.h>

#include <expat.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using testsupport::TempDir;

/// The keys and values of the entry's one group.
std::map<std::string, std::string> readEntry(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "[Thumbnailer Entry]");
    std::map<std::string, std::string> entry;
    while (std::getline(file, line)) {
        const auto equals = line.find('=');
        if (!line.empty() && line.front() != '#' && equals != std::string::npos)
            entry[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return entry;
}

/// An Exec value split into arguments as a desktop entry's: string escapes first, then spaces outside double
/// quotes separate, and inside them a backslash keeps the next character.
std::vector<std::string> splitExec(const std::string& value) {
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == '\\')
            ++i;
        unescaped += value[i];
    }
    std::vector<std::string> arguments;
    std::string current;
    bool quoted = false, started = false;
    for (std::size_t i = 0; i < unescaped.size(); ++i) {
        const char c = unescaped[i];
        if (quoted && c == '\\' && i + 1 < unescaped.size()) {
            current += unescaped[++i];
        } else if (c == '"') {
            quoted = !quoted;
            started = true;
        } else if (c == ' ' && !quoted) {
            if (started)
                arguments.push_back(current);
            current.clear();
            started = false;
        } else {
            current += c;
            started = true;
        }
    }
    if (started)
        arguments.push_back(current);
    return arguments;
}

/// The arguments with the field codes filled in.
std::vector<std::string> fillFieldCodes(std::vector<std::string> arguments,
                                        const std::map<std::string, std::string>& codes) {
    for (auto& argument : arguments)
        if (const auto code = codes.find(argument); code != codes.end())
            argument = code->second;
    return arguments;
}

/// The types Debian's shared-mime-info derives, directly or not, from `parent`.
std::set<std::string> mimeSubclasses(const std::string& parent) {
    struct Parser {
        std::string current;
        std::multimap<std::string, std::string> children;
    } state;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &state);
    XML_SetStartElementHandler(parser, [](void* data, const XML_Char* name, const XML_Char** attributes) {
        auto& parsed = *static_cast<Parser*>(data);
        const std::string element = name;
        for (int i = 0; attributes[i]; i += 2)
            if (std::string(attributes[i]) == "type") {
                if (element == "mime-type")
                    parsed.current = attributes[i + 1];
                else if (element == "sub-class-of")
                    parsed.children.emplace(attributes[i + 1], parsed.current);
            }
    });
    const std::string xml = testsupport::readFile("/usr/share/mime/packages/freedesktop.org.xml");
    EXPECT_FALSE(xml.empty());
    EXPECT_EQ(XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), 1), XML_STATUS_OK);
    XML_ParserFree(parser);

    std::set<std::string> found;
    std::vector<std::string> pending{parent};
    while (!pending.empty()) {
        const std::string type = pending.back();
        pending.pop_back();
        const auto [begin, end] = state.children.equal_range(type);
        for (auto child = begin; child != end; ++child)
            if (found.insert(child->second).second)
                pending.push_back(child->second);
    }
    return found;
}

std::set<std::string> listedTypes(const std::string& value) {
    std::set<std::string> types;
    std::stringstream list(value);
    for (std::string type; std::getline(list, type, ';');)
        if (!type.empty())
            types.insert(type);
    return types;
}

/// Installs the thumbnailer from the build folder below `destination` (DESTDIR) with the prefix; the entry's keys.
std::map<std::string, std::string> install(const TempDir& destination, const std::string& prefix) {
    const auto result =
        testsupport::runCommand({"env", "DESTDIR=" + destination.path().string(), CMAKE_COMMAND, "--install",
                                 std::getenv("LUMORA_BINARY_DIR"), "--prefix", prefix, "--component", "Glimmer"});
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    return readEntry(destination.path() / prefix.substr(1) / "share/thumbnailers/lumora.thumbnailer");
}

// One test for every install: the installs share the entry made in the build folder.
TEST(Install, TheEntryListsTheRawTypesAndItsExecLineThumbnailsInsideTheDesktopsSandbox) {
    TempDir elsewhere;
    EXPECT_EQ(install(elsewhere, "/opt/lumora").at("TryExec"), "/opt/lumora/bin/lumora-thumbnailer");

    TempDir destination;
    const auto entry = install(destination, "/usr/local");
    ASSERT_TRUE(entry.count("Exec"));
    const auto prefix = destination / "usr/local";

    EXPECT_EQ(entry.at("TryExec"), "/usr/local/bin/lumora-thumbnailer");
    // The program and its libraries link no widgets.
    for (const auto& file : std::filesystem::recursive_directory_iterator(prefix)) {
        if (!file.is_regular_file() || file.path().parent_path().filename() == "thumbnailers")
            continue;
        const auto dynamic = testsupport::runCommand({"readelf", "-d", file.path().string()});
        EXPECT_EQ(dynamic.status, 0) << file.path();
        EXPECT_EQ(dynamic.out.find("Widgets"), std::string::npos) << file.path();
    }
    // The thumbnailer starts for every file and decodes it itself: it loads what JPEG pictures and raw files need, the
    // image framework's module only on demand, and nothing of the network or the keychain.
    const auto loaded = testsupport::runCommand({"ldd", (prefix / "bin/lumora-thumbnailer").string()});
    EXPECT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_NE(loaded.out.find("libraw"), std::string::npos) << loaded.out;
    for (const char* library : {"libcurl", "libssl", "krb5", "libsecret", "libgio", "libheif", "libexiv2"})
        EXPECT_EQ(loaded.out.find(library), std::string::npos) << library;
    EXPECT_FALSE(std::filesystem::exists(prefix / "bin/lumora-decoder"));
    // A picture that is neither (a PNG) is decoded by the installed module.
    TempDir pictures;
    QImage plain(40, 30, QImage::Format_RGB32);
    plain.fill(Qt::green);
    ASSERT_TRUE(plain.save(QString::fromStdString((pictures / "plain.png").string())));
    const auto plainRun =
        testsupport::runCommand({(prefix / "bin/lumora-thumbnailer").string(), "-s", "32",
                                 (pictures / "plain.png").string(), (pictures / "thumbnail.png").string()});
    EXPECT_EQ(plainRun.status, 0) << plainRun.err;
    EXPECT_EQ(glimmertest::readPng(pictures / "thumbnail.png").size(), QSize(32, 24));
    auto expected = mimeSubclasses("image/x-dcraw");
    EXPECT_TRUE(expected.count("image/x-adobe-dng"));
    expected.insert("image/x-dcraw");
    EXPECT_EQ(listedTypes(entry.at("MimeType")), expected);

    TempDir work;
    const auto input = glimmertest::writeDng(work, "photo.dng", 2048, 1536, 6);
    const auto outputFolder = work / "output";
    std::filesystem::create_directory(outputFolder);
    const std::string sandboxInput = "/tmp/gnome-desktop-file-to-thumbnail.dng";
    const std::string sandboxOutput = "/tmp/gnome-desktop-thumbnailer.png";
    const auto exec =
        fillFieldCodes(splitExec(entry.at("Exec")), {{"%s", "256"}, {"%i", sandboxInput}, {"%o", sandboxOutput}});
    ASSERT_EQ(exec.size(), 5u);
    EXPECT_EQ(exec.front(), entry.at("TryExec"));

    // The desktop's sandbox: /usr (with the install at /usr/local), the loader's cache, /proc and /dev, no network,
    // the output folder as /tmp and the input read-only inside it.
    // clang-format off
    std::vector<std::string> command{"bwrap",
        "--ro-bind", "/usr", "/usr",
        "--ro-bind", prefix.string(), "/usr/local",
        "--ro-bind", "/etc/ld.so.cache", "/etc/ld.so.cache",
        "--symlink", "usr/lib", "/lib",
        "--symlink", "usr/lib64", "/lib64",
        "--symlink", "usr/bin", "/bin",
        "--symlink", "usr/sbin", "/sbin",
        "--proc", "/proc",
        "--dev", "/dev",
        "--chdir", "/",
        "--setenv", "GIO_USE_VFS", "local",
        "--unshare-all",
        "--die-with-parent",
        "--bind", outputFolder.string(), "/tmp",
        "--ro-bind", input.string(), sandboxInput,
        "--"};
    // clang-format on
    command.insert(command.end(), exec.begin(), exec.end());
    const auto result = testsupport::runCommand(command);
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    const QImage thumbnail = glimmertest::readPng(outputFolder / "gnome-desktop-thumbnailer.png");
    EXPECT_EQ(thumbnail.size(), QSize(192, 256));
    EXPECT_EQ(glimmertest::fileNames(outputFolder),
              (std::vector<std::string>{"gnome-desktop-file-to-thumbnail.dng", "gnome-desktop-thumbnailer.png"}));
}

} // namespace
