/*
 * Builds what the task tests share: editors of folders and library items, pictures with particular
 * metadata, and short ways to run a task and read its errors. Tasks go through `performed`, which
 * runs them on the calling thread, so their results can be read as soon as it returns. The picture
 * makers write into the test's temporary folder and let ExifTool shape the file.
 */
#include "TaskFixtures.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"
#include "Corvane/Kit/Sources/Helpers/ImageSourcePhotoItemDescriber.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"

#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace tasktest {

Strings errorTexts(const AbstractTask& task) {
    Strings texts;
    for (const auto& error : task.errors())
        texts.push_back(AbstractTask::localizedDescription(error));
    return texts;
}

// The handler holds `this`, and jobs running side by side append under the lock. The replacement
// is the last member, so it is set up after the list and the mutex and goes before them.
ToolJobRecorder::ToolJobRecorder()
    : replacement_([this](const ETInput& input) {
        std::lock_guard lock(mutex_);
        jobs.push_back(input.arguments);
        return ETOutput{};
    }) {}

std::shared_ptr<TagEditor> folderEditor(const std::filesystem::path& folder, bool recursive,
                                        std::optional<std::vector<std::string>> extensions,
                                        std::optional<std::string> password) {
    TagStorage storage(TagStorageSource(folder, nullptr, std::move(password)));
    storage.setRecurseSubfolders(recursive);
    // Without extensions no filter is set at all; an empty list still sets one.
    if (extensions)
        storage.setFilePathFilter(ETPathFilter::suffix(*extensions));
    return ETTagEditor::make(std::move(storage));
}

SharedFolderLibrary::SharedFolderLibrary(const std::filesystem::path& folder)
    : library(std::make_shared<platform::FolderPhotoLibrary>(folder,
                                                             std::make_shared<const ImageSourcePhotoItemDescriber>()))
    , scoped(library) {
    library->setAuthorizationStatus(platform::PhotoAccessLevel::readWrite,
                                    platform::PhotoAuthorizationStatus::authorized);
}

std::shared_ptr<TagEditor> SharedFolderLibrary::addedEditor(const std::filesystem::path& file) {
    const auto asset = library->addAsset(file, platform::PhotoAsset());
    // The source names the library's own file of the item, not the file passed in.
    const TagStorageSource source(*library->fileURL(asset->localIdentifier), asset, std::nullopt);
    const auto task = performed<ImportTagEditorsTask>(ImportTagEditorsTask::Settings({source}));
    EXPECT_EQ(errorTexts(*task), Strings{});
    const auto editors = task->importedEditors();
    EXPECT_EQ(editors.size(), 1u);
    // The expectations above do not end the function, so after an import without editors callers
    // get null.
    return editors.empty() ? nullptr : editors.front();
}

std::filesystem::path jfifLessAdobeJpeg(const testsupport::TempDir& dir, const std::string& name) {
    const auto file = dir.write(name, testsupport::tinyJpeg());
    // Clearing comes before the segment goes in, so this run of the tool cannot drop or change it.
    testsupport::exiftool({"-q", "-overwrite_original", "-all=", file.string()});
    // Offset 2 lies right behind a JPEG's two-byte start marker. The explicit size of 16 keeps the
    // zero bytes, at which a plain literal would be cut off; the length field 0x000E is 14, the 16
    // bytes less the marker's two.
    std::string bytes = testsupport::readFile(file);
    // An APP14 segment of "Adobe", version 100, no flags, YCbCr.
    bytes.insert(2, std::string("\xFF\xEE\x00\x0E\x41\x64\x6F\x62\x65\x00\x64\x00\x00\x00\x00\x01", 16));
    return dir.write(name, bytes);
}

std::filesystem::path phoneHeic(const testsupport::TempDir& dir) {
    const auto file =
        dir.write("phone.heic", testsupport::readFile(testsupport::sharedFixture("carried/QuickTime.heic")));
    // The assignments follow the copied tags, so that they win over the values of Apple.jpg.
    // "--IFD1:all" leaves out the thumbnail's directory, and "#" gives CompositeImage as its raw
    // number.
    testsupport::exiftool({"-q", "-q", "-overwrite_original", "-tagsFromFile",
                           testsupport::sharedFixture("carried/Apple.jpg").string(), "-all:all", "--IFD1:all",
                           "-ExifIFD:ExifVersion=0231", "-ExifIFD:CompositeImage#=2", "-GPS:GPSAltitude=678.2",
                           "-XMP-tiff:Make=Apple", "-XMP-tiff:Model=iPhone 7", file.string()});
    return file;
}

std::string toolValue(const std::filesystem::path& file, const std::string& tag) {
    std::string text = testsupport::exiftool({"-s3", "-" + tag, file.string()});
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

Strings save(const std::vector<std::shared_ptr<TagEditor>>& editors) {
    return errorTexts(*performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(editors)));
}

bool holds(const Strings& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const auto& text) { return text.find(part) != std::string::npos; });
}

} // namespace tasktest
