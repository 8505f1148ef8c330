/*
 * Checks how a job's output record turns its raw data into text and its logs into an error. Only
 * unknown logs make a job fail; the recognised messages are passed over. throwIfErrors throws the
 * same text that joinUnknownErrors returns.
 */
#include "Tagwright/Kit/ExifTool/ETError.hpp"
#include "Tagwright/Kit/ExifTool/ETOutput.hpp"

#include "ToolTestSupport.hpp"

#include <gtest/gtest.h>

using Log = ETOutput::ProcessLog;

TEST(ETOutput, AFreshRecordHasNoErrorAndEmptyText) {
    const ETOutput output;
    EXPECT_FALSE(output.isRunning);
    EXPECT_EQ(output.progress, 0.0);
    EXPECT_EQ(output.decodeOutData(), "");
    EXPECT_EQ(output.joinUnknownErrors(), std::nullopt);
    EXPECT_NO_THROW(output.throwIfErrors());
}

TEST(ETOutput, DecodesStandardOutputAsUTF8OrMacOSRoman) {
    ETOutput output;
    output.binaryData = "Ren\xC3\xA9";
    EXPECT_EQ(output.decodeOutData(), "Ren\xC3\xA9");
    // 8E alone is not valid UTF-8, so the text is read as Mac OS Roman, where it is "é".
    output.binaryData = "Ren\x8E";
    EXPECT_EQ(output.decodeOutData(), "Ren\xC3\xA9");
}

TEST(ETOutput, JoinsOnlyUnknownLinesAndIgnoresBlankOnes) {
    ETOutput output;
    output.processLogs = {Log::noChanges("/a.jpg"), Log::unknownLog("A\n"), Log::fileMoved("/x", "/y"),
                          Log::unknownLog("B")};
    // Each entry gets one more line feed: "A\n" becomes "A\n\n" and "B" becomes "B\n".
    EXPECT_EQ(output.joinUnknownErrors(), "A\n\nB\n");
    try {
        output.throwIfErrors();
        FAIL() << "an error was expected";
    } catch (const ETError& error) {
        EXPECT_EQ(error.rawValue, "A\n\nB\n");
        EXPECT_STREQ(error.what(), "A\n\nB\n");
    }

    output.processLogs = {Log::unknownLog("   \n"), Log::nothingToWrite("/a.jpg"), Log::iccNoInformationToWrite("/b"),
                          Log::iccDeletedMayAffectColor("/c")};
    EXPECT_EQ(output.joinUnknownErrors(), std::nullopt);
    EXPECT_NO_THROW(output.throwIfErrors());

    output.processLogs = {Log::unknownLog("  \n"), Log::unknownLog("Warning: x\n")};
    // A blank entry is kept once another entry has text. Blank entries on their own, as above,
    // count as no error.
    EXPECT_EQ(output.joinUnknownErrors(), "  \n\nWarning: x\n\n");
}
