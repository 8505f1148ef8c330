/*
 * Checks the debug report of an exiftool run: the command line, the error text and the output, in
 * that order. The first tests call debugReportMessages directly; the later ones run real jobs
 * whose end handler reports the finished process, and compare the log file with standard output.
 * Throughout, the argument after a password option must not appear.
 */
#include "Corvane/Kit/Sources/Tagwright/ETProcess+CV.hpp"

#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Support/TempDir.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using Texts = std::vector<std::string>;

TEST(ETProcessReport, CommandErrorsAndOutput) {
    EXPECT_EQ(debugReportMessages({"-j", "-G", "/tmp/a b.jpg"}, std::string("Warning: odd\nError: bad\n"),
                                  std::string("[{\n  \"SourceFile\": \"/tmp/a b.jpg\"\n}]\n")),
              (Texts{"EXIFTOOL -j -G /tmp/a b.jpg", "Error: Warning: odd\nError: bad\n",
                     "Output: [{\n  \"SourceFile\": \"/tmp/a b.jpg\"\n}]\n"}));
    // All three messages are made even with nothing to show, so the report keeps its shape.
    EXPECT_EQ(debugReportMessages({}, std::nullopt, std::nullopt), (Texts{"EXIFTOOL ", "Error: ", "Output: "}));
}

TEST(ETProcessReport, TheArgumentAfterEachPasswordOptionIsMasked) {
    struct Case {
        Texts arguments;
        std::string command;
    };
    // The option is matched whole and in any case, so "-passwords" masks nothing. The argument
    // after it is masked whatever it looks like: in "-password -password /a.pdf" the second one is
    // the value, and the path stays visible. As the last argument, the option has nothing to mask.
    const std::vector<Case> cases{
        {{"-q", "-password", "s3cret", "/a.pdf", "-execute", "-password", "other", "/b.pdf"},
         "EXIFTOOL -q -password ******** /a.pdf -execute -password ******** /b.pdf"},
        {{"-PassWord", "s3cret", "/a.pdf"}, "EXIFTOOL -PassWord ******** /a.pdf"},
        {{"-password", "-password", "/a.pdf"}, "EXIFTOOL -password ******** /a.pdf"},
        {{"/a.pdf", "-password"}, "EXIFTOOL /a.pdf -password"},
        {{"-passwords", "visible"}, "EXIFTOOL -passwords visible"},
    };
    for (const auto& [arguments, command] : cases) {
        const auto messages = debugReportMessages(arguments, std::nullopt, std::nullopt);
        EXPECT_EQ(messages.front(), command);
        EXPECT_EQ(messages.front().find("s3cret"), std::string::npos);
    }
}

namespace {

/// A job that reads one text file and one missing file, with a password, reporting from its end handler.
ETInput reportingJob(const testsupport::TempDir& dir) {
    ETInput input;
    // The text file fills the output and the file that was never written fills the error text, so
    // one job exercises all three messages.
    input.arguments = {"-j", "-password", "s3cret", dir.write("note.txt", "hello\n").string(),
                       (dir / "missing.jpg").string()};
    input.onEndHandler = [](ETProcess& process) { debugProcessOutputIfEnabled(process); };
    return input;
}

} // namespace

TEST(ETProcessReport, AFinishedJobIsReportedInThreeMessages) {
    testsupport::TempDir dir;
    const auto log = dir / "debug.log";
    KitDebugger::shared().enableLog(log);
    testing::internal::CaptureStdout();
    ETProcess::runOnce(reportingJob(dir));
    const std::string printed = testing::internal::GetCapturedStdout();
    // The debugger is shared, so logging is switched off before the checks; a failed assertion
    // below cannot leave it on for later tests.
    KitDebugger::shared().disableLog();

    const std::string text = testsupport::readFile(log);
    // The log opens with a header that ends in a line of 40 dashes; 42 skips the dashes and the
    // two characters after them.
    const auto body = text.substr(text.find(std::string(40, '-')) + 42);
    EXPECT_EQ(body, printed);
    EXPECT_EQ(body.find("s3cret"), std::string::npos) << body;
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(body.rfind("EXIFTOOL -j -password ******** " + (dir / "note.txt").string() + " " +
                             (dir / "missing.jpg").string(),
                         0),
              0u)
        << body;
    const auto errors = body.find("\nError: ");
    const auto output = body.find("\nOutput: [");
    // These two must hold before going on, because the output position is used below as an
    // iterator offset.
    ASSERT_NE(errors, std::string::npos) << body;
    ASSERT_NE(output, std::string::npos) << body;
    EXPECT_LT(errors, output);
    const auto missing = body.find("missing.jpg", errors);
    // This also fails if the name is not found, as npos is larger than any position.
    EXPECT_LT(missing, output) << body;
    EXPECT_NE(body.find("\"SourceFile\"", output), std::string::npos);
    EXPECT_GT(std::count(body.begin() + static_cast<std::ptrdiff_t>(output), body.end(), '\n'), 3);
}

TEST(ETProcessReport, WithTheLogOffNothingIsReported) {
    testsupport::TempDir dir;
    // Another test may have left the shared log on, so it is switched off explicitly.
    KitDebugger::shared().disableLog();
    testing::internal::CaptureStdout();
    ETProcess::runOnce(reportingJob(dir));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}
