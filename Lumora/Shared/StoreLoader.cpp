/*
 * Runs the launch stores as a chain that can pause at an alert and go on later. loadAll() moves
 * the loaders to the heap and hands them to loadFrom(), which loops until a store fails or leaves
 * entries out. It then returns, and the alert's callback starts it again at the next index.
 * loadAll() may therefore return long before the stores are loaded: `finished` or `quit` tells the
 * end of the chain, not the return.
 */
#include "Lumora/Shared/StoreLoader.hpp"

#include "Corvane/Kit/Sources/KeywordSupport/KeywordManager.hpp"
#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/LocationSupport/LocationManager.hpp"
#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteManager.hpp"
#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Shared/Question.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserChoices.hpp"

#include <exception>
#include <memory>

namespace {

// Lets the launch go on when a reset fails. Exceptions not derived from std::exception still pass
// through.
template <class Body> void dropErrors(Body body) {
    try {
        body();
    } catch (const std::exception&) {
    }
}

/// Names the entries a store left out, in an alert modal to the application; `then` runs once it is closed.
void tellEntriesLeftOut(const std::vector<std::string>& leftOut, std::function<void()> then) {
    // The break goes before each line but the first, so the list has no blank line at its end.
    std::string lines;
    for (const auto& line : leftOut)
        lines += (lines.empty() ? "" : "\n") + line;
    auto alert = Alert::make();
    alert->messageText = TL("StoreEntriesLeftOutAlertMessageText");
    alert->informativeText = TL("StoreEntriesLeftOutAlertInformativeText", lines);
    alert->addButton(TL("StoreEntriesLeftOutAlertOKButton"));
    alert->safeBeginSheetModal(nullptr, [then = std::move(then)](int) { then(); });
}

// The callbacks copy the shared pointer, the index and both functions, because this call has
// returned by the time an alert is answered. The shared pointer keeps the loaders alive until the
// last callback is gone.
void loadFrom(std::shared_ptr<std::vector<StoreLoader>> loaders, std::size_t index, std::function<void()> quit,
              std::function<void()> finished) {
    // With five stores and a failure at index 1, the call returns while the question is open;
    // Reset then resets store 1 and a new call begins at index 2.
    for (; index < loaders->size(); ++index) {
        const StoreLoader& loader = (*loaders)[index];
        std::vector<std::string> leftOut;
        try {
            leftOut = loader.load();
        } catch (const std::exception& error) {
            const std::string description = error.what();
            KitDebugger::shared().log([&] { return description; });
            askQuestion(loader.messageText, loader.informativeText, loader.quitTitle, loader.resetTitle,
                        [loaders, index, quit, finished](bool quitChosen) {
                            if (quitChosen) {
                                quit();
                                return;
                            }
                            // The reset store is not loaded again and its followUp does not run;
                            // the chain moves straight to the next one.
                            dropErrors((*loaders)[index].reset);
                            loadFrom(loaders, index + 1, quit, finished);
                        });
            return;
        }
        // Reached just when load() returned normally, and run before the alert about left-out
        // entries. The test is needed because some stores have no followUp, and calling an empty
        // std::function throws.
        if (loader.followUp)
            loader.followUp();
        if (!leftOut.empty()) {
            tellEntriesLeftOut(leftOut,
                               [loaders, index, quit, finished] { loadFrom(loaders, index + 1, quit, finished); });
            return;
        }
    }
    // With an empty list of loaders this runs at once, inside loadAll().
    finished();
}

} // namespace

TagSet StoreLoader::builtInTagSet() {
    // The same test as supportsImages(); the two must agree, or the tag set and the default
    // coordinate format would follow different kinds.
    for (const MediaKind kind : LU_SUPPORTED_KINDS())
        if (rawValue(kind) == "image")
            return TagSet::forImages();
    return TagSet::forVideos();
}

// The entries are filled by position: load, followUp, message, informative text, Quit title, Reset
// title, reset. The four texts are all strings, so a swapped pair still compiles. They are looked
// up when this is called, not when an alert is shown. The Photos remote profiles are the one store
// whose load passes on a list of left-out entries; the others return an empty list and report
// trouble by throwing.
std::vector<StoreLoader> StoreLoader::launchLoaders() {
    using Domain = TagSetManager::Domain;
    return {
        {[] {
             // The default set goes in first, so it is already registered during the reload and
             // for the restore() that Reset calls.
             TagSetManager::shared().registerDefault(Domain::application, builtInTagSet());
             TagSetManager::shared().reload(Domain::application);
             return std::vector<std::string>();
         },
         {},
         TL("TagSetLoadingFailedAlertMessageText"),
         TL("TagSetLoadingFailedAlertInformativeText"),
         TL("TagSetLoadingFailedAlertQuitButton"),
         TL("TagSetLoadingFailedAlertResetButton"),
         [] { TagSetManager::shared().restore(Domain::application); }},
        {[] {
             PresetManager::shared().loadFromDefaults();
             return std::vector<std::string>();
         },
         [] {
             auto& manager = PresetManager::shared();
             // Selects the first group; without groups the empty selection is set, and front() is
             // not called on an empty list.
             PresetManager::Selection selection;
             if (!manager.groups().empty())
                 selection.push_back(manager.groups().front());
             manager.setSelectedItems(std::move(selection));
         },
         TL("PresetLoadingFailedAlertMessageText"), TL("PresetLoadingFailedAlertInformativeText"),
         TL("PresetLoadingFailedAlertQuitButton"), TL("PresetLoadingFailedAlertResetButton"),
         [] {
             // Clearing changes just the manager in memory; the save then puts the empty list in
             // the defaults, in place of the data that failed to load.
             PresetManager::shared().setGroups({});
             PresetManager::shared().saveToDefaults();
         }},
        // The keyword store has no alert of its own: it shares the presets' texts.
        {[] {
             KeywordManager::shared().loadFromDefaults();
             return std::vector<std::string>();
         },
         [] {
             auto& manager = KeywordManager::shared();
             manager.setSelectedItem(manager.items().empty() ? nullptr : manager.items().front());
         },
         TL("PresetLoadingFailedAlertMessageText"), TL("PresetLoadingFailedAlertInformativeText"),
         TL("PresetLoadingFailedAlertQuitButton"), TL("PresetLoadingFailedAlertResetButton"),
         [] {
             KeywordManager::shared().setItems({});
             KeywordManager::shared().saveToDefaults();
         }},
        {[] { return PhotosRemoteManager::shared().loadFromDefaults(); },
         [] {
             auto& manager = PhotosRemoteManager::shared();
             // Held in a local so that the emptiness test and front() look at the same list.
             const auto profiles = manager.profiles();
             manager.setSelectedProfiles(profiles.empty() ? PhotosRemoteManager::Profiles{}
                                                          : PhotosRemoteManager::Profiles{profiles.front()});
         },
         TL("RemoteProfileLoadingFailedAlertMessageText"), TL("RemoteProfileLoadingFailedAlertInformativeText"),
         TL("RemoteProfileLoadingFailedAlertQuitButton"), TL("RemoteProfileLoadingFailedAlertResetButton"),
         [] {
             PhotosRemoteManager::shared().setProfiles({});
             PhotosRemoteManager::shared().saveToDefaults();
         }},
        {[] {
             LocationManager::shared().loadFromDefaults();
             return std::vector<std::string>();
         },
         {},
         TL("LocationLoadingFailedAlertMessageText"),
         TL("LocationLoadingFailedAlertInformativeText"),
         TL("LocationLoadingFailedAlertQuitButton"),
         TL("LocationLoadingFailedAlertResetButton"),
         [] {
             LocationManager::shared().setItems({});
             LocationManager::shared().saveToDefaults();
         }},
    };
}

void StoreLoader::loadAll(std::vector<StoreLoader> loaders, std::function<void()> quit,
                          std::function<void()> finished) {
    loadFrom(std::make_shared<std::vector<StoreLoader>>(std::move(loaders)), 0, std::move(quit), std::move(finished));
}
