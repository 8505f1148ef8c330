/*
 * Runs ETProcess against the real ExifTool and checks what a caller gets back: JSON, errors, exit
 * status, progress and written tags. The first two tests deal with a tool kept alive between jobs,
 * when it is reused, when it is replaced and how the results of its jobs stay apart. The others
 * run one job per tool, from reading and writing files to failures, unusual names, settings,
 * languages and character sets. Test photos are prepared by a separate helper that runs the tool
 * directly, so the expected values do not depend on the class under test.
 */
#include "Tagwright/Kit/ExifTool/ETError.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"
#include "Tagwright/Kit/ExifTool/ETSettings.hpp"

#include "Platform/TemporaryFiles.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

using Maker = ETInput::ArgumentsMaker;

ETOutput readJson(const std::filesystem::path& file, const std::function<void(Maker&)>& change = {}) {
    ETInput input;
    input.addArguments([&](Maker& m) {
        m.additional = {"-j"};
        m.sourceURL = file;
        // Runs after the defaults of this helper, so a test can override them. Without a change
        // the job reads the file's JSON.
        if (change)
            change(m);
    });
    return ETProcess::runOnce(input);
}

// Gives the file a known Make, which the tests look for in the JSON.
std::filesystem::path jpegWithMake(const testsupport::TempDir& dir, const std::string& name, const std::string& make) {
    const auto file = dir.write(name, testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-Make=" + make, file.string()});
    return file;
}

/// A job whose output is the process id of the tool that runs it: a condition prints it and fails, so no file is
/// read (exit status 2).
ETInput processIdJob(const std::filesystem::path& file, std::optional<std::string> password = std::nullopt) {
    ETInput input;
    input.addArguments([&](Maker& m) {
        m.additional = {"-if", "require POSIX; print POSIX::getpid(); 0"};
        m.sourceURL = file;
        m.password = std::move(password);
    });
    return input;
}

pid_t processOf(const ETOutput& output) {
    // stol() reads the leading digits and ignores what follows. It throws if the output does not
    // start with a number, so a job that printed no id fails the test.
    return static_cast<pid_t>(std::stol(output.binaryData));
}

/// Whether the process is gone, reaped by its parent.
bool isGone(pid_t process) {
    // Signal 0 sends nothing and just checks that the process exists. An ended child that was not
    // reaped still exists in this sense, so ESRCH shows that its parent has collected it.
    return kill(process, 0) != 0 && errno == ESRCH;
}

/// A job of one command per file, reading each file's JSON.
ETInput jsonJob(const std::vector<std::filesystem::path>& files) {
    ETInput input;
    input.addArguments(files, [](const std::filesystem::path& file, Maker& m) {
        m.additional = {"-j"};
        m.sourceURL = file;
        m.forceExecute = true;
    });
    return input;
}

// Counts matches that do not overlap. The part must not be empty, or the search would stay at the
// same place forever.
size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Counts the request files in the private temporary folder, so a test can check that none is left
// behind.
size_t requestFiles() {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(platform::privateTemporaryFolder()))
        count += entry.path().filename().string().starts_with("request-");
    return count;
}

} // namespace

TEST(ETProcessTool, TheNextJobRunsOnTheToolTheLastJobKeptUnlessItGivesAPasswordOrThatToolEnded) {
    testsupport::TempDir dir;
    const auto file = jpegWithMake(dir, "photo.jpg", "Lumora");
    // Describes the second job: the password it gives, whether the kept tool is killed before it,
    // and whether it should still run on that tool.
    struct Case {
        std::string name;
        std::optional<std::string> password;
        bool killed;
        bool onTheKeptTool;
    };
    const std::vector<Case> cases{{"the next job", std::nullopt, false, true},
                                  {"a job that gives a password", "secret", false, false},
                                  {"a job after the kept tool was killed", std::nullopt, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ETProcess process;
        // Runs the job but leaves the tool alive afterwards, unlike run().
        process.runKeepingTool(processIdJob(file));
        const auto first = process.output();
        EXPECT_EQ(first.exitStatus, 2);
        ASSERT_TRUE(process.keepsTool());
        const pid_t kept = processOf(first);
        EXPECT_FALSE(isGone(kept)) << "the kept tool waits for the next job";
        if (c.killed) {
            // kill() may return before the process has ended. Waiting here makes sure the next job
            // meets a dead tool, and WNOWAIT leaves it unreaped, so cleaning up stays the object's
            // task.
            ASSERT_EQ(kill(kept, SIGKILL), 0);
            // Ended, and left for the object to reap.
            siginfo_t ended{};
            ASSERT_EQ(waitid(P_PID, static_cast<id_t>(kept), &ended, WEXITED | WNOWAIT), 0);
        }
        process.run(processIdJob(file, c.password));
        const auto next = process.output();
        EXPECT_EQ(next.exitStatus, 2);
        // Logs add up over the runs of one object, so an equal count means that the second job
        // added nothing, even when it had to replace a dead tool.
        EXPECT_EQ(next.processLogs.size(), first.processLogs.size()) << "no error of its own";
        // The printed process ids tell whether both jobs ran on the same tool.
        EXPECT_EQ(processOf(next) == kept, c.onTheKeptTool);
        EXPECT_FALSE(process.keepsTool());
        // run() keeps no tool, so the kept one is gone in all three cases: used up by the job,
        // replaced because of the password, or killed before.
        EXPECT_TRUE(isGone(kept));
        EXPECT_TRUE(isGone(processOf(next)));
        EXPECT_EQ(requestFiles(), 0u);
    }

    // A kept tool goes when it is released, or with its object.
    ETProcess released;
    released.runKeepingTool(processIdJob(file));
    const pid_t kept = processOf(released.output());
    released.releaseTool();
    EXPECT_FALSE(released.keepsTool());
    EXPECT_TRUE(isGone(kept));
    pid_t ofObject = 0;
    {
        // The inner block ends the object's life without a call to releaseTool(), so its
        // destructor has to end the tool. The id is copied out first because the object is gone by
        // the time it is checked.
        ETProcess dropped;
        dropped.runKeepingTool(processIdJob(file));
        ofObject = processOf(dropped.output());
    }
    EXPECT_TRUE(isGone(ofObject));
}

TEST(ETProcessTool, EachJobOfAKeptToolHasItsOwnOutputErrorsAndExitStatus) {
    testsupport::TempDir dir;
    const auto good = jpegWithMake(dir, "good.jpg", "Lumora");
    const auto missing = dir / "missing.jpg";
    using Files = std::vector<std::filesystem::path>;
    struct Case {
        std::string name;
        Files first;
        Files second;
        int firstStatus;
        int secondStatus;
    };
    // One failing command gives the whole job status 1, even if a later command succeeds, as in
    // the third case. That status must not carry over to the next job on the same tool.
    const std::vector<Case> cases{
        {"a failed job, then a good one", {missing}, {good}, 1, 0},
        {"a good job, then a failed one", {good}, {missing}, 0, 1},
        {"a job whose first command fails, then a good one", {missing, good}, {good, good}, 1, 0},
        {"a good job, then one whose last command fails", {good, good}, {good, missing}, 0, 1},
    };
    // Joins the unknown logs from a given index on. The log keeps growing from job to job, so the
    // second job's errors start at the size the log had after the first.
    const auto errorsOf = [](const ETOutput& output, size_t from) {
        std::string errors;
        for (size_t i = from; i < output.processLogs.size(); ++i)
            if (const auto* line = output.processLogs[i].as<ETOutput::ProcessLog::UnknownLog>())
                errors += line->for_;
        return errors;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Derives the expected counts from the file lists: {good, good} must give two JSON records
        // and no missing file, {good, missing} one of each.
        const auto count = [](const Files& files, const std::filesystem::path& file) {
            return static_cast<size_t>(std::count(files.begin(), files.end(), file));
        };
        ETProcess process;
        process.runKeepingTool(jsonJob(c.first));
        ASSERT_TRUE(process.keepsTool());
        const auto first = process.output();
        EXPECT_EQ(first.exitStatus, c.firstStatus);
        EXPECT_EQ(occurrences(first.binaryData, "\"SourceFile\": \"" + good.string()), count(c.first, good));
        EXPECT_EQ(occurrences(errorsOf(first, 0), "File not found"), count(c.first, missing));
        // "{ready" belongs to the exchange with a tool that stays open and must not show up in the
        // job's output; the same goes for "{status" among the errors below.
        EXPECT_EQ(first.binaryData.find("{ready"), std::string::npos);

        process.run(jsonJob(c.second));
        const auto second = process.output();
        EXPECT_EQ(second.exitStatus, c.secondStatus);
        EXPECT_EQ(occurrences(second.binaryData, "\"SourceFile\": \"" + good.string()), count(c.second, good));
        const auto own = errorsOf(second, first.processLogs.size());
        EXPECT_EQ(occurrences(own, "File not found"), count(c.second, missing)) << own;
        EXPECT_EQ(own.find("{status"), std::string::npos) << own;
    }
}

TEST(ETProcessTool, ReadsTheJsonOfAFileAndEndsAtFullProgress) {
    testsupport::TempDir dir;
    const auto file = jpegWithMake(dir, "photo.jpg", "Lumora");
    std::vector<double> progress;
    ETInput input;
    input.addArguments([&](Maker& m) {
        m.additional = {"-j"};
        m.sourceURL = file;
    });
    input.onProgressHandler = [&](ETProcess& p) { progress.push_back(p.output().progress); };
    const auto output = ETProcess::runOnce(input);
    ASSERT_NO_THROW(output.throwIfErrors());
    EXPECT_EQ(output.progress, 1.0);
    EXPECT_FALSE(output.isRunning);
    // The list holds one entry, so the handler ran once, at 1 of 1 files.
    EXPECT_EQ(progress, std::vector<double>{1.0}) << "one progress line for the one file";
    const auto json = nlohmann::json::parse(output.binaryData);
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0]["SourceFile"], file.string());
    EXPECT_EQ(json[0]["Make"], "Lumora");
}

TEST(ETProcessTool, AMissingFileIsTheJobsError) {
    testsupport::TempDir dir;
    const auto missing = dir / "missing.jpg";
    const auto output = readJson(missing);
    try {
        output.throwIfErrors();
        FAIL() << "an error was expected";
    } catch (const ETError& error) {
        // The first line feed is the log line's own and the second is added when the entries are
        // joined.
        EXPECT_EQ(error.rawValue, "Error: File not found - " + missing.string() + "\n\n");
    }
}

TEST(ETProcessTool, AWriteTheToolRefusesSilentlyStillFails) {
    testsupport::TempDir dir;
    const auto file = jpegWithMake(dir, "photo.jpg", "Lumora");
    ETInput input;
    input.addArguments([&](Maker& m) {
        // The value is no valid orientation. The test relies on status 1 becoming an error of the
        // job even if the tool gives no message.
        m.additional = {"-overwrite_original", "-EXIF:Orientation=bogus"};
        m.sourceURL = file;
    });
    const auto output = ETProcess::runOnce(input);
    EXPECT_EQ(output.exitStatus, 1);
    EXPECT_THROW(output.throwIfErrors(), ETError);
}

TEST(ETProcessTool, AToolEndedByASignalSaysSoAfterTheErrorsItReported) {
    testsupport::TempDir dir;
    // The first command fails on this file and reports an error before the second one ends the
    // tool. That error must survive the sudden end.
    const auto broken = dir.write("broken.jpg", "not an image\n");
    const auto file = jpegWithMake(dir, "photo.jpg", "Lumora");
    ETInput input;
    input.addArguments([&](Maker& m) {
        m.additional = {"-overwrite_original", "-XMP:Title=a"};
        m.sourceURL = broken;
        m.forceExecute = true;
    });
    // The second command's condition is Perl code that kills the tool.
    input.addArguments([&](Maker& m) {
        m.additional = {"-overwrite_original", "-if", "require POSIX; kill 9, POSIX::getpid()", "-XMP:Title=a"};
        m.sourceURL = file;
        m.forceExecute = true;
    });
    const auto output = ETProcess::runOnce(input);
    // A process ended by a signal has no exit status, so the field stays empty and the signal is
    // reported as an error after the earlier one.
    EXPECT_FALSE(output.exitStatus);
    const auto errors = output.joinUnknownErrors().value_or("");
    EXPECT_NE(errors.find("Not a valid JPG"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Error: ExifTool was ended by signal 9"), std::string::npos) << errors;
}

TEST(ETProcessTool, ArgumentsTheArgumentFileWouldAlterRoundTrip) {
    testsupport::TempDir dir;
    // Each name holds a character that could be changed on its way through the argument file.
    // SourceFile has to match the path exactly, which also shows that the right file was opened.
    for (const std::string name : {"new\nline.jpg", "#hash.jpg", "$dollar@at.jpg", " blank.jpg", "tab\t.jpg",
                                   "back\\slash.jpg", "quote\".jpg", "cr\r.jpg"}) {
        const auto file = jpegWithMake(dir, name, "Lumora");
        const auto output = readJson(file);
        ASSERT_NO_THROW(output.throwIfErrors()) << name;
        EXPECT_EQ(nlohmann::json::parse(output.binaryData)[0]["SourceFile"], file.string()) << name;
    }

    const auto file = jpegWithMake(dir, "values.jpg", "Lumora");
    // The same check for values: each one is written and read back by separate jobs, so leading
    // blanks and line breaks must survive both ways.
    for (const std::string value : {"  two leading blanks", "#hash", "line\nbreak", "$dollar and @at"}) {
        ETInput write;
        write.addArguments([&](Maker& m) {
            m.additional = {"-overwrite_original", "-XMP:Title=" + value};
            m.sourceURL = file;
        });
        ASSERT_NO_THROW(ETProcess::runOnce(write).throwIfErrors()) << value;
        const auto read = readJson(file);
        EXPECT_EQ(nlohmann::json::parse(read.binaryData)[0]["Title"], value);
    }

    // A line break together with "$" has no line form, so the job reports a refusal. The file need
    // not exist, because the tool never sees its name.
    const auto refused = readJson(dir / "new\n$line.jpg");
    ASSERT_TRUE(refused.joinUnknownErrors());
    EXPECT_NE(refused.joinUnknownErrors()->find("Request refused"), std::string::npos);
}

TEST(ETProcessTool, OurConfigTurnsTheKeysLevelIntoTheWriteGroup) {
    testsupport::TempDir dir;
    // Writes a title to a fresh video and returns the groups it was stored in. "-G1" puts the
    // group in front of each key, so "ItemList:Title" gives "ItemList", while SourceFile has no
    // such ending and is skipped.
    const auto write = [&](const std::string& name) {
        const auto file = dir.write(name, testsupport::tinyMp4());
        ETInput input;
        input.addArguments([&](Maker& m) {
            m.additional = {"-overwrite_original", "-QuickTime:Title=Lumora"};
            m.sourceURL = file;
        });
        const auto output = ETProcess::runOnce(input);
        EXPECT_NO_THROW(output.throwIfErrors());
        const auto json = nlohmann::json::parse(testsupport::exiftool({"-j", "-G1", "-Title", file.string()}));
        std::set<std::string> groups;
        for (const auto& [key, value] : json[0].items())
            if (key.ends_with(":Title"))
                groups.insert(key.substr(0, key.find(':')));
        return groups;
    };
    EXPECT_EQ(write("default.mp4"), std::set<std::string>{"ItemList"});
    auto& settings = ETSettings::shared();
    // Level 3 moves the title from ItemList to Keys. The setting is shared by the whole test
    // program, so it goes back to 0 before the result is checked.
    settings.setQuickTimeKeysLevel(3);
    const auto keys = write("keys.mp4");
    settings.setQuickTimeKeysLevel(0);
    EXPECT_EQ(keys, std::set<std::string>{"Keys"});
}

TEST(ETProcessTool, EveryLanguageCodeIsAcceptedAndTheRefusedCharsetsAreKnown) {
    testsupport::TempDir dir;
    const auto file = jpegWithMake(dir, "photo.jpg", "Lumora");
    // Languages come first and character sets after them, so one index serves both lists. The
    // checks below subtract the number of languages to get back to the character set.
    std::vector<std::function<void(Maker&)>> changes;
    for (const auto language : ETLanguageAllCases())
        changes.push_back([language](Maker& m) { m.language = language; });
    for (const auto charset : ETCharsetAllCases())
        changes.push_back([charset](Maker& m) { m.charset = charset; });

    // One slot per change, created before the workers start, so each worker writes to its own
    // element without a lock.
    std::vector<std::optional<std::string>> errors(changes.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 8; ++w)
        workers.emplace_back([&] {
            // The shared counter hands out every index once, so the eight workers split the jobs
            // without overlap and stop when the indexes run out.
            for (size_t i = next++; i < changes.size(); i = next++)
                errors[i] = readJson(file, changes[i]).joinUnknownErrors();
        });
    for (auto& worker : workers)
        worker.join();

    const size_t languages = ETLanguageAllCases().size();
    for (size_t i = 0; i < languages; ++i)
        EXPECT_EQ(errors[i], std::nullopt) << rawValue(ETLanguageAllCases()[i]);
    // Compared as a whole set, so a character set that the tool starts to accept fails the test
    // just like one it newly refuses.
    std::set<std::string> refused;
    for (size_t i = languages; i < changes.size(); ++i)
        if (errors[i]) {
            EXPECT_NE(errors[i]->find("Invalid Charset"), std::string::npos) << *errors[i];
            refused.insert(rawValue(ETCharsetAllCases()[i - languages]));
        }
    // What ExifTool 12.57 does not accept after "-charset".
    EXPECT_EQ(refused, (std::set<std::string>{"UTF16", "UCS2", "UCS4", "JIS", "MacArabic", "MacChineseCN",
                                              "MacChineseTW", "MacHebrew", "MacJapanese", "MacKorean", "MacRSymbol",
                                              "MacThai", "PDFDoc", "RSymbol", "ShiftJIS", "Symbol"}));
}

TEST(ETProcessTool, AWriteReportsProgressPerFileFromStandardOutput) {
    testsupport::TempDir dir;
    std::vector<std::filesystem::path> files;
    for (int index = 0; index < 6; ++index)
        files.push_back(dir.write("photo" + std::to_string(index) + ".jpg", testsupport::tinyJpeg()));
    // One command of four files, then one of two: the fixed line's progress options reach the second one too.
    ETInput input;
    // The commands have different sizes, which shows that progress is weighted by command and not
    // by file.
    const std::vector<std::vector<std::filesystem::path>> commands{{files.begin(), files.begin() + 4},
                                                                   {files.begin() + 4, files.end()}};
    input.addArguments(commands, [](const std::vector<std::filesystem::path>& paths, Maker& m) {
        // "-echo3" prints a line for each command on the stream that also carries the progress
        // lines, so the test can see that one is kept and the other removed.
        m.additional = {"-XMP:Title=Lumora", "-echo3", "{written}"};
        m.overwriteInPlace = true;
        m.sourceURLs = paths;
        m.forceExecute = true;
    });
    input.progressOnStandardOutput = true;
    std::vector<double> progress;
    input.onProgressHandler = [&](ETProcess& p) { progress.push_back(p.output().progress); };
    const auto output = ETProcess::runOnce(input);
    ASSERT_NO_THROW(output.throwIfErrors());
    // Each command is worth one half. The four files of the first add 0.125 each up to 0.5, and
    // the two files of the second add 0.25 each: 0.75 and 1.0.
    EXPECT_EQ(progress, (std::vector<double>{0.125, 0.25, 0.375, 0.5, 0.75, 1.0}));
    EXPECT_EQ(output.binaryData, "{written}\n{written}\n") << "the progress lines are not the job's output";
    // The last file belongs to the second command, so its title shows that this command wrote as
    // well.
    EXPECT_EQ(testsupport::exiftool({"-s3", "-XMP:Title", files.back().string()}), "Lumora\n");
}
