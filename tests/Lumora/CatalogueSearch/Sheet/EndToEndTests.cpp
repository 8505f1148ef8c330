/*
 * Takes one movie from a store search to a saved MP4 and reads the file back with exiftool. A
 * loopback HTTP server plays the store and serves both the JSON and the artwork; the sheet
 * searches it, shows the thumbnail, fetches the full picture and ends with code 1. A save task
 * then writes the edited tags to disk. The server and the stored search target have to be in place
 * before the sheet opens, and the tasks have to go idle before the editors or the file are looked
 * at.
 */
#include "SheetWorld.hpp"

#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "FileFixtures.hpp"
#include "LoopbackServices.hpp"
#include "Lumora/CatalogueSearch/ArtworkCollectionViewItem.hpp"
#include "Lumora/CatalogueSearch/CatalogueAccess.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

using cataloguetest::SheetWorld;
using Server = testsupport::LoopbackHttpServer;

// Encodes a plain two-colour image in memory. The painter is ended before the save, so that
// nothing is still drawing on the image while it is encoded.
std::string picture(int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 60, 110));
    QPainter painter(&image);
    painter.fillRect(QRect(width / 4, height / 4, width / 2, height / 2), QColor(230, 180, 40));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// The store's answer to a movie search and to the look-up of its result, with artwork on the same server.
std::string storeMovie(const std::string& base) {
    // The server's base URL is spliced between two raw strings, so the artwork link leads back to
    // the loopback server, whose address is known only at run time.
    return R"json({"resultCount":1,"results":[{"wrapperType":"track","kind":"feature-movie","trackId":400763833,
      "artistName":"Christopher Nolan","trackName":"Inception",
      "trackViewUrl":"https://itunes.example/movie/inception/id400763833",
      "artworkUrl100":")json" +
           base + R"json(/art/100x100bb.jpg","releaseDate":"2010-07-16T07:00:00Z",
      "trackExplicitness":"notExplicit","primaryGenreName":"Action & Adventure","contentAdvisoryRating":"PG-13",
      "shortDescription":"A thief who steals corporate secrets through dream-sharing technology.",
      "longDescription":"Dom Cobb is a skilled thief, the absolute best in the dangerous art of extraction: stealing valuable secrets from deep within the subconscious during the dream state."}]})json";
}

TEST(CatalogueSheetEndToEnd, AStoreSearchIsWrittenIntoTheMovieAndSaved) {
    testsupport::TempDir folder;
    const auto path = folder.write("movie.mp4", testsupport::tinyMp4());
    const auto files = editortest::importFiles({path});
    ASSERT_EQ(files.size(), 1u);
    const TagEditorList editors{files[0]->editor()};

    Server server;
    // Search and look-up share one answer. The two pictures differ in size and format, 100 by 150
    // PNG against 400 by 600 JPEG, so the saved cover shows which of them was used. Other paths
    // get a 404.
    server.setHandler([&server](const Server::Request& request) {
        if (request.path == "/search" || request.path == "/lookup")
            return Server::Response::json(storeMovie(server.baseURL()));
        Server::Response image;
        if (request.path == "/art/100x100bb.jpg")
            image.body = picture(100, 150, "PNG");
        else if (request.path == "/art/1000x1000bb.jpg")
            image.body = picture(400, 600, "JPEG");
        else
            image.status = 404;
        return image;
    });
    const cataloguetest::LoopbackServices services(server);
    CatalogueAccess::standard()->setEnabled("iTunes", true);
    // The sheet reads its starting target when it opens, so this has to be written first.
    UserDefaultsKeys::lastVideoSearchTarget().write(StoreSearchTarget::movieiTunes);

    SheetWorld world(SheetWorld::Catalogues::installed);
    auto& sheet = world.openFor(editors);
    const auto& outlets = sheet.outlets();
    EXPECT_EQ(sheet.searchTarget(), StoreSearchTarget::movieiTunes);
    EXPECT_EQ(outlets.nameSearchField->text().toStdString(), "") << "the new movie has no name yet";
    world.search("Inception");
    // A failed search leaves its reason in the placeholder, which makes it the useful text to
    // print here.
    ASSERT_EQ(sheet.searchResults().size(), 1u) << outlets.placeholderTextField->text().toStdString();
    testsupport::Screenshot::write(*sheet.window(), "catalogue-search");

    world.continueToArtworks();
    ASSERT_TRUE(sheet.isShowingArtworks());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !outlets.artworkItem->displayedImage(0).isNull(); }));
    testsupport::Screenshot::write(*sheet.window(), "catalogue-artworks");
    SheetWorld::click(outlets.withArtworkButton);
    ASSERT_EQ(world.waitForEnd(), 1);
    ASSERT_TRUE(sheet.artworkB64());
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_TRUE(editors[0]->isEdited());

    // Saving goes through the shared task manager, so the error list means something only after
    // the wait below.
    const auto save = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(editors));
    TaskManager::shared().addTask(save);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(save->errors().size(), 0u) << save->errorListDescription();

    // With -j exiftool prints an array with one object per file, and -G1 puts a group before each
    // tag name.
    const auto read = nlohmann::json::parse(testsupport::exiftool({"-j", "-G1", path.string()}));
    ASSERT_TRUE(read.is_array() && read.size() == 1);
    // Finds a tag in whatever group holds it by comparing the end of the key with a colon and the
    // name. For "Name", the key "System:FileName" ends in "eName" and is passed over. The size
    // test comes first because the unsigned subtraction would wrap on a shorter key.
    const auto tag = [&](const std::string& name) -> std::string {
        for (const auto& [key, value] : read[0].items())
            if (key.size() > name.size() &&
                key.compare(key.size() - name.size() - 1, std::string::npos, ":" + name) == 0)
                return value.is_string() ? value.get<std::string>() : value.dump();
        return "(absent)";
    };
    EXPECT_EQ(tag("Name"), "Inception");
    EXPECT_EQ(tag("Genre"), "Action & Adventure");
    // The first 19 characters are the date and time, so a time zone after them does not matter.
    EXPECT_EQ(tag("ReleaseDate").substr(0, 19), "2010:07:16 07:00:00");
    EXPECT_EQ(tag("MediaType"), "Movie");
    EXPECT_NE(tag("CoverArt").find("Binary data"), std::string::npos) << tag("CoverArt");
    // The JSON holds just a note in place of binary values; -b gives the picture's own bytes.
    const auto cover = testsupport::exiftool({"-b", "-QuickTime:CoverArt", path.string()});
    EXPECT_EQ(cover.compare(0, 3, "\xFF\xD8\xFF"), 0) << "the cover art is a JPEG";
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(cover)).size(), QSize(400, 600));
}

} // namespace
