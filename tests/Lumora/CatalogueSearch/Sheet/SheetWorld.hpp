#pragma once

#include "ScriptedCatalogue.hpp"

#include "Lumora/CatalogueSearch/CatalogueServices.hpp"
#include "Lumora/CatalogueSearch/DownloadInfoWindowController.hpp"
#include "Lumora/Support/SheetHost.hpp"
#include "Platform/Larder/MetadataResult.hpp"
#include "Support/LoopbackHttpServer.hpp"

#include <QImage>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cataloguetest {

/// A found movie: its name and values, and its artworks.
std::shared_ptr<const platform::MetadataResult> movie(const std::string& name,
                                                      platform::MetadataResult::Values values = {},
                                                      std::vector<platform::MetadataArtwork> artworks = {});

/// Pictures for artworks on a loopback server: "/thumb/<n>.png" a 60×90 and "/full/<n>.png" a 300×450 picture of
/// the colour numbered n; every other path answers 404. A path the test holds waits at its gate.
class ArtworkServer {
public:
    ArtworkServer();

    static QColor colour(int number);
    /// An artwork of pictures number n (its thumbnail and full picture; `fullPath` replaces the latter's path).
    platform::MetadataArtwork artwork(int number, platform::MetadataArtwork::Kind kind,
                                      std::optional<std::string> fullPath = std::nullopt) const;
    std::string url(const std::string& path) const { return server.baseURL() + path; }
    /// Keeps the answers of every path that starts with `prefix` waiting at the gate it gives.
    std::shared_ptr<Gate> hold(const std::string& prefix);
    /// The requests of paths that start with `prefix`.
    std::size_t requests(const std::string& prefix) const;
    /// The most answers of "/thumb/" paths that were ever under way at once.
    int peakThumbnails() { return thumbnails_.peak(); }

    testsupport::LoopbackHttpServer server;

private:
    std::mutex mutex_;
    std::vector<std::pair<std::string, std::shared_ptr<Gate>>> held_;
    Occupancy thumbnails_;
};

/// The world of a sheet test: scripted catalogues in place of the three that can search ("The Movie Database",
/// "TheTVDB", "iTunes Store"), turned on or off, or the catalogues installed already; and a shown window to
/// present the sheet on.
class SheetWorld {
public:
    enum class Catalogues { scriptedOn, scriptedOff, installed };

    explicit SheetWorld(Catalogues catalogues = Catalogues::scriptedOn);
    ~SheetWorld();
    SheetWorld(const SheetWorld&) = delete;
    SheetWorld& operator=(const SheetWorld&) = delete;

    /// Makes a sheet with this name typed, shows it over the host and returns it; the test drives it.
    DownloadInfoWindowController& open(const std::string& initialTitle = "Inception");
    /// Opens a sheet for the editors as the editor window does, from the registered maker: seeded from them, and
    /// writing into them when it ends with 1.
    DownloadInfoWindowController& openFor(const TagEditorList& editors);
    /// The code the sheet ended with, once it did.
    const std::optional<int>& code() const { return code_; }
    std::optional<int> waitForEnd();

    /// Waits until nothing runs on the sheet's queue; gives whether it came to rest.
    bool waitIdle();
    /// Waits until the sheet is busy.
    bool waitBusy();
    /// Types the name and clicks Search; waits for the answer.
    void search(const QString& name);
    /// Clicks Continue; waits for the load.
    void continueToArtworks();
    /// Searches the name, continues with the first result and applies with its first artwork or without; gives the
    /// code the sheet ended with.
    std::optional<int> applyFound(const QString& name, bool withArtwork);
    /// Clicks the button of the sheet.
    static void click(QWidget* button);
    /// Chooses the service menu's item of the tag as the user does.
    void chooseService(int tag);

    /// The actions the sheet's window enables through the action registry, in the order of the sheet's table.
    std::string enabledActions() const;
    /// The named controls enabled, and those not hidden, in the sheet's order.
    std::string enabledControls() const;
    std::string shownControls() const;

    DownloadInfoWindowController& sheet() const { return *sheet_; }
    const std::shared_ptr<DownloadInfoWindowController>& sheetPointer() const { return sheet_; }
    const std::shared_ptr<testsupport::SheetHost>& host() const { return host_; }

    /// None with the catalogues installed.
    std::shared_ptr<ScriptedCatalogue> movieDB;
    std::shared_ptr<ScriptedCatalogue> tvDB;
    std::shared_ptr<ScriptedCatalogue> store;

private:
    DownloadInfoWindowController& present(std::function<void(int)> completion);

    std::shared_ptr<const CatalogueServices> previous_;
    std::shared_ptr<testsupport::SheetHost> host_ = testsupport::SheetHost::make();
    std::shared_ptr<DownloadInfoWindowController> sheet_;
    std::optional<int> code_;
};

} // namespace cataloguetest
