#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Lumora/CatalogueSearch/DownloadInfoEdition.hpp"
#include "Lumora/CatalogueSearch/DownloadInfoWindow.hpp"
#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/Shared/DownloadInfoSheet.hpp"
#include "Lumora/Shared/StoreSearchTarget.hpp"
#include "Platform/Larder/MetadataSearch.hpp"
#include "Platform/OperationQueue.hpp"

#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GuardedItemSelectionModel;
class StoreMediaSearchTableModel;

/// The sheet in which the user searches an online movie or TV-show catalogue for the selected files, chooses a
/// result and one of its artworks, and applies (1) or cancels (0). Two pages share one container: the search form
/// with the result list and the chosen result's values, each under the QuickTime tag it fills; then the chosen
/// result's artworks. Every network and keychain wait runs on the sheet's own queue, one at a time, between two
/// hops to the main thread that set and clear the busy state; a failure shows in the result list's placeholder,
/// never in an alert. A catalogue the user has not turned on is offered the access sheet. Its actions ("startSearch:"
/// … "applyWithArtwork:", "showCatalogueAccess:") act only under their rules, which its controls follow. Made anew
/// for every opening; main thread only.
class DownloadInfoWindowController : public DownloadInfoSheet {
public:
    DownloadInfoWindowController();
    ~DownloadInfoWindowController() override;

    /// Makes this sheet the one the editor window opens for its catalogue command.
    static void registerAsDownloadInfoSheet();

    /// The widgets, made with the window.
    const DownloadInfoWindow& outlets() const { return outlets_; }

    const std::string& initialSearchTitle() const { return initialSearchTitle_; }
    /// True exactly while a search, the load of a result, an artwork download or a keychain call runs.
    bool isSearchingMetadata() const { return isSearchingMetadata_; }
    const std::optional<platform::MetadataSearch>& lastSearch() const { return lastSearch_; }
    const platform::MetadataResults& searchResults() const { return searchResults_; }
    /// The result chosen in the list; after a load, the full result the load gave.
    const std::shared_ptr<const platform::MetadataResult>& selectedResult() const { return selectedResult_; }
    /// The values of the result chosen in the list; none exactly when none is chosen.
    const std::optional<std::vector<DownloadInfoValue>>& infoValues() const { return infoValues_; }
    /// The chosen artwork as base64 text of a JPEG; none since the last search until one is downloaded.
    const std::optional<std::string>& artworkB64() const { return artworkB64_; }
    StoreSearchTarget searchTarget() const { return searchTarget_; }
    /// Why the last search, load or keychain call gave nothing; shown in the placeholder.
    const std::optional<platform::MetadataSearchError>& failure() const { return failure_; }
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }
    const std::shared_ptr<Responder>& responder() const { return responder_; }
    /// The queue of the network and keychain waits.
    platform::OperationQueue& searchOperationQueue() { return searchOperationQueue_; }

    /// Whether the artwork page shows.
    bool isShowingArtworks() const;
    bool canStartSearch() const;
    bool canApplyWithArtwork() const;
    bool validateUserInterfaceItem(ValidatedItem& item) const;

    // The actions; each acts only under its rule.
    void startSearch();
    void editForm();
    void switchContent();
    void changeService();
    void changeLanguage();
    void goBack();
    void cancelSheet();
    void continueEdition();
    void applySheet();
    void applyWithNoArtwork();
    void applyWithArtwork();
    /// Opens the access sheet of the target's catalogue.
    void showCatalogueAccess();

    /// Seeds the name from the editors' QuickTime Name, Title or DisplayName.
    void setupInitialSearchTitle(const TagEditorList& editors) override;
    /// Queues the writing of the chosen values (and artwork) into the editors; nothing when no result is chosen.
    void performEdition(const TagEditorList& editors) override;

    /// Shows the state: the touch bar, the indicator, the heading, the controls, the placeholder.
    void reloadComponents();
    /// The row's height: 28 in the result list; in the value table the tallest of 28 and its cells laid out at
    /// their column's width.
    int heightOfRow(const QTableView& table, int row) const;
    /// Sizes every row of both tables again.
    void noteHeightOfAllRowsChanged();

protected:
    QWidget* makeWindow() override;
    void windowDidLoad() override;

private:
    template <class Result> using Finish = std::function<void(DownloadInfoWindowController&, Result)>;

    std::shared_ptr<DownloadInfoWindowController> self();
    void setupComponents();
    void setupServicePopUpButton();
    void setupLanguagePopUpButton();
    void setupTouchBar();
    void connectActions();
    /// The language chosen in the menu, else the service's default.
    std::string selectedLanguage() const;
    std::optional<platform::MetadataSearch> makeSearch() const;
    /// Cancels the operations that have not started, then queues `work` between the hops that set and clear the
    /// busy state; `finish` takes its result on the main thread, busy cleared.
    template <class Result> void enqueue(std::function<Result()> work, Finish<Result> finish);
    void didSearch(platform::MetadataSearch search, platform::MetadataOutcome<platform::MetadataResults> outcome);
    void didLoad(platform::MetadataOutcome<std::shared_ptr<const platform::MetadataResult>> outcome);
    void didDownload(std::optional<std::string> artwork);
    void presentCatalogueAccess(bool hasStoredCredential);
    void applyCatalogueAccess(const std::string& identifier, bool enabled, std::string credential);
    void reloadSearchResults();
    void reloadSelectedResult();
    void reloadInfoValues();
    void reloadArtworks();
    void reloadPlaceholder();
    void endSheetWithApply();
    /// Sends an action through the registry to this sheet's responder.
    void send(const Selector& selector, QObject* sender);

    DownloadInfoWindow outlets_;
    StoreMediaSearchTableModel* titleModel_ = nullptr;
    StoreMediaSearchTableModel* infoModel_ = nullptr;
    StoreMediaSearchTableModel* artworkModel_ = nullptr;
    GuardedItemSelectionModel* titleSelection_ = nullptr;
    GuardedItemSelectionModel* artworkSelection_ = nullptr;
    /// Ends a live resize 250 ms after the last resize.
    QTimer liveResizeTimer_;

    DynamicTouchBar dynamicTouchBar_;
    std::shared_ptr<Responder> responder_;
    std::string initialSearchTitle_;
    bool isSearchingMetadata_ = false;
    std::optional<platform::MetadataSearch> lastSearch_;
    platform::MetadataResults searchResults_;
    std::shared_ptr<const platform::MetadataResult> selectedResult_;
    std::optional<std::vector<DownloadInfoValue>> infoValues_;
    std::optional<std::string> artworkB64_;
    StoreSearchTarget searchTarget_ = StoreSearchTarget::movieAppleTV;
    std::optional<platform::MetadataSearchError> failure_;
    /// Last, so that it goes first: nothing it runs is left holding a part of the controller.
    platform::OperationQueue searchOperationQueue_{1, "DownloadInfoWindowController"};
};
