/*
 * Checks the script that PhotosAppRemote builds from a profile and the path it takes through the
 * shared script runner. Golden texts are put together from a fixed opening, the lines for the
 * values a profile holds, and a fixed closing, while free texts are read back as string literals.
 * The running tests swap in a recording fake to follow the permission request, the run, the
 * returned result, the callback on the main queue and the debugging log. Expected dates are local
 * times, so the golden tests with a date first switch the process to Paris time.
 */
#include "Corvane/Kit/Sources/PhotosScripting/PhotosAppAuthorizer.hpp"
#include "Corvane/Kit/Sources/PhotosScripting/PhotosAppRemote.hpp"

#include "AppleScriptTokens.hpp"
#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "FakeAppleScriptRunner.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Platform/UnavailableAppleScriptRunner.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <thread>

using Profile = PhotosRemoteProfile;
using platform::AppleScriptResult;

namespace {

// The text holds "delay 1", so it matches remotes built with a delay of 1. It ends inside the
// repeat loop: the lines for a profile's values go between it and the closing text, indented by
// four blanks.
const std::string opening = "tell application \"Photos\" \n"
                            "  activate \n"
                            "end tell \n"
                            " \n"
                            "delay 1 \n"
                            " \n"
                            "tell application \"Photos\" \n"
                            "  activate \n"
                            "  set images to (get selection) \n"
                            " \n"
                            "  if images is {} then \n"
                            "    error \"Please select an image in Photos.app\" \n"
                            "  end if \n"
                            " \n"
                            "  repeat with image in images \n";
const std::string closing = "  end repeat \n"
                            "end tell \n";

// 2021-12-31 23:59:58 in Paris.
const platform::Date newYearsEve(662684398);

struct ParisTime {
    // Members are constructed before this body runs, so TZ already names Paris when tzset() reads
    // it.
    ParisTime() { tzset(); }
    ~ParisTime() { tzset(); }
    testsupport::ScopedEnvironment tz{"TZ", "Europe/Paris"};
};

// Date and place are the same for every caller. The script spells the date out in local time, so a
// test that compares those lines needs a ParisTime alive while the script is made.
std::shared_ptr<Profile> profileWith(const std::string& name, const std::vector<std::string>& keywords,
                                     const std::string& description) {
    auto profile = Profile::make();
    profile->setFilenameValue(Profile::FilenameValue::custom(name));
    profile->setKeywordsValue(Profile::KeywordsValue::keywords(keywords));
    profile->setDescriptionValue(Profile::DescriptionValue::description(description));
    profile->setDateTimeValue(Profile::DateTimeValue::dateTime(newYearsEve));
    profile->setLocationValue(Profile::LocationValue::coordinates(48.8584, 2.2945));
    return profile;
}

} // namespace

// Values that were not set add no lines, which leaves the loop body empty. A delay of zero still
// gets its own line, and the leading line break in the searched text makes it match that line from
// its start.
TEST(PhotosAppRemote, ProfileWithoutValuesStillStartsWaitsAndLoops) {
    EXPECT_EQ((PhotosAppRemote{1, Profile::make()}.generateScript()), opening + closing);
    const auto zero = PhotosAppRemote{0, Profile::make()}.generateScript();
    EXPECT_NE(zero.find("\ndelay 0 \n"), std::string::npos);
}

TEST(PhotosAppRemote, GoldenScriptWithEveryValueKind) {
    ParisTime paris;
    const auto profile = profileWith("It's \"me\"", {"sea", "sun"}, "Two\nlines");
    // The values follow in a fixed order: name, keywords, description, date, location. The day is
    // set to 1 before year and month because AppleScript rolls an impossible date over: with
    // today's day 31, setting the month to 4 would give 1 May. The real day, 31, is set once the
    // month is right. Quotes in a text are escaped, but the line break in the description stands
    // in the literal as it is.
    const std::string values = "    set curFilename to \"It's \\\"me\\\"\" \n"
                               "    set the name of image to curFilename \n"
                               "    set curKeywords to {\"sea\", \"sun\"} \n"
                               "    set the keywords of image to curKeywords \n"
                               "    set curDescription to \"Two\nlines\" \n"
                               "    set the description of image to curDescription \n"
                               "    set curDate to the current date \n"
                               "    set the day of curDate to 1 \n"
                               "    set the year of curDate to 2021 \n"
                               "    set the month of curDate to 12 \n"
                               "    set the day of curDate to 31 \n"
                               "    set the hours of curDate to 23 \n"
                               "    set the minutes of curDate to 59 \n"
                               "    set the seconds of curDate to 58 \n"
                               "    set the date of image to curDate \n"
                               "    set curLocation to {48.8584, 2.2945} \n"
                               "    set the location of image to curLocation \n";
    EXPECT_EQ((PhotosAppRemote{1, profile}.generateScript()), opening + values + closing);
}

TEST(PhotosAppRemote, OtherValueForms) {
    ParisTime paris;
    auto profile = Profile::make();
    profile->setFilenameValue(Profile::FilenameValue::useOriginalName());
    // An empty keyword list is a value, unlike keywords never set: it writes {} and so empties the
    // image's keywords. The description is left unset here and adds no lines.
    profile->setKeywordsValue(Profile::KeywordsValue::keywords({}));
    // Dates count seconds from 2001-01-01 00:00 UTC, so zero is 01:00 in Paris, which is one hour
    // ahead in winter.
    profile->setDateTimeValue(Profile::DateTimeValue::dateTime(platform::Date(0)));
    // A whole number keeps a decimal part, -45 becoming -45.0, and 0.00001 is written with an
    // exponent as 1e-05.
    profile->setLocationValue(Profile::LocationValue::coordinates(-45, 0.00001));
    const std::string values = "    set curFilename to the filename of image as text \n"
                               "    set the name of image to curFilename \n"
                               "    set curKeywords to {} \n"
                               "    set the keywords of image to curKeywords \n"
                               "    set curDate to the current date \n"
                               "    set the day of curDate to 1 \n"
                               "    set the year of curDate to 2001 \n"
                               "    set the month of curDate to 1 \n"
                               "    set the day of curDate to 1 \n"
                               "    set the hours of curDate to 1 \n"
                               "    set the minutes of curDate to 0 \n"
                               "    set the seconds of curDate to 0 \n"
                               "    set the date of image to curDate \n"
                               "    set curLocation to {-45.0, 1e-05} \n"
                               "    set the location of image to curLocation \n";
    EXPECT_EQ((PhotosAppRemote{1, profile}.generateScript()), opening + values + closing);
}

// No ParisTime is needed, since the date lines hold no string literals and the zone cannot change
// the outcome.
TEST(PhotosAppRemote, EveryUserTextIsExactlyOneStringLiteral) {
    const std::vector<std::vector<std::string>> texts{
        {"'\"'\"", "", "\\"},
        {"a\\\"b", "}, {\"x\"", "end tell"},
        {"\\n stays two characters", "tab\there", "\"\"\"\\\\\""},
        {"line\nbreak\r\nand \u00E9\U0001F600", "\\", " \"quoted\" "},
    };
    for (const auto& set : texts) {
        const auto name = set[0];
        const auto description = set[2];
        // All three texts of a row pass through the keyword list, in another order than in the
        // row, so a swapped or dropped keyword shows up in the comparison.
        const std::vector<std::string> keywords{set[1], set[2], set[0]};
        const auto script = PhotosAppRemote{1, profileWith(name, keywords, description)}.generateScript();
        const auto literals = photostest::stringLiterals(script);
        ASSERT_TRUE(literals) << script;
        // Three literals belong to the script itself: the two application names and the error
        // message for an empty selection. The profile's texts follow in the order the script sets
        // them. In the third row, a backslash followed by n has to come back as those two
        // characters, not as a line break.
        const std::vector<std::string> expected{
            "Photos", "Photos", "Please select an image in Photos.app", name, set[1], set[2], set[0], description};
        EXPECT_EQ(*literals, expected) << script;
    }
}

// No fake is installed here, so both calls reach the default runner; a ScopedFakeRunner in another
// test gives the shared runner back when it ends.
TEST(PhotosAppRemote, NothingRunsOnThisSystem) {
    const auto result = PhotosAppRemote{1, Profile::make()}.perform();
    EXPECT_EQ(result, AppleScriptResult::notRun(platform::UnavailableAppleScriptRunner::reason()));
    EXPECT_FALSE(PhotosAppAuthorizer().perform());
}

TEST(PhotosAppRemote, RunsOnlyWithPermissionAndPassesTheResultOn) {
    photostest::ScopedFakeRunner fake;
    // With this status the remote stops before running anything, and the reason it returns is the
    // fake's "refused " plus the code.
    fake.runner->status = -1743;
    const PhotosAppRemote remote{2, profileWith("n", {"k"}, "d")};
    EXPECT_EQ(remote.perform(), AppleScriptResult::notRun("refused -1743"));
    EXPECT_TRUE(fake.runner->sources.empty());
    // The suffix " ask" records that the remote lets the system prompt the user. The list is
    // compared before the next perform() can add to it.
    EXPECT_EQ(fake.runner->permissionRequests, std::vector<std::string>{"com.apple.Photos ask"});

    fake.runner->status = 0;
    const auto failure = AppleScriptResult::failed({{"NSAppleScriptErrorMessage", "Please select an image"}});
    fake.runner->result = failure;
    EXPECT_EQ(remote.perform(), failure);
    // One entry is expected because the refused attempt never reached run(); the check has to come
    // before the third perform(), which adds another.
    EXPECT_EQ(fake.runner->sources, std::vector<std::string>{remote.generateScript()});
    fake.runner->result = AppleScriptResult::succeeded();
    EXPECT_TRUE(remote.perform().isSuccess());
}

TEST(PhotosScriptsConcurrency, BackgroundRunCallsBackOnTheMainQueue) {
    photostest::ScopedFakeRunner fake;
    platform::ManualMainQueue mainQueue;
    std::optional<AppleScriptResult> received;
    std::thread::id callbackThread;
    // The callback writes to locals of this test by reference, so the queue must be pumped while
    // they are still in scope.
    PhotosAppRemote{0, Profile::make()}.performInBackground([&](AppleScriptResult result) {
        received = result;
        callbackThread = std::this_thread::get_id();
    });
    // The callback waits in the manual queue until this thread pumps it, so nothing can have
    // arrived yet, however fast the background run was. That also makes reading the local here
    // free of a race.
    EXPECT_FALSE(received) << "never in place";
    ASSERT_TRUE(mainQueue.pumpUntil([&] { return received.has_value(); }, std::chrono::seconds(10)));
    EXPECT_TRUE(received->isSuccess());
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(fake.runner->sources.size(), 1u);
}

TEST(PhotosAppRemote, DebuggingLogGetsThePermissionStatusAndTheScript) {
    photostest::ScopedFakeRunner fake;
    testsupport::TempDir dir;
    const auto log = dir / "debug.log";
    KitDebugger::shared().enableLog(log);
    // The fake's default status of 0 lets the run go ahead, so both the status and the script can
    // reach the log.
    const PhotosAppRemote remote{1, profileWith("n", {"k"}, "d")};
    remote.perform();
    // The debugger is shared by the whole process, so logging is switched off before the file is
    // read and before later tests run.
    KitDebugger::shared().disableLog();
    const auto text = testsupport::readFile(log);
    EXPECT_NE(text.find("Asking  for Photos authorization: 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find(remote.generateScript()), std::string::npos) << text;
}
