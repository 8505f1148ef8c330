/*
 * Tests how a second launch hands its request to the instance already running, through a local
 * socket whose path comes from the environment. Most tests open an InstanceChannel in the test
 * process as the running instance and start the real program as the later launch, in a temporary
 * runtime folder. Both sides need this thread's event loop, so waiting is done by pumping. Other
 * tests write raw bytes to the socket, check the permissions of its folder, take over a leftover
 * file, or compare the desktop entry with the supported image types.
 */
#include "ShellWorld.hpp"

#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Lumora/Shared/UserChoices.hpp"
#include "Lumora/Shell/ApplicationLauncher.hpp"
#include "Lumora/Shell/InstanceChannel.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMimeDatabase>
#include <QProcess>

#include <fstream>
#include <set>
#include <sys/stat.h>

namespace {

using Paths = std::vector<std::filesystem::path>;
using Role = InstanceChannel::Role;
using Request = InstanceChannel::Request;

/// A private runtime folder for the test, and the real program run as a later launch in it.
struct Runtime {
    // Declared before the environment override, which is built from its path, and so removed after
    // the override has ended.
    testsupport::TempDir folder;
    testsupport::ScopedEnvironment runtime{"XDG_RUNTIME_DIR", (folder.path() / "run").c_str()};

    Runtime() {
        std::filesystem::create_directory(folder.path() / "run");
        // Owner-only permissions are required: socketPath() gives no path for a runtime folder
        // that is open to everyone, and socket() below dereferences its result unchecked.
        std::filesystem::permissions(folder.path() / "run", std::filesystem::perms::owner_all);
    }

    std::filesystem::path socket() const { return *InstanceChannel::socketPath("com.orvelle.lumora"); }

    /// Runs `lumora arguments…` and gives its exit status (-1 when it did not end in time).
    int launchProgram(const QStringList& arguments) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child gets runtime, configuration and data folders inside the temporary folder, so
        // it finds the test's socket and keeps away from the user's own settings. The offscreen
        // platform lets it run without a display.
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((folder.path() / "run").string()));
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString((folder.path() / "config").string()));
        environment.insert("XDG_DATA_HOME", QString::fromStdString((folder.path() / "data").string()));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        // Relative arguments are resolved against this folder, which is what the tests expect to
        // find in front of the paths they receive.
        program.setWorkingDirectory(QString::fromStdString(folder.path().string()));
        program.start(LUMORA_PROGRAM, arguments);
        // The running instance answers on this thread's loop: pump instead of blocking.
        const bool ended =
            testsupport::pumpUntil([&] { return program.state() == QProcess::NotRunning; }, std::chrono::seconds(30));
        if (!ended) {
            program.kill();
            // kill() only asks for the end of the process; waiting for it here means the QProcess
            // is not destroyed while its child still runs.
            program.waitForFinished();
            return -1;
        }
        // A crash is also mapped to -1, so it can't be mistaken for an exit code such as the 1
        // that a failed hand-over gives.
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }
};

TEST(Instance, ALaterLaunchHandsItsDocumentsAndReopensToTheRunningOne) {
    Runtime runtime;
    InstanceChannel channel(runtime.socket());
    std::vector<Request> requests;
    ASSERT_EQ(channel.start({}, [&](const Request& request) { requests.push_back(request); }), Role::listening);
    struct stat info {};
    ASSERT_EQ(stat(runtime.socket().c_str(), &info), 0);
    // The mask covers the group's and the others' bits, all six of which have to be clear on the
    // socket itself.
    EXPECT_EQ(info.st_mode & 077, 0u) << "only the user may connect";

    // The fourth argument shows the normalizing: in a folder /t/f it becomes /t/f/../up/../x.jpg,
    // which reduces to /t/x.jpg, beside the folder. The "--" ends the options and is not passed
    // on, so "-dash.jpg" counts as a document in spite of its dash.
    EXPECT_EQ(runtime.launchProgram(
                  {"photo one.jpg", "/abs/é.png", "photos/./Nikon.jpg", "../up/../x.jpg", "--", "-dash.jpg"}),
              0);
    EXPECT_EQ(runtime.launchProgram({}), 0);
    EXPECT_EQ(runtime.launchProgram({"--photo-library", "Pictures/Library", "a.jpg"}), 0);
    EXPECT_EQ(runtime.launchProgram({"--photo-library", "/pictures"}), 0);
    // There is no pumping between the last launch and this count, so a request must have been
    // delivered by the time its program ended.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].documents,
              (Paths{runtime.folder / "photo one.jpg", "/abs/é.png", runtime.folder / "photos/Nikon.jpg",
                     runtime.folder.path().parent_path() / "x.jpg", runtime.folder / "-dash.jpg"}))
        << "relative paths are made absolute in the later launch's folder, and lexically normal";
    EXPECT_FALSE(requests[0].photoLibrary);
    EXPECT_TRUE(requests[1].documents.empty()) << "no document: a request to show the window";
    EXPECT_EQ(requests[2], (Request{{runtime.folder / "a.jpg"}, runtime.folder / "Pictures/Library"}))
        << "the photo library folder goes along, absolute, and is no document";
    EXPECT_EQ(requests[3], (Request{{}, std::filesystem::path("/pictures")}));
}

TEST(Instance, TheHandedPathReachesTheMainWindowOfTheRunningApplication) {
    shelltest::ShellWorld world;
    Runtime runtime;
    auto controller = world.makeController();
    ApplicationLauncher launcher(controller);
    InstanceChannel channel(runtime.socket());
    // A request without documents asks for the window, and one with documents opens them. This is
    // the link between the channel and the launcher that the test is about.
    ASSERT_EQ(channel.start({},
                            [&](const Request& request) {
                                if (request.documents.empty())
                                    launcher.reopen();
                                else
                                    launcher.openFiles(request.documents);
                            }),
              Role::listening);
    launcher.launch();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return launcher.hasFinishedLaunching(); }));

    ASSERT_TRUE(world.mainWindow().window()->isVisible()) << "handed to the running instance while its window is open";
    // An exit status of 0 says that the request was handed over; opening the file may take further
    // turns of the loop, hence the wait that follows.
    EXPECT_EQ(runtime.launchProgram({"/photos/IMG_0002.JPG"}), 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !world.mainWindow().opened.empty(); }));
    EXPECT_EQ(world.mainWindow().opened, Paths{"/photos/IMG_0002.JPG"});
    EXPECT_TRUE(world.mainWindow().window()->isVisible());

    // The window is hidden first, so that its being visible again can only be the effect of the
    // request without documents.
    world.mainWindow().window()->hide();
    EXPECT_EQ(runtime.launchProgram({}), 0);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return world.mainWindow().window()->isVisible(); }));
}

TEST(Instance, MalformedRequestsAreDroppedAndTheChannelGoesOn) {
    Runtime runtime;
    InstanceChannel channel(runtime.socket());
    std::vector<Paths> requests;
    ASSERT_EQ(channel.start({}, [&](const Request& request) { requests.push_back(request.documents); }),
              Role::listening);

    // A list of paths, as the documents and the photo library folder go.
    const auto list = [](const std::vector<std::string>& paths, std::optional<quint32> count = {}) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // An explicit count replaces the real number of paths, which lets a case announce more
        // entries than it sends.
        out << count.value_or(static_cast<quint32>(paths.size()));
        for (const auto& path : paths) {
            // QDataStream writes a quint32 as four big-endian bytes, and the raw bytes follow
            // without a terminator. {"/a.jpg"} thus takes 4 bytes for the count 1, 4 for the
            // length 6 and 6 for the text, 14 in all.
            out << static_cast<quint32>(path.size());
            out.writeRawData(path.data(), static_cast<int>(path.size()));
        }
        return bytes;
    };
    const auto request = [&](quint32 magic, const std::vector<std::string>& paths, std::optional<quint32> count = {}) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << magic;
        return bytes + list(paths, count);
    };
    const quint32 magic = 0x4C4D4932;
    // Each entry breaks one rule: another leading number, a relative path, a NUL inside a path
    // (the explicit length 9 keeps it in the string), a count of 2^30 with no data behind it,
    // bytes after the documents, two paths or a relative one in the second list, and bytes after
    // an empty second list.
    const std::vector<QByteArray> malformed{
        request(0x12345678, {"/a.jpg"}),
        request(magic, {"relative.jpg"}),
        request(magic, {std::string("/nul\0.jpg", 9)}),
        request(magic, {}, 1u << 30),
        request(magic, {"/a.jpg"}) + "trailing",
        request(magic, {"/a.jpg"}) + list({"/one", "/two"}),
        request(magic, {"/a.jpg"}) + list({"relative"}),
        request(magic, {"/a.jpg"}) + list({}) + "trailing",
    };
    for (const QByteArray& bytes : malformed) {
        // A new connection is used per request, since the channel is expected to close it in
        // answer to malformed bytes.
        QLocalSocket socket;
        socket.connectToServer(QString::fromStdString(runtime.socket().string()));
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(bytes);
        socket.flush();
        // The test does not close the socket, so reaching the unconnected state means that the
        // other end did.
        EXPECT_TRUE(testsupport::pumpUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }))
            << bytes.toHex().toStdString();
    }
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(runtime.launchProgram({"/ok.jpg"}), 0);
    // The valid request must be the only one recorded, which shows both that the channel still
    // listens and that nothing from the malformed ones was kept for later.
    EXPECT_EQ(requests, std::vector<Paths>{Paths{"/ok.jpg"}});
}

TEST(Instance, ALaterLaunchThatGetsNoAnswerEndsWithAFailure) {
    Runtime runtime;
    // Something listens on the socket but never answers.
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(QString::fromStdString(runtime.socket().string())));
    const auto started = std::chrono::steady_clock::now();
    // The status 1 is the program's own exit code; launchProgram would give -1 if the program had
    // hung until its limit of 30 seconds.
    EXPECT_EQ(runtime.launchProgram({"/x.jpg"}), 1);
    // The lower bound shows that the program really waited for an answer and did not fail at the
    // first attempt to connect.
    EXPECT_GE(std::chrono::steady_clock::now() - started,
              std::chrono::milliseconds(InstanceChannel::answerTimeoutMilliseconds));
}

TEST(Instance, TheSocketIsInAFolderOnlyTheUserCanEnter) {
    testsupport::TempDir folder;
    {
        std::filesystem::create_directory(folder / "open");
        std::filesystem::permissions(folder / "open", std::filesystem::perms::all);
        // The override lasts until the end of this block, so it is undone before the fallback is
        // tested with other values.
        testsupport::ScopedEnvironment runtime("XDG_RUNTIME_DIR", (folder / "open").c_str());
        EXPECT_EQ(InstanceChannel::socketPath("com.orvelle.lumora"), std::nullopt);
        // Without a path the channel can't listen or find another instance, so it reports that it
        // runs alone.
        EXPECT_EQ(InstanceChannel(std::nullopt).start({}, {}), Role::alone);
    }
    // With no runtime folder, the path falls back to a subfolder of the temporary folder named
    // after the user id: for user 1000 the name ends in "-1000".
    testsupport::ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", nullptr);
    testsupport::ScopedEnvironment temporary("TMPDIR", folder.path().c_str());
    const auto path = InstanceChannel::socketPath("com.orvelle.lumora");
    const auto expected = folder / ("com.orvelle.lumora-" + std::to_string(geteuid()));
    ASSERT_TRUE(path);
    EXPECT_EQ(path->parent_path(), expected);
    struct stat info {};
    // lstat looks at the entry itself, where stat would follow a link and report the permissions
    // of its target.
    ASSERT_EQ(lstat(expected.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // This succeeds because the folder is empty: asking for the path created the folder but no
    // socket in it.
    std::filesystem::remove(expected);
    std::filesystem::create_directory_symlink(folder / "open", expected);
    EXPECT_EQ(InstanceChannel::socketPath("com.orvelle.lumora"), std::nullopt) << "a link put there is not followed";
}

TEST(Instance, ASocketLeftByAnEndedInstanceIsTakenOver) {
    Runtime runtime;
    { std::ofstream(runtime.socket()) << "left over"; }
    // An ordinary file lies where the socket has to go. Starting must replace it, and the launch
    // below checks that the new socket can be reached.
    InstanceChannel channel(runtime.socket());
    int requests = 0;
    EXPECT_EQ(channel.start({}, [&](const Request&) { ++requests; }), Role::listening);
    EXPECT_EQ(runtime.launchProgram({"/x.jpg"}), 0);
    EXPECT_EQ(requests, 1);
}

TEST(Instance, TheDesktopEntryOpensFilesAndFoldersOfTheSupportedImageTypes) {
    const char* source = std::getenv("LUMORA_SOURCE_DIR");
    // Without the variable, the sources are looked for in the parent of the working directory.
    std::ifstream in(std::filesystem::path(source ? source : "..") / "Lumora/Resources/lumora.desktop");
    ASSERT_TRUE(in);
    std::map<std::string, std::string> entry;
    // Lines without "=" such as the group header are skipped, and the first "=" splits the rest.
    // Groups are not told apart, so a key repeated in a later group would replace the earlier
    // value.
    for (std::string line; std::getline(in, line);)
        if (const auto equals = line.find('='); equals != std::string::npos)
            entry[line.substr(0, equals)] = line.substr(equals + 1);
    EXPECT_EQ(entry["Type"], "Application");
    // In a desktop entry %F stands for a list of files, so several selected files arrive in a
    // single launch.
    EXPECT_EQ(entry["Exec"], "lumora %F");
    std::set<std::string> listed;
    std::stringstream types(entry["MimeType"]);
    // The types are separated by semicolons. One after the last type adds no empty entry, because
    // getline stops at the end of the text.
    for (std::string type; std::getline(types, type, ';');)
        listed.insert(type);
    EXPECT_TRUE(listed.count("inode/directory"));

    const QMimeDatabase database;
    for (const auto& type : listed)
        EXPECT_TRUE(database.mimeTypeForName(QString::fromStdString(type)).isValid()) << type;
    // The format's name serves as the extension: JPEG is looked up as "file.jpeg". A format for
    // which the MIME database has no image type is passed over.
    for (const auto& type : MediaType::types({MediaKind::image})) {
        std::vector<std::string> images;
        for (const auto& mime :
             database.mimeTypesForFileName("file." + QString::fromStdString(type.format()).toLower()))
            if (mime.name().startsWith("image/"))
                images.push_back(mime.name().toStdString());
        if (images.empty())
            continue;
        // The database may give several names for one extension; it is enough that the desktop
        // entry lists one of them.
        EXPECT_TRUE(std::any_of(images.begin(), images.end(), [&](const auto& mime) { return listed.count(mime); }))
            << type.format() << " (" << images.front() << ")";
    }
}

} // namespace
