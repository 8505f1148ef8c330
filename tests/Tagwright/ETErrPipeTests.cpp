/*
 * Feeds error text to the pipe in chunks and compares the log entries and the progress that reach
 * the process output. Complete lines are decoded as they arrive, while a partial line or a
 * progress line still missing its counter is held until more text or the flush settles it. Text
 * that matches no known message is kept as an unknown log, so nothing the tool reports gets lost.
 * The two helpers run a list of chunks through a fresh pipe, one returning each intermediate state
 * and the other the final logs.
 */
#include "Tagwright/Kit/ExifTool/ETErrPipe.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

#include "ToolTestSupport.hpp"

#include <gtest/gtest.h>

using Log = ETOutput::ProcessLog;
using Logs = std::vector<Log>;

namespace {

/// Feeds chunks to a fresh error pipe; returns the output after each chunk and after the flush.
std::vector<ETOutput> decode(const std::vector<std::string>& chunks) {
    // The pipe reports into the process, so its effect is read back from process.output(). N
    // chunks give N + 1 states, the last one taken after the flush.
    ETProcess process;
    ETErrPipe pipe(process);
    std::vector<ETOutput> states;
    for (const auto& chunk : chunks) {
        pipe.readAvailableData(chunk);
        states.push_back(process.output());
    }
    pipe.flushPendingData();
    states.push_back(process.output());
    return states;
}

Logs finalLogs(const std::vector<std::string>& chunks) {
    return decode(chunks).back().processLogs;
}

} // namespace

TEST(ETErrPipe, RecognisesTheToolsLines) {
    // A recognised message keeps just its paths, trailing blanks included, while an unknown log
    // keeps the whole line with its line feed. A progress start without a numeric counter is an
    // unknown log. An empty line gives no entry, but a line of blanks does. The decomposed "e"
    // plus accent comes back as the composed character.
    const std::vector<std::pair<std::string, Logs>> cases = {
        {"======== /p/a.jpg [3/4]\n", {}},
        {"======== /p/a.jpg\n", {Log::unknownLog("======== /p/a.jpg\n")}},
        {"======== /p/a.jpg [x/4]\n", {Log::unknownLog("======== /p/a.jpg [x/4]\n")}},
        {"Nothing changed in /p/a.jpg\n", {Log::noChanges("/p/a.jpg")}},
        {"Error: Nothing to write - /p/a b.jpg  \n", {Log::nothingToWrite("/p/a b.jpg  ")}},
        {"Error: Nothing written - /p/a.heic\n", {Log::nothingToWrite("/p/a.heic")}},
        {"'/p/a.jpg' --> '/q/b.jpg'\n", {Log::fileMoved("/p/a.jpg", "/q/b.jpg")}},
        {"'' --> '/q/b.jpg'\n", {Log::fileMoved("", "/q/b.jpg")}},
        {"Error: No ICC information to write - /p/a.jpg\n", {Log::iccNoInformationToWrite("/p/a.jpg")}},
        {"Warning: ICC_Profile deleted. Image colors may be affected - /p/a.jpg\n",
         {Log::iccDeletedMayAffectColor("/p/a.jpg")}},
        {"Warning: [minor] Bad MakerNotes - /p/a.jpg\n",
         {Log::unknownLog("Warning: [minor] Bad MakerNotes - /p/a.jpg\n")}},
        {"Error: File not found - /p/none.jpg\n", {Log::unknownLog("Error: File not found - /p/none.jpg\n")}},
        {"Nothing changed in /p/\xF0\x9F\x93\xB7 photo.jpg\n", {Log::noChanges("/p/\xF0\x9F\x93\xB7 photo.jpg")}},
        {"Nothing changed in /p/Cafe\xCC\x81.jpg\n", {Log::noChanges("/p/Caf\xC3\xA9.jpg")}},
        {"\n\n", {}},
        {"   \n", {Log::unknownLog("   \n")}},
        {"a\r\nb\n", {Log::unknownLog("a\r\nb\n")}},
        {"last line without end", {Log::unknownLog("last line without end")}},
    };
    for (const auto& [text, logs] : cases)
        EXPECT_EQ(finalLogs({text}), logs) << text;
}

TEST(ETErrPipe, ProgressIsTheFractionOfFilesReached) {
    // 3 of 4 files give 0.75. A total of 0 must give 0.0 rather than a division by zero.
    EXPECT_EQ(decode({"======== /p/a.jpg [3/4]\n"}).back().progress, 0.75);
    EXPECT_EQ(decode({"======== /p/a.jpg [3/0]\n"}).back().progress, 0.0);
    const auto states = decode({"======== /p/a.jpg [1/", "2]\n"});
    EXPECT_EQ(states[0].progress, 0.0);
    EXPECT_EQ(states[1].progress, 0.5);
    EXPECT_TRUE(states[1].processLogs.empty());
}

TEST(ETErrPipe, LinesSplitOverChunksAreDecodedOnceWhenComplete) {
    // The first chunk completes A and B and leaves "Err" pending. "or: C" and " - /z" then
    // complete the third entry, and "Warning: D" has to wait for the flush.
    const auto states = decode({"Error: A - /x\nError: B - /y\nErr", "or: C", " - /z\nWarning: D"});
    EXPECT_EQ(states[0].processLogs, (Logs{Log::unknownLog("Error: A - /x\n"), Log::unknownLog("Error: B - /y\n")}));
    EXPECT_EQ(states[1].processLogs.size(), 2u) << "a chunk without a line feed only extends the pending line";
    EXPECT_EQ(states[2].processLogs.size(), 3u);
    EXPECT_EQ(states[2].processLogs[2], Log::unknownLog("Error: C - /z\n"));
    EXPECT_EQ(states[3].processLogs.size(), 4u);
    EXPECT_EQ(states[3].processLogs[3], Log::unknownLog("Warning: D")) << "the last line keeps no line feed";

    EXPECT_EQ(finalLogs({"a\r", "\nb\n"}), Logs{Log::unknownLog("a\r\nb\n")}) << "CR LF split over two chunks";
}

TEST(ETErrPipe, FileNamesMayHoldLineBreaks) {
    // Carriage return, vertical tab and U+2028 belong to the file name here; the line feed alone
    // ends the message.
    EXPECT_EQ(finalLogs({"Nothing changed in /p/a\rb\x0B\u2028.jpg\n"}), Logs{Log::noChanges("/p/a\rb\x0B\u2028.jpg")});

    // The name holds two line feeds, so the progress line spans three lines and is settled by
    // "[1/2]". The later "[2/2]" brings the progress to 1.0, and the error between them is still
    // logged.
    const auto states = decode({"======== /p/new\n\nline", ".jpg [1/2]\nError: Bad - /p/x\n======== /p/a.jpg [2/2]\n"});
    EXPECT_EQ(states[0].progress, 0.0);
    EXPECT_TRUE(states[0].processLogs.empty()) << "held until the progress line is complete";
    EXPECT_EQ(states[1].progress, 1.0);
    EXPECT_EQ(states[1].processLogs, Logs{Log::unknownLog("Error: Bad - /p/x\n")});

    // A start that never completes goes out as it came, in order, at the latest when the stream ends.
    EXPECT_EQ(
        finalLogs({"======== /p/a\nstray\nError: X - /y\n"}),
        (Logs{Log::unknownLog("======== /p/a\n"), Log::unknownLog("stray\n"), Log::unknownLog("Error: X - /y\n")}));
    // A new progress start gives up the pending one, which goes out as a log, while the new one
    // counts as progress.
    EXPECT_EQ(finalLogs({"======== /p/a\n======== /p/b [1/1]\n"}), Logs{Log::unknownLog("======== /p/a\n")});
    EXPECT_EQ(decode({"======== /p/a\nb [1/1]"}).back().processLogs, Logs{})
        << "completed by the unterminated last line";
}

// Byte 8E is "é" in Mac OS Roman, hence the expected C3 A9 in UTF-8.
TEST(ETErrPipe, NothingIsDroppedWhenBytesAreNotUTF8) {
    // A chunk ending inside a two-byte character keeps its lines; the character completes with the next chunk.
    EXPECT_EQ(finalLogs({"Error: One - /a\nNothing changed in /Caf\xC3", "\xA9.jpg\n"}),
              (Logs{Log::unknownLog("Error: One - /a\n"), Log::noChanges("/Caf\xC3\xA9.jpg")}));
    // A line that is not UTF-8 is read as Mac OS Roman.
    EXPECT_EQ(finalLogs({"Nothing changed in /Caf\x8E.jpg\n"}), Logs{Log::noChanges("/Caf\xC3\xA9.jpg")});
}
