/*
 * Fetches one tag from many files in a single tool job and hands the completion a map from file
 * path to text. The first tests go through RecordedFetch, which swaps the tool for a recorder with
 * prepared output, so the arguments and the reading of the JSON can be checked exactly; the last
 * two run the real exiftool. In both cases perform is followed by draining the manual main queue,
 * and results are looked at only after that.
 */
#include "Corvane/Kit/Sources/TaskSupport/FetchTagValuesTask.hpp"

#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"
#include "Platform/ManualMainQueue.hpp"

#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using FetchedValues = FetchTagValuesTask::Values;
using Strings = std::vector<std::string>;

namespace {

using storagetest::source;

/// Runs the task with a recorder standing in for the tool; gives what the completion received, if it was called.
struct RecordedFetch {
    std::vector<Strings> jobs;
    // Stays unset when the completion is not called, which keeps that case apart from a call with
    // an empty map.
    std::optional<FetchedValues> values;
    Strings errors;

    RecordedFetch(FetchTagValuesTask::Settings settings, std::string toolOutput, bool withCompletion = true) {
        platform::ManualMainQueue mainQueue;
        // The replacement is in force as long as this object lives, so it is made before the task
        // and outlasts the drain. Whatever the job asks for, it gets the same prepared output.
        ToolJobRunner::Replacement recorder([&](const ETInput& input) {
            jobs.push_back(input.arguments);
            ETOutput output;
            output.binaryData = toolOutput;
            return output;
        });
        // The lambda writes into the object under construction; the queue is drained before the
        // constructor ends. Leaving the completion out lets a test reach the error for a missing
        // one.
        if (withCompletion)
            settings.completion = [this](const FetchedValues& received) { values = received; };
        auto task = std::make_shared<FetchTagValuesTask>(std::move(settings));
        task->perform();
        mainQueue.drain();
        for (const auto& error : task->errors())
            errors.push_back(AbstractTask::localizedDescription(error));
    }
};

} // namespace

TEST(FetchTagValuesTask, OneJobForAllSourcesAndValuesByFile) {
    FetchTagValuesTask::Settings settings({source("/photos/a.jpg"), source("/photos/b.jpg", "secret")});
    settings.tagName = TagName{"EXIF", "ImageWidth"};
    // The rows differ on purpose: a text keeps its zero in "1.10", a number and a boolean become
    // text, the extra Warning key is ignored, and rows without the tag or without a SourceFile are
    // dropped.
    const RecordedFetch fetch(
        std::move(settings),
        R"([{"SourceFile":"/photos/a.jpg","ImageWidth":"1.10"},)"
        R"({"SourceFile":"/photos/b.jpg","Warning":"odd","ImageWidth":640},{"SourceFile":"/photos/c.jpg"},)"
        R"({"SourceFile":"/photos/d.jpg","ImageWidth":true},{"ImageWidth":"orphan"}])");
    ASSERT_EQ(fetch.jobs.size(), 1u);
    // The shared options and the tag come once, then a block of options before each file. The
    // password stands only in the block of b.jpg, the source that has one.
    EXPECT_EQ(fetch.jobs.front(),
              (Strings{"-m",  "-j", "-EXIF:ImageWidth", "-q",     "-charset",     "UTF8", "-sep", ",",
                       "-ee", "-b", "/photos/a.jpg",    "-q",     "-charset",     "UTF8", "-sep", ",",
                       "-ee", "-b", "-password",        "secret", "/photos/b.jpg"}));
    EXPECT_TRUE(fetch.errors.empty());
    // d.jpg was not among the sources and is still in the map: the keys are the paths the tool
    // reports, not the ones asked for.
    EXPECT_EQ(fetch.values,
              (FetchedValues{{"/photos/a.jpg", "1.10"}, {"/photos/b.jpg", "640"}, {"/photos/d.jpg", "true"}}));
}

TEST(FetchTagValuesTask, MissingInputsFailBeforeAnyJob) {
    const RecordedFetch noSources(FetchTagValuesTask::Settings({}), "[]", false);
    EXPECT_EQ(noSources.errors, Strings{"Sources are missing"});
    EXPECT_TRUE(noSources.jobs.empty());

    // With a source present, the missing completion is the next thing reported. The tag name is
    // left unset and raises no error.
    const RecordedFetch noCompletion(FetchTagValuesTask::Settings({source("/a.jpg")}), "[]", false);
    EXPECT_EQ(noCompletion.errors, Strings{"Completion is missing"});
    EXPECT_TRUE(noCompletion.jobs.empty());

    FetchTagValuesTask::Settings unsafe({source("/a.jpg")});
    // Characters such as $ and braces are not allowed in a tag name, so it is refused before any
    // argument list reaches the tool.
    unsafe.tagName = TagName{"IPTC", "${system('id')}"};
    const RecordedFetch injected(std::move(unsafe), "[]");
    EXPECT_EQ(injected.errors, Strings{"Tag name is invalid"});
    EXPECT_TRUE(injected.jobs.empty());
    EXPECT_FALSE(injected.values);
}

TEST(FetchTagValuesTask, OutputOfAnotherShapeCallsNoCompletion) {
    // In turn: an object where a list belongs, a nested object as a value, a row that is a list, a
    // null value, and two documents in one output. One bad row is enough to reject the whole
    // output.
    for (const std::string output : {R"({"SourceFile":"/a.jpg"})", R"([{"SourceFile":"/a.jpg","X":{"Y":1}}])",
                                     R"([["/a.jpg"]])", R"([{"SourceFile":"/a.jpg","X":null}])", "[] []"}) {
        const RecordedFetch fetch(FetchTagValuesTask::Settings({source("/a.jpg")}), output);
        EXPECT_EQ(fetch.errors, Strings{"Output is invalid"}) << output;
        EXPECT_FALSE(fetch.values) << output;
    }
    // Cut off in the middle, this is not JSON at all. Only the number of errors is checked, not
    // the wording.
    const RecordedFetch garbage(FetchTagValuesTask::Settings({source("/a.jpg")}), "[{\"SourceFile\":");
    EXPECT_EQ(garbage.errors.size(), 1u);
    EXPECT_FALSE(garbage.values);

    // Empty output counts as no rows and not as broken JSON, so the completion is called with an
    // empty map.
    const RecordedFetch silent(FetchTagValuesTask::Settings({source("/a.jpg")}), "");
    EXPECT_TRUE(silent.errors.empty());
    EXPECT_EQ(silent.values, FetchedValues{});
}

TEST(FetchTagValuesTask, RealToolGivesNumbersAsTextAndReportsTheUnreadableFile) {
    platform::ManualMainQueue mainQueue;
    testsupport::TempDir dir;
    const auto first = dir.write("first.jpg", testsupport::tinyJpeg());
    const auto second = dir.write("second.jpg", testsupport::tinyJpeg());
    const auto text = dir.write("notes.jpg", "just some text\n");
    const auto missing = dir / "missing.jpg";

    // The unreadable sources stand between the two good ones, so the value of the second shows
    // that the job went on past them.
    FetchTagValuesTask::Settings settings({source(first), source(text), source(missing), source(second)});
    settings.tagName = TagName{"File", "ImageWidth"};
    std::optional<FetchedValues> received;
    settings.completion = [&](const FetchedValues& values) { received = values; };
    auto task = std::make_shared<FetchTagValuesTask>(std::move(settings));
    task->perform();
    mainQueue.drain();

    EXPECT_EQ(received, (FetchedValues{{first, "1"}, {second, "1"}})); // the text file has no width: left out
    // Only the path that does not exist is an error, and it does not hold back the values of the
    // other files.
    ASSERT_EQ(task->errors().size(), 1u);
    EXPECT_NE(AbstractTask::localizedDescription(task->errors().front()).find("missing.jpg"), std::string::npos);

    // No tag is set here, and the values are then the file names. The result replaces the one
    // above, so a completion that was not called would leave the old widths and fail the
    // comparison.
    FetchTagValuesTask::Settings names({source(first)});
    names.completion = [&](const FetchedValues& values) { received = values; };
    auto byName = std::make_shared<FetchTagValuesTask>(std::move(names));
    byName->perform();
    mainQueue.drain();
    EXPECT_EQ(received, (FetchedValues{{first, "first.jpg"}}));
    EXPECT_TRUE(byName->errors().empty());
}

/// The argument makers ask for "-sep ,", so the tool prints a list tag as one text.
TEST(FetchTagValuesTask, RealToolGivesAListTagAsOneText) {
    platform::ManualMainQueue mainQueue;
    testsupport::TempDir dir;
    const auto tagged = dir.write("tagged.jpg", testsupport::tinyJpeg());
    const auto single = dir.write("single.jpg", testsupport::tinyJpeg());
    // Repeating the argument adds one item to the list each time. The item 42 looks like a number,
    // yet has to come back as part of the joined text.
    testsupport::exiftool(
        {"-q", "-overwrite_original", "-XMP:Subject=Alps", "-XMP:Subject=42", "-XMP:Subject=snow", tagged.string()});
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP:Subject=one", single.string()});

    FetchTagValuesTask::Settings settings({source(tagged), source(single)});
    settings.tagName = TagName{"XMP", "Subject"};
    std::optional<FetchedValues> received;
    settings.completion = [&](const FetchedValues& values) { received = values; };
    auto task = std::make_shared<FetchTagValuesTask>(std::move(settings));
    task->perform();
    mainQueue.drain();

    EXPECT_EQ(received, (FetchedValues{{tagged, "Alps,42,snow"}, {single, "one"}}));
    EXPECT_TRUE(task->errors().empty());
}
