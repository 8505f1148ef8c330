/*
 * Checks that the catalogue command is refused until a sheet factory is registered, that it then
 * opens the sheet with the selected movie's title in the search field, and that cancelling queues
 * no edition.
 */
#include "ActionsWorld.hpp"
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Lumora/CatalogueSearch/DownloadInfoWindowController.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <fstream>

namespace {

using actionstest::ActionsWorld;

TEST(WindowActionsCatalogue, TheCatalogueCommandOpensTheSearchSheetForTheSelection) {
    ActionsWorld world;
    std::vector<std::filesystem::path> movies;
    for (const char* name : {"one.mp4", "two.mp4"}) {
        movies.push_back(world.folder() / name);
        std::ofstream(movies.back(), std::ios::binary) << testsupport::tinyMp4();
    }
    // Only the second movie gets this title, and only that one is selected below, so a search
    // seeded from the first would show.
    testsupport::exiftool({"-q", "-overwrite_original", "-QuickTime:Title=Inception", movies[1].string()});
    world.files().appendFiles(editortest::importFiles(movies));
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    EXPECT_FALSE(world.validates("downloadVideoInfo:")) << "no sheet registered";

    std::shared_ptr<DownloadInfoWindowController> made;
    DownloadInfoSheet::registerFactory([&made] {
        made = std::make_shared<DownloadInfoWindowController>();
        return made;
    });
    world.files().setSelection({1});
    ASSERT_TRUE(world.validates("downloadVideoInfo:"));

    // The spy and the scripted answer are in place before the command runs, since the sheet is
    // answered while it is open.
    editortest::TaskSpy<EditionTask> editions;
    std::string seeded;
    testsupport::ModalScript::current().sheet(
        0, [&](QWidget& sheet) { seeded = sheet.findChild<QLineEdit*>("nameSearchField")->text().toStdString(); });
    EXPECT_TRUE(world.window().perform("downloadVideoInfo:"));
    ASSERT_TRUE(made) << "the registered sheet was made";
    ASSERT_TRUE(testsupport::pumpUntil([] { return testsupport::ModalScript::current().remaining() == 0; }));
    testsupport::pumpEvents();
    EXPECT_EQ(seeded, "Inception") << "seeded from the selection";
    EXPECT_TRUE(editions.tasks.empty()) << "cancel writes nothing";
    // The factory holds a reference to the local `made`, so it is taken back before the test
    // returns.
    DownloadInfoSheet::registerFactory(nullptr);
}

} // namespace
