/*
 * Exercises the process-wide debug log: what reaches standard output, what reaches the log file,
 * and what the file holds when it is opened. Messages are passed as closures, so a test can see
 * whether the text was built at all. Since the debugger is shared, the fixture switches the log
 * off around each test, and every test that needs a file enables it on a path in its own temporary
 * folder. Standard output is captured just around the calls under test.
 */
#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"

#include "Platform/BundleInfo.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <ctime>
#include <sys/stat.h>

namespace {

/// Each test starts and ends with the log off.
class KitDebuggerTest : public testing::Test {
protected:
    // Another test in the same process may have left the shared log on, so the state is reset here
    // as well as afterwards.
    void SetUp() override { KitDebugger::shared().disableLog(); }
    void TearDown() override { KitDebugger::shared().disableLog(); }

    KitDebugger& debugger = KitDebugger::shared();
    testsupport::TempDir dir;
};

const std::string frameworkInfo = "CFBundleName: Corvane\n"
                                  "CFBundleIdentifier: com.orvelle.corvane\n"
                                  "CFBundleExecutable: libcorvane.so\n";

// Compares the line with a pattern in which a small "d" stands for any digit and every other
// character for itself. The capital "D" of "Date" is therefore matched literally.
bool isDateLine(const std::string& line) {
    // "Date: 2024-05-01 09:30:00 +0000"
    const std::string shape = "Date: dddd-dd-dd dd:dd:dd +0000";
    // Equal lengths make line[i] valid for each index of the pattern.
    if (line.size() != shape.size())
        return false;
    // The cast matters because isdigit is undefined for negative char values, which bytes above
    // 127 can be.
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != shape[i])
            return false;
    return true;
}

} // namespace

TEST_F(KitDebuggerTest, LogWhileOffProducesNothing) {
    // Set inside the closure, so it stays false only if the closure is never called, not merely if
    // its text is dropped.
    bool produced = false;
    testing::internal::CaptureStdout();
    debugger.log([&] {
        produced = true;
        return std::string("message");
    });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(produced);
    EXPECT_FALSE(debugger.isLogEnabled());
}

TEST_F(KitDebuggerTest, PrintWhileOffGoesToStandardOutputOnly) {
    const auto path = dir / "debug.log";
    debugger.enableLog(path);
    debugger.disableLog();
    // Taken after the log is off, so the header is already part of it and any later difference
    // would come from print.
    const std::string before = testsupport::readFile(path);
    testing::internal::CaptureStdout();
    debugger.print([] { return std::string("printed"); });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "printed\n");
    EXPECT_EQ(testsupport::readFile(path), before);
}

TEST_F(KitDebuggerTest, LogFileReplacesWhatWasThereAndStartsWithTheHeader) {
    // LSMinimumSystemVersion is given here but is not among the lines expected in the
    // application's block below.
    platform::BundleInfo::setMain({{"CFBundleName", "Lumora"},
                                   {"CFBundleIdentifier", "com.orvelle.lumora"},
                                   {"CFBundleExecutable", "lumora"},
                                   {"CFBundleVersion", "12"},
                                   {"CFBundleShortVersionString", "1.2"},
                                   {"LSMinimumSystemVersion", "10"}});
    const auto path = dir.write("debug.log", "old contents that must go\n");
    const std::time_t before = std::time(nullptr);
    debugger.enableLog(path);
    EXPECT_TRUE(debugger.isLogEnabled());
    testing::internal::CaptureStdout();
    debugger.log([] { return std::string("first message"); });
    debugger.log([] { return std::string("Output: line one\nline two"); });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "first message\nOutput: line one\nline two\n");

    const std::string text = testsupport::readFile(path);
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    ASSERT_EQ(text.rfind("Date: ", 0), 0u) << text;
    const auto dateEnd = text.find('\n');
    const std::string dateLine = text.substr(0, dateEnd);
    EXPECT_TRUE(isDateLine(dateLine)) << dateLine;
    std::tm utc{};
    gmtime_r(&before, &utc);
    char year[8];
    std::strftime(year, sizeof year, "%Y", &utc);
    // "Date: " takes six characters, so the four from index 6 are the year, compared in UTC like
    // the +0000 in the line.
    EXPECT_EQ(dateLine.substr(6, 4), year);

    const std::string rest = text.substr(dateEnd + 1);
    // The text stops before the framework's version number, so a new version does not break the
    // test.
    const std::string expectedStart = "\nInformation about the framework:\n" + frameworkInfo + "CFBundleVersion: ";
    ASSERT_EQ(rest.rfind(expectedStart, 0), 0u) << rest;
    EXPECT_EQ(rest.find("CFBundleLongVersionString"), std::string::npos);
    const std::string application = "\nInformation about the application:\n"
                                    "CFBundleName: Lumora\n"
                                    "CFBundleIdentifier: com.orvelle.lumora\n"
                                    "CFBundleExecutable: lumora\n"
                                    "CFBundleVersion: 12\n"
                                    "CFBundleShortVersionString: 1.2\n"
                                    "\n----------------------------------------\n\n"
                                    "first message\n"
                                    "Output: line one\nline two\n";
    // Without this guard the subtraction below could wrap around for a short text.
    ASSERT_GE(rest.size(), application.size());
    EXPECT_EQ(rest.substr(rest.size() - application.size()), application);
    // First and last match differ only if the key occurs at least twice: once for the framework
    // and once for the application.
    EXPECT_NE(rest.find("CFBundleShortVersionString: "), rest.rfind("CFBundleShortVersionString: "));
    EXPECT_EQ(text.find("old contents"), std::string::npos);

    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits; 0600 lets the owner read and write and gives nobody else
    // access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(KitDebuggerTest, EnablingAgainWithoutAFileClosesTheOldOne) {
    const auto first = dir / "first.log";
    debugger.enableLog(first);
    testing::internal::CaptureStdout();
    debugger.log([] { return std::string("to the file"); });
    // The log stays on but lets go of its file, so the next message may appear on standard output
    // only.
    debugger.enableLog(std::nullopt);
    debugger.log([] { return std::string("to standard output only"); });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "to the file\nto standard output only\n");
    const std::string text = testsupport::readFile(first);
    EXPECT_NE(text.find("to the file\n"), std::string::npos);
    EXPECT_EQ(text.find("standard output"), std::string::npos);
    EXPECT_TRUE(debugger.isLogEnabled());
}

TEST_F(KitDebuggerTest, AFileThatCannotBeMadeLeavesLoggingOnWithoutAFile) {
    std::filesystem::create_directories(dir / "folder" / "inside");
    // Two ways to fail: a parent folder that does not exist, and a path already taken by a folder
    // that is not empty.
    for (const auto& path : {dir / "missing" / "debug.log", dir / "folder"}) {
        debugger.enableLog(path);
        EXPECT_TRUE(debugger.isLogEnabled());
        testing::internal::CaptureStdout();
        debugger.log([] { return std::string("still printed"); });
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "still printed\n");
    }
    // Replacing old contents must not extend to deleting a folder that stands at the path.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder" / "inside"));
}

TEST_F(KitDebuggerTest, TextThatIsNoUTF8IsPrintedButNotWritten) {
    const auto path = dir / "debug.log";
    debugger.enableLog(path);
    testing::internal::CaptureStdout();
    // The byte 0xFF never occurs in UTF-8. The whole message is left out of the file, not just
    // that byte, and the next message is written as usual.
    debugger.log([] { return std::string("bad \xff byte"); });
    debugger.log([] { return std::string("good"); });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "bad \xff byte\ngood\n");
    const std::string text = testsupport::readFile(path);
    EXPECT_EQ(text.find("bad"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 5), "good\n");
}
