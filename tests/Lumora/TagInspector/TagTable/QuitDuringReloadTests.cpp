#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Support/Gate.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

// Of the child process: the reload it leaves behind, held up until the tests have all run.
std::atomic<bool> reloadEnded{false};
Gate testsEnded;

class OpenAtProgramEnd : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest&) override { testsEnded.open(); }
};

// Registered last, so it runs first once main has returned, before any static object goes.
void failUnlessTheReloadEnded() {
    if (reloadEnded)
        return;
    std::fputs("The reload still ran when main returned.\n", stderr);
    std::fflush(nullptr);
    std::_Exit(3);
}

// Run in a process of its own by the next test: it returns while a reload of a table that no one holds any more
// still runs; the program must end it before main returns.
TEST(QuittingDuringAReload, DISABLED_ReturnsWhileAReloadRuns) {
    auto& tagSets = TagSetManager::shared();
    tagSets.registerDefault(TagSetManager::Domain::application, TagSet::forImages());
    tagSets.restore(TagSetManager::Domain::application);
    auto table = TagValueTable::make(TagValueTableRequest(TagSetManager::Domain::application));
    static const auto* const subscription =
        new platform::NotificationCenter::Subscription(platform::NotificationCenter::defaultCenter().subscribe(
            TagValueTable::didReloadNotification(), table.get(),
            [](const platform::Notification&) { reloadEnded = true; }));
    ASSERT_TRUE(subscription);
    ::testing::UnitTest::GetInstance()->listeners().Append(new OpenAtProgramEnd);
    std::atexit(failUnlessTheReloadEnded);
    auto request = table->latestRequest();
    request.convert =
        std::make_shared<Identified<TagValueTableRequest::Conversion>>([](const TagValueTableRowValue&) -> std::any {
            testsEnded.pass();
            return {};
        });
    table->reload(request);
}

TEST(QuittingDuringAReload, TheProgramEndsTheReloadBeforeMainReturns) {
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments(
        {"--gtest_also_run_disabled_tests", "--gtest_filter=QuittingDuringAReload.DISABLED_ReturnsWhileAReloadRuns"});
    child.start();
    ASSERT_TRUE(
        testsupport::pumpUntil([&] { return child.state() == QProcess::NotRunning; }, std::chrono::seconds(120)));
    const std::string errors = child.readAllStandardError().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << errors;
    EXPECT_EQ(child.exitCode(), 0) << errors;
    EXPECT_EQ(errors.find("threw"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors;
}

} // namespace
