#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/Gate.hpp"
#include "Support/TempDir.hpp"
#include "Support/ToolEditors.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

// Of the child process: the reload it leaves behind, held in a conversion until the tests have all run.
std::atomic<bool> reloadEnded{false};
std::atomic<int> conversions{0};
Gate testsEnded;

class OpenAtProgramEnd : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest&) override { testsEnded.open(); }
};

// Registered last, so it runs first once main has returned, before any static object goes.
void failUnlessTheReloadEnded() {
    if (reloadEnded)
        return;
    std::fprintf(stderr, "The reload still ran when main returned (%d rows converted).\n", conversions.load());
    std::fflush(nullptr);
    std::_Exit(3);
}

// Editors of JPEG files made with the tool.
SharedTagEditorList editorsOfNewFiles(const testsupport::TempDir& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        const auto& file = files.emplace_back(folder.path() / name);
        std::ofstream(file, std::ios::binary) << testsupport::tinyJpeg();
        testsupport::exiftool(
            {"-q", "-overwrite_original", std::string("-EXIF:Artist=") + name, "-XMP:Title=Quitting", file.string()});
    }
    return testsupport::readEditors(files);
}

// Run in a process of its own by the next test: it returns while a reload of a table that no one holds any more
// is held in the middle of converting its rows; the program must end it before main returns.
TEST(QuittingDuringAReload, DISABLED_ReturnsWhileAReloadRuns) {
    auto& tagSets = TagSetManager::shared();
    tagSets.registerDefault(TagSetManager::Domain::application, TagSet::forImages());
    tagSets.restore(TagSetManager::Domain::application);
    const testsupport::TempDir folder;
    auto request = TagValueTableRequest(TagSetManager::Domain::application);
    request.editors = editorsOfNewFiles(folder);
    ASSERT_EQ(request.editors.size(), 3u);
    auto table = TagValueTable::make(request);
    static const auto* const subscription =
        new platform::NotificationCenter::Subscription(platform::NotificationCenter::defaultCenter().subscribe(
            TagValueTable::didReloadNotification(), table.get(),
            [](const platform::Notification&) { reloadEnded = true; }));
    ASSERT_TRUE(subscription);
    ::testing::UnitTest::GetInstance()->listeners().Append(new OpenAtProgramEnd);
    std::atexit(failUnlessTheReloadEnded);
    request.convert =
        std::make_shared<Identified<TagValueTableRequest::Conversion>>([](const TagValueTableRowValue& row) {
            testsEnded.pass();
            ++conversions;
            return std::any(row.string);
        });
    table->reload(request);
    ASSERT_TRUE(testsupport::pumpUntil([] { return testsEnded.waiting() > 0; }, std::chrono::seconds(60)));
    EXPECT_TRUE(table->isReloading());
    EXPECT_FALSE(reloadEnded);
}

TEST(QuittingDuringAReload, TheProgramEndsTheReloadBeforeMainReturns) {
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments(
        {"--gtest_also_run_disabled_tests", "--gtest_filter=QuittingDuringAReload.DISABLED_ReturnsWhileAReloadRuns"});
    child.start();
    ASSERT_TRUE(
        testsupport::pumpUntil([&] { return child.state() == QProcess::NotRunning; }, std::chrono::seconds(120)));
    const std::string output = child.readAllStandardOutput().toStdString();
    const std::string errors = child.readAllStandardError().toStdString();
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << errors;
    EXPECT_EQ(child.exitCode(), 0) << errors;
    for (const auto* fault : {"threw", "ERROR", "still running"})
        EXPECT_EQ(errors.find(fault), std::string::npos) << errors;
}

} // namespace
