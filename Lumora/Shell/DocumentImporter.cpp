/*
 * Sorts a batch of documents by file extension into presets, tag sets and others, and handles the
 * three kinds in that order. Each step takes the rest of the work as a continuation, so openURLs
 * can return while an alert is still open. A refused question or an unreadable file does not break
 * the chain: it goes on to `finished`, on which AppController relies to start its next queued
 * request. Presets and tag sets go into shared stores, and the others are handed back to the
 * caller.
 */
#include "Lumora/Shell/DocumentImporter.hpp"

#include "Corvane/Kit/Sources/PresetSupport/PresetFile.hpp"
#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetFile.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/PresetsKeywords/PresetImportFailure.hpp"
#include "Lumora/PresetsKeywords/SavePresets.hpp"
#include "Lumora/Shared/Question.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Platform/ASCIIText.hpp"

#include <algorithm>
#include <map>
#include <memory>

namespace {

using Paths = std::vector<std::filesystem::path>;

// Works through the files from `index` on and stops at one that fails, leaving it to the failure's
// alert to resume with the file after it. With three files of which the second is unreadable, the
// first is inserted, the alert shows, a new call with index 2 inserts the third, and `next` runs
// once. The continuations share the list, so it lives as long as one of them can still come back
// to it.
void importPresetsFrom(std::shared_ptr<const Paths> urls, std::size_t index, std::function<void()> next,
                       const std::function<void(const PresetImportFailure&, std::function<void()>)>& failure) {
    for (; index < urls->size(); ++index) {
        PresetFile file;
        try {
            file = PresetFile::from((*urls)[index]);
        } catch (const std::exception& error) {
            failure(PresetImportFailure::of((*urls)[index], error),
                    [urls, index, next, failure] { importPresetsFrom(urls, index + 1, next, failure); });
            return;
        }
        // A file that reads well but holds no groups is reported too, so the user learns that it
        // added nothing.
        if (file.groups.empty()) {
            failure(PresetImportFailure::ofEmptyFile((*urls)[index]),
                    [urls, index, next, failure] { importPresetsFrom(urls, index + 1, next, failure); });
            return;
        }
        auto& manager = PresetManager::shared();
        // The current number of groups as position appends the new ones: with 4 groups in the
        // store they start at index 4. Saving follows each file, so it does not wait for the
        // alerts of later files.
        manager.insertGroups(file.groups, manager.groups().size());
        savePresets();
    }
    next();
}

const std::map<std::string, DocumentImporter::Kind>& documentKinds() {
    using Kind = DocumentImporter::Kind;
    // The keys are in lower case, as kind() looks them up. documentExtensions reads the same map,
    // so an extension added here also reaches the document route.
    static const std::map<std::string, Kind> kinds{{"lupreset", Kind::presets},
                                                   {"lupresets", Kind::presets},
                                                   {"lutagset", Kind::tagSet},
                                                   {"lutagsset", Kind::tagSet}};
    return kinds;
}

} // namespace

DocumentImporter::Kind DocumentImporter::kind(const std::filesystem::path& url) {
    // Lowercasing makes "Portrait.LUPRESET" match the key "lupreset". An unknown or absent
    // extension gives Kind::other, which sends the file on to the caller.
    const std::string extension = platform::ASCIIText::lowercased(MediaType::pathExtension(url));
    const auto found = documentKinds().find(extension);
    return found == documentKinds().end() ? Kind::other : found->second;
}

const std::vector<std::string>& DocumentImporter::documentExtensions() {
    static const std::vector<std::string> extensions = [] {
        std::vector<std::string> made;
        for (const auto& [extension, kind] : documentKinds())
            made.push_back(extension);
        return made;
    }();
    return extensions;
}

void DocumentImporter::openURLs(const std::vector<std::filesystem::path>& urls, OpenOthers openOthers,
                                std::function<void()> finished) {
    Paths presets, tagSets, others;
    for (const auto& url : urls)
        switch (kind(url)) {
        case Kind::presets:
            presets.push_back(url);
            break;
        case Kind::tagSet:
            tagSets.push_back(url);
            break;
        case Kind::other:
            others.push_back(url);
            break;
        }
    // The sorted lists travel inside the continuation, because this method may have returned, and
    // its local variables be gone, by the time the user answers.
    importPresetFiles(std::move(presets), [tagSets = std::move(tagSets), others = std::move(others),
                                           openOthers = std::move(openOthers), finished = std::move(finished)] {
        importTagSetFiles(tagSets, [others, openOthers, finished] {
            if (!others.empty())
                openOthers(others);
            finished();
        });
    });
}

void DocumentImporter::importPresetFiles(std::vector<std::filesystem::path> urls, std::function<void()> next) {
    if (urls.empty()) {
        next();
        return;
    }
    askQuestion(TL("ImportingPresetFilesAlertMessageText"), TL("ImportingPresetFilesAlertInformativeText"),
                TL("ImportingPresetFilesAlertContinueButton"), TL("ImportingPresetFilesAlertCancelButton"),
                [urls = std::make_shared<const Paths>(std::move(urls)), next](bool confirmed) {
                    // Declining skips the presets alone, and the tag sets and other documents of
                    // the request are still handled. Without this call to next the request would
                    // not finish, and AppController would hold back every later one.
                    if (!confirmed) {
                        next();
                        return;
                    }
                    importPresetsFrom(urls, 0, next,
                                      [](const PresetImportFailure& failure, std::function<void()> then) {
                                          showImportFailure(failure.messageText, failure.informativeText,
                                                            TL("PresetManagerImportDidFailOKButton"), std::move(then));
                                      });
                });
}

void DocumentImporter::importTagSetFiles(std::vector<std::filesystem::path> urls, std::function<void()> next) {
    if (urls.empty()) {
        next();
        return;
    }
    // The application's domain holds one tag set: the first document replaces it.
    askQuestion(TL("ImportingTagsetFilesAlertMessageText"), TL("ImportingTagsetFilesAlertInformativeText"),
                TL("ImportingTagsetFilesAlertContinueButton"), TL("ImportingTagsetFilesAlertCancelButton"),
                [url = urls.front(), next](bool confirmed) {
                    if (!confirmed) {
                        next();
                        return;
                    }
                    // Read before the store's edit, so that a failure leaves the set untouched and its alert
                    // waits outside the store's lock.
                    TagSet imported;
                    try {
                        imported = TagSetFile::from(url).tagSet;
                    } catch (const std::exception& error) {
                        showImportFailure(TL("TagSetImportDidFailMessageText"),
                                          TL("TagSetImportDidFailInformativeText", error.what()),
                                          TL("TagSetImportDidFailOKButton"), next);
                        return;
                    }
                    auto& manager = TagSetManager::shared();
                    // The edit disregards the set it is given and returns the imported one, so
                    // nothing of the old set is merged in.
                    manager.edit(TagSetManager::Domain::application, [&](const TagSet&) { return imported; });
                    try {
                        manager.save(TagSetManager::Domain::application);
                    } catch (const std::exception&) {
                    }
                    next();
                });
}

void DocumentImporter::showImportFailure(const std::string& messageText, const std::string& informativeText,
                                         const std::string& buttonTitle, std::function<void()> next) {
    auto alert = Alert::make();
    alert->alertStyle = Alert::Style::critical;
    alert->messageText = messageText;
    alert->informativeText = informativeText;
    alert->addButton(buttonTitle);
    // There is one button, so its number is of no interest. `next` runs from the alert's callback
    // and not right after beginModal, so the next alert waits until this one is answered.
    alert->beginModal([next = std::move(next)](int) { next(); });
}
