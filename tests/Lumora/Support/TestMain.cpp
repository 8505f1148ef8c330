#include "Lumora/Kestrel/Core/QtMainQueueBackend.hpp"
#include "Lumora/Shared/MainBundle.hpp"
#include "Lumora/Shared/ProgramEnd.hpp"
#include "Lumora/Support/TestSettings.hpp"
#include "Platform/MainQueue.hpp"

#include <gtest/gtest.h>

#include <QApplication>

#include <clocale>
#include <memory>

// Every interface suite runs in one QApplication on the offscreen platform (unless the caller chose another), with
// the main queue on Qt's event loop and the application's bundle in the views, as the program starts.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    // Qt took the locale from the environment; C-library number conversions keep the point of "2.50".
    std::setlocale(LC_NUMERIC, "C");
    platform::MainQueue::installBackend(std::make_shared<QtMainQueueBackend>(&application));
    installMainBundleInViews();
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::TestSettings);
    return ProgramEnd::finish(RUN_ALL_TESTS());
}
