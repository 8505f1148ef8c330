/*
 * Runs the catalogue search sheet in a test against scripted catalogues and a loopback picture
 * server, and drives it through its own widgets. A world installs its catalogues on construction;
 * open or openFor then builds a sheet, and present shows it on the host. The click helpers start
 * work on the sheet, and the wait helpers pump the event loop until it is idle, busy or ended. The
 * ending reaches the test through code_, which the completion in present fills. The destructor
 * ends the sheet before it puts the earlier catalogues back.
 */
#include "SheetWorld.hpp"

#include "ImageBytes.hpp"
#include "Lumora/CatalogueSearch/CatalogueAccess.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Platform/Larder/AppleTVService.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace cataloguetest {

namespace {

using Server = testsupport::LoopbackHttpServer;

// The number in "/thumb/12.png".
int numberIn(const std::string& path) {
    // atoi stops at the first character that is no digit, so the ".png" needs no cutting; a name
    // that starts with no digit gives 0.
    const auto slash = path.rfind('/');
    return std::atoi(path.c_str() + slash + 1);
}

} // namespace

std::shared_ptr<const platform::MetadataResult> movie(const std::string& name, platform::MetadataResult::Values values,
                                                      std::vector<platform::MetadataArtwork> artworks) {
    values.emplace(platform::MetadataResultKey::name, name);
    return std::make_shared<const platform::MetadataResult>(platform::MetadataMediaKind::movie, std::move(values),
                                                            std::move(artworks));
}

ArtworkServer::ArtworkServer() {
    server.setHandler([this](const Server::Request& request) {
        std::shared_ptr<Gate> gate;
        {
            // The lock covers the lookup alone. Waiting at a gate with mutex_ held would block
            // hold and the lookups of other requests.
            const std::lock_guard lock(mutex_);
            // The loop runs on after a match, so where several held prefixes fit a path, the one
            // held last decides.
            for (const auto& [prefix, held] : held_)
                if (request.path.rfind(prefix, 0) == 0)
                    gate = held;
        }
        const bool thumbnail = request.path.rfind("/thumb/", 0) == 0;
        // Counted before the gate, so thumbnails waiting there add to the peak as well as those
        // being drawn.
        if (thumbnail)
            thumbnails_.enter();
        if (gate)
            gate->pass();
        Server::Response response;
        response.headers.emplace_back("Content-Type", "image/png");
        if (thumbnail)
            response.body = imageBytes(60, 90, colour(numberIn(request.path)));
        else if (request.path.rfind("/full/", 0) == 0)
            response.body = imageBytes(300, 450, colour(numberIn(request.path)));
        else
            response.status = 404;
        if (thumbnail)
            thumbnails_.leave();
        return response;
    });
}

QColor ArtworkServer::colour(int number) {
    // 37 and 360 share no factor, so the numbers 0 to 359 all get different hues: 10 gives 370 %
    // 360 = 10, and 12 gives 444 % 360 = 84.
    return QColor::fromHsv((number * 37) % 360, 200, 220);
}

platform::MetadataArtwork ArtworkServer::artwork(int number, platform::MetadataArtwork::Kind kind,
                                                 std::optional<std::string> fullPath) const {
    const std::string name = std::to_string(number) + ".png";
    // The thumbnail keeps its path when fullPath is given, so a path the server does not know
    // makes an artwork whose thumbnail loads and whose full picture answers 404.
    return {url(fullPath.value_or("/full/" + name)), url("/thumb/" + name), std::nullopt, kind};
}

std::shared_ptr<Gate> ArtworkServer::hold(const std::string& prefix) {
    auto gate = std::make_shared<Gate>();
    const std::lock_guard lock(mutex_);
    held_.emplace_back(prefix, gate);
    return gate;
}

std::size_t ArtworkServer::requests(const std::string& prefix) const {
    std::size_t count = 0;
    for (const auto& request : server.requests())
        if (request.path.rfind(prefix, 0) == 0)
            ++count;
    return count;
}

SheetWorld::SheetWorld(Catalogues catalogues) {
    // movieDB stays null here, which tells the destructor that there is nothing to put back.
    if (catalogues == Catalogues::installed)
        return;
    movieDB = std::make_shared<ScriptedCatalogue>("TheMovieDB", "The Movie Database");
    tvDB = std::make_shared<ScriptedCatalogue>("TheTVDB", "TheTVDB");
    store = std::make_shared<ScriptedCatalogue>("iTunes", "iTunes Store");
    // Apple TV keeps the platform's own service class; the other three are scripted.
    previous_ = CatalogueServices::install(std::make_shared<const CatalogueServices>(
        CatalogueServices{std::make_shared<platform::AppleTVService>(), movieDB, tvDB, store}));
    if (catalogues == Catalogues::scriptedOn)
        for (const auto* identifier : {"TheMovieDB", "TheTVDB", "iTunes"})
            CatalogueAccess::standard()->setEnabled(identifier, true);
}

SheetWorld::~SheetWorld() {
    // The completion in present captures this, so the sheet has to end while the world's members
    // still exist. A sheet the test has already ended is no longer running and has its code.
    if (sheet_) {
        EXPECT_TRUE(waitIdle()) << "the sheet's queue never came to rest";
        if (QWidget* shown = sheet_->windowIfLoaded(); shown && ModalSession::isRunning(shown))
            ModalSession::end(shown, 0);
        testsupport::pumpUntil([this] { return code_.has_value(); });
    }
    // The sheet is released, and the events this leaves are handled, before the catalogues change
    // back beneath it.
    sheet_.reset();
    testsupport::pumpEvents();
    if (movieDB)
        CatalogueServices::install(previous_);
}

DownloadInfoWindowController& SheetWorld::open(const std::string& initialTitle) {
    sheet_ = std::make_shared<DownloadInfoWindowController>();
    sheet_->forceLoadIfNeeded();
    sheet_->outlets().nameSearchField->setText(QString::fromStdString(initialTitle));
    return present({});
}

DownloadInfoWindowController& SheetWorld::openFor(const TagEditorList& editors) {
    // Through the maker the editor window uses, and only through its interface.
    DownloadInfoWindowController::registerAsDownloadInfoSheet();
    const std::shared_ptr<DownloadInfoSheet> made = DownloadInfoSheet::make();
    sheet_ = std::dynamic_pointer_cast<DownloadInfoWindowController>(made);
    EXPECT_TRUE(sheet_) << "the registered maker makes this sheet";
    made->forceLoadIfNeeded();
    made->setupInitialSearchTitle(editors);
    // The completion holds the sheet and a copy of the editor list. It runs before code_ is set,
    // so once waitForEnd gives 1, performEdition has already been called.
    return present([made, editors](int code) {
        if (code == 1)
            made->performEdition(editors);
    });
}

// The observer set here serves one window: at the first modal shown, this sheet, it puts the
// earlier observer back. The shared holder is needed because setObserver gives the earlier
// observer only after the new one, which refers to it, has been made.
DownloadInfoWindowController& SheetWorld::present(std::function<void(int)> completion) {
    // The test drives this sheet itself; the script answers the modal windows it shows in turn.
    auto previous = std::make_shared<ModalSession::Observer>();
    *previous = ModalSession::setObserver([previous](ModalKind, QWidget*) { ModalSession::setObserver(*previous); });
    // Cleared before the sheet begins; otherwise, in a world that opens a second sheet, waitForEnd
    // would return the first one's code.
    code_.reset();
    host_->beginSheet(sheet_, [this, completion = std::move(completion)](int answer) {
        if (completion)
            completion(answer);
        code_ = answer;
    });
    testsupport::pumpEvents();
    return *sheet_;
}

std::optional<int> SheetWorld::waitForEnd() {
    // The result of the pump is not checked: a sheet that has not ended shows as nullopt.
    testsupport::pumpUntil([this] { return code_.has_value(); });
    return code_;
}

bool SheetWorld::waitIdle() {
    // Both must hold: no search reported by the sheet, and no operation left on its queue. The
    // answer is taken before the last pump, which handles events still pending.
    const bool idle = testsupport::pumpUntil(
        [this] { return !sheet_->isSearchingMetadata() && sheet_->searchOperationQueue().operationCount() == 0; });
    testsupport::pumpEvents();
    return idle;
}

bool SheetWorld::waitBusy() {
    return testsupport::pumpUntil([this] { return sheet_->isSearchingMetadata(); });
}

void SheetWorld::click(QWidget* button) {
    // A failed ASSERT leaves click alone, not its caller, so search or applyFound goes on to its
    // next step.
    ASSERT_TRUE(button->isVisible()) << "a hidden button is clicked";
    QTest::mouseClick(button, Qt::LeftButton);
}

void SheetWorld::search(const QString& name) {
    testsupport::retype(*sheet_->outlets().nameSearchField, name);
    click(sheet_->outlets().searchButton);
    EXPECT_TRUE(waitIdle());
}

void SheetWorld::continueToArtworks() {
    click(sheet_->outlets().continueButton);
    EXPECT_TRUE(waitIdle());
}

std::optional<int> SheetWorld::applyFound(const QString& name, bool withArtwork) {
    search(name);
    continueToArtworks();
    click(withArtwork ? sheet_->outlets().withArtworkButton : sheet_->outlets().noArtworkButton);
    return waitForEnd();
}

void SheetWorld::chooseService(int tag) {
    QComboBox& menu = *sheet_->outlets().servicePopUpButton;
    const int index = menu.findData(tag);
    ASSERT_GE(index, 0) << "no item of tag " << tag;
    // Qt emits activated only when the user picks an item, not for setCurrentIndex, so the signal
    // is sent by hand.
    menu.setCurrentIndex(index);
    emit menu.activated(index);
}

std::string SheetWorld::enabledActions() const {
    std::string enabled;
    for (const char* action : {"startSearch:", "editForm:", "switchContent:", "changeService:", "changeLanguage:",
                               "goBackButton:", "cancelSheet:", "continueEdition:", "applySheet:",
                               "applyWithNoArtwork:", "applyWithArtwork:", "showCatalogueAccess:"}) {
        // Names are joined with single spaces in the list's order, such as "startSearch:
        // cancelSheet:"; with nothing enabled the text is empty.
        ValidatedItem item{action, 0, std::nullopt};
        if (ActionRegistry::shared().validate(item, sheet_->window()))
            enabled += (enabled.empty() ? "" : " ") + std::string(action);
    }
    return enabled;
}

namespace {

// The labels and their order set the texts that enabledControls and shownControls give, so a
// change here changes what tests compare with.
std::vector<std::pair<const char*, QWidget*>> namedControls(const DownloadInfoWindow& outlets) {
    return {{"cancel", outlets.cancelButton},          {"continue", outlets.continueButton},
            {"noArtwork", outlets.noArtworkButton},    {"withArtwork", outlets.withArtworkButton},
            {"goBack", outlets.goBackButton},          {"service", outlets.servicePopUpButton},
            {"language", outlets.languagePopUpButton}, {"name", outlets.nameSearchField},
            {"season", outlets.seasonSearchField},     {"episode", outlets.episodeSearchField},
            {"search", outlets.searchButton}};
}

} // namespace

std::string SheetWorld::enabledControls() const {
    std::string enabled;
    for (const auto& [name, control] : namedControls(sheet_->outlets()))
        if (control->isEnabled())
            enabled += (enabled.empty() ? "" : " ") + std::string(name);
    return enabled;
}

std::string SheetWorld::shownControls() const {
    std::string shown;
    // isHidden tells whether the control itself was hidden, even inside a hidden parent, whereas
    // the isVisible check in click also needs its parents shown.
    for (const auto& [name, control] : namedControls(sheet_->outlets()))
        if (!control->isHidden())
            shown += (shown.empty() ? "" : " ") + std::string(name);
    return shown;
}

} // namespace cataloguetest
