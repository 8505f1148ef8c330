/*
 * Shows a photo or video beside a map and a table of its tags, and finishes without an output to
 * save. startContentEditing makes sure the view is loaded, shows the placeholder or plays the
 * video, and hands the source file to an import task. When the task ends, finishLoading keeps the
 * first editor's file and reloads table and map from it, and the picture if nothing is on screen
 * yet. Picture decoding runs on a queue and returns through the main queue. reloadControls then
 * brings visibility and button states into line with the result.
 */
#include "Vellum/PhotoEditingViewController.hpp"

#include "Corvane/Kit/Sources/Helpers/PhotoContentEditingInput+Core.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+IPTC.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Location.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/TagValueContentConversion.hpp"
#include "Lumora/FileBrowser/FilePreviewer.hpp"
#include "Lumora/FileBrowser/FileTypeIcon.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Lumora/FileBrowser/QuickLookPlayer.hpp"
#include "Lumora/FileBrowser/QuickLookVideoView.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/EventWatcher.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Kestrel/Views/StringsAlert.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Kestrel/Views/ViewAnimation.hpp"
#include "Lumora/Map/PointMapAnnotation.hpp"
#include "Lumora/Map/SyncRegionMapView.hpp"
#include "Lumora/Shared/StoreLoader.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/TagValueTableModel.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"
#include "Vellum/InsetFrame.hpp"
#include "Vellum/PhotosImageView.hpp"
#include "Vellum/PhotosRoundBlackView.hpp"
#include "Vellum/ViewAlpha.hpp"

#include "Platform/MainQueue.hpp"
#include "Platform/XdgPaths.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace {

QString text(const char* key) {
    return QString::fromStdString(TL(key));
}

// The button shows just an icon, so its title goes to the tooltip and to the accessible name. It
// has no parent yet; the layout that makeTableArea adds it to gives it one.
QToolButton* makeSymbolButton(const char* symbol, const QString& tooltip) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setIcon(systemOrNamed(symbol));
    button->setIconSize({18, 18});
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    return button;
}

// A button of the dark bar over the map: light text on the bar.
QToolButton* makeBarButton(const QString& title) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setText(title);
    button->setAccessibleName(button->text());
    // White labels; the panel the style draws under a focused, hovered or pressed button stays dark like the backing.
    QPalette palette = button->palette();
    // The groups are set one by one so that Disabled can differ: its white has alpha 160 of 255,
    // about 63 %, and looks dimmed beside the full white of the other two.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(255, 255, 255, 160));
    palette.setColor(QPalette::Button, PhotosRoundBlackView::fillColor().lighter(160));
    button->setPalette(palette);
    return button;
}

} // namespace

// The order counts: makeTableArea matches these seven entries to its menu titles by position. The
// first half of each pair is the selector that the menu item sends when chosen.
const std::vector<std::pair<Selector, std::string>>& PhotoEditingViewController::sidecarActions() {
    static const std::vector<std::pair<Selector, std::string>> actions{
        {"exportSidecarEXIF:", "exif"}, {"exportSidecarMIE:", "mie"}, {"exportSidecarEXV:", "exv"},
        {"exportSidecarICC:", "icc"},   {"exportSidecarVRD:", "vrd"}, {"exportSidecarCSV:", "csv"},
        {"exportSidecarJSON:", "json"}};
    return actions;
}

void PhotoEditingViewController::loadTagSets(std::function<void()> quit, std::function<void()> finished) {
    StoreLoader loader{[] {
                           auto& manager = TagSetManager::shared();
                           // The built-in set is registered before the reload, so the domain
                           // already has its default when reload runs.
                           manager.registerDefault(Domain::vellum, StoreLoader::builtInTagSet());
                           manager.reload(Domain::vellum);
                           return std::vector<std::string>();
                       },
                       {},
                       TL("TagSetLoadingFailedAlertMessageText"),
                       TL("TagSetLoadingFailedAlertInformativeText"),
                       TL("TagSetLoadingFailedAlertQuitButton"),
                       TL("TagSetLoadingFailedAlertResetButton"),
                       [] { TagSetManager::shared().restore(Domain::vellum); }};
    StoreLoader::loadAll({std::move(loader)}, std::move(quit), std::move(finished));
}

// The table is given a domain and a converter here, but no editors; those need a loaded file. The
// subscription to its reloads waits for viewDidLoad, because shared_from_this() does not work
// until a shared_ptr owns the object.
PhotoEditingViewController::PhotoEditingViewController()
    : responder_(std::make_shared<Responder>())
    , previewQueue_(std::make_shared<platform::OperationQueue>(1, "VellumPicture"))
    , pictureDecodes_(std::make_shared<platform::DecoderGroup>()) {
    TagValueTable::Request request(Domain::vellum);
    request.convert = makeTagValueContentConversion();
    tagValueTable_ = TagValueTable::make(std::move(request));
    setupActions();
}

PhotoEditingViewController::~PhotoEditingViewController() {
    // Table reloads are cut off first, so that none is handled by a viewer that is being taken
    // apart.
    tableDidReloadEntriesSubscriber_.unsubscribe();
    // What decodes the picture now ends with the viewer, which would otherwise wait for it.
    pictureDecodes_->end();
    previewQueue_->cancelAllOperations();
    if (player_) {
        player_->pause();
        player_->removeFromView();
    }
    // The map goes back to the pool before the view that holds it goes.
    SyncRegionMapView::pushView(mapView_.data());
}

// The view.

QWidget* PhotoEditingViewController::makeView() {
    auto* view = new QWidget;
    view->setObjectName("PhotoEditingView");
    auto* layout = new QHBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Horizontal);
    split->setChildrenCollapsible(false);
    split->addWidget(makeMediaArea());
    auto* sidebar = new QWidget;
    sidebar->setMinimumWidth(360);
    auto* column = new QVBoxLayout(sidebar);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    column->addWidget(makeMapArea());
    column->addWidget(makeTableArea(), 1);
    split->addWidget(sidebar);
    // Stretch 1 against 0 gives extra width to the media area; the sidebar keeps its width when
    // the window grows and does not go below 360.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    layout->addWidget(split);
    ActionRegistry::shared().attach(view, responder_);
    return view;
}

// Picture and video share one grid cell, and startContentEditing or setPlaying decides which of
// them is visible. The video view starts hidden because no player exists until setPlaying has made
// one.
QWidget* PhotoEditingViewController::makeMediaArea() {
    auto* area = new QWidget;
    area->setMinimumSize(320, 240);
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    imageView_ = new PhotosImageView;
    imageView_->setObjectName("PhotosImageView");
    stack->addWidget(imageView_, 0, 0);
    playerView_ = new QuickLookVideoView;
    playerView_->setObjectName("PhotosPlayerView");
    playerView_->hide();
    stack->addWidget(playerView_, 0, 0);
    // A click on the video pauses it or plays it on.
    new EventWatcher(playerView_, QEvent::MouseButtonRelease, [this] {
        if (player_)
            player_->isPlaying() ? player_->pause() : player_->play();
    });
    return area;
}

QWidget* PhotoEditingViewController::makeMapArea() {
    auto* area = new QWidget;
    area->setFixedHeight(240);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    mapContainerView_ = new QWidget;
    mapContainerView_->setObjectName("MapContainerView");
    // The map container and the no-location label both span the whole 3 by 3 grid. The label is
    // added later and so lies above the map, and its filled background covers the map while it is
    // shown. The button bar comes last and stays on top of both.
    grid->addWidget(mapContainerView_, 0, 0, 3, 3);
    noLocationView_ = new QLabel(text("VellumNoLocationText"));
    noLocationView_->setObjectName("NoLocationView");
    static_cast<QLabel*>(noLocationView_)->setAlignment(Qt::AlignCenter);
    noLocationView_->setAutoFillBackground(true);
    noLocationView_->setBackgroundRole(QPalette::Window);
    noLocationView_->setForegroundRole(QPalette::PlaceholderText);
    grid->addWidget(noLocationView_, 0, 0, 3, 3);
    // The copy buttons on their dark backing, low in the middle of the map.
    auto* bar = new PhotosRoundBlackView;
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(8, 4, 8, 4);
    copyCoordinateButton_ = makeBarButton(text("VellumCopyCoordinateButton"));
    copyLocationButton_ = makeBarButton(text("VellumCopyLocationButton"));
    QObject::connect(copyCoordinateButton_, &QAbstractButton::clicked, copyCoordinateButton_,
                     [this] { copyGPSCoordinate(); });
    QObject::connect(copyLocationButton_, &QAbstractButton::clicked, copyLocationButton_,
                     [this] { copyIPTCLocation(); });
    buttons->addWidget(copyCoordinateButton_);
    buttons->addWidget(copyLocationButton_);
    grid->addWidget(bar, 1, 1);
    // Row 0 and the two outer columns take the spare space, which moves the bar to the bottom
    // centre; row 2 keeps it 10 pixels from the lower edge.
    grid->setRowStretch(0, 1);
    grid->setRowMinimumHeight(2, 10);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    return area;
}

QWidget* PhotoEditingViewController::makeTableArea() {
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto* strip = new QHBoxLayout;
    jumpPopUpButton_ = new QToolButton;
    jumpPopUpButton_->setObjectName("JumpPopUpButton");
    jumpPopUpButton_->setPopupMode(QToolButton::InstantPopup);
    jumpPopUpButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    jumpPopUpButton_->setAutoRaise(true);
    jumpMenu_ = new QMenu(jumpPopUpButton_);
    jumpPopUpButton_->setMenu(jumpMenu_);
    strip->addWidget(jumpPopUpButton_);
    strip->addStretch();
    selectButton_ = makeSymbolButton("checkmark.circle", text("VellumSelectButton"));
    filterButton_ = makeSymbolButton("line.3.horizontal.decrease.circle", text("VellumFilterButton"));
    manageButton_ = makeSymbolButton("gearshape", text("VellumManageButton"));
    QObject::connect(selectButton_, &QAbstractButton::clicked, selectButton_, [this] { showTagSelectPanel(); });
    QObject::connect(filterButton_, &QAbstractButton::clicked, filterButton_, [this] { showTagFilterPanel(); });
    QObject::connect(manageButton_, &QAbstractButton::clicked, manageButton_, [this] { showTagManagePanel(); });
    actionsPopUpButton_ = makeSymbolButton("ellipsis.circle", text("VellumActionsButton"));
    actionsPopUpButton_->setPopupMode(QToolButton::InstantPopup);
    actionsMenu_ = makeMenu(actionsPopUpButton_, {{text("VellumCopySelectedValueMenuItem"), "copySelectedTableValue:"},
                                                  {text("VellumCopyGPSCoordinateMenuItem"), "copyGPSCoordinate:"},
                                                  {text("VellumCopySelectedTagsMenuItem"), "copySelectedTags:"},
                                                  {text("VellumCopyDisplayedTagsMenuItem"), "copyDisplayedTags:"}});
    actionsMenu_->addSeparator();
    // In the order of the sidecar actions.
    const QString exportTitles[] = {text("VellumExportSidecarEXIFMenuItem"), text("VellumExportSidecarMIEMenuItem"),
                                    text("VellumExportSidecarEXVMenuItem"),  text("VellumExportSidecarICCMenuItem"),
                                    text("VellumExportSidecarVRDMenuItem"),  text("VellumExportSidecarCSVMenuItem"),
                                    text("VellumExportSidecarJSONMenuItem")};
    std::vector<std::pair<QString, Selector>> exports;
    // Both lists hold seven entries and must grow together: the loop takes its bound from the
    // actions and uses the same index for the titles.
    for (std::size_t index = 0; index < sidecarActions().size(); ++index)
        exports.emplace_back(exportTitles[index], sidecarActions()[index].first);
    QMenu* exportMenu = makeMenu(actionsMenu_, exports);
    exportMenu->setTitle(text("VellumExportSidecarMenu"));
    actionsMenu_->addMenu(exportMenu);
    actionsPopUpButton_->setMenu(actionsMenu_);
    helpButton_ = makeSymbolButton("questionmark.circle", text("VellumHelpButton"));
    QObject::connect(helpButton_, &QAbstractButton::clicked, helpButton_, [this] { showHelp(); });
    for (QWidget* button : {static_cast<QWidget*>(selectButton_), static_cast<QWidget*>(filterButton_),
                            static_cast<QWidget*>(manageButton_), static_cast<QWidget*>(actionsPopUpButton_),
                            static_cast<QWidget*>(helpButton_)})
        strip->addWidget(button);
    layout->addLayout(strip);

    // The table, its placeholder and the busy indicator share the space below the buttons.
    auto* stack = new QGridLayout;
    stack->setContentsMargins(0, 0, 0, 0);
    valueTableView_ = new TagValueTableView;
    valueTableView_->setObjectName("TagValueTableView");
    // The model is installed before the selection signal is connected further down. A Qt item view
    // has no selection model until it gets a model, and gets a new one with each model set, so an
    // earlier connection would watch none or the wrong one.
    tableModel_ = valueTableView_->installContentModel();
    // The copy shortcut sends the same selector as the menu item, so both take one path and a
    // change to the action reaches both. For other keys the handler returns false.
    valueTableView_->keyDown = [this](QKeyEvent& event) {
        if (!event.matches(QKeySequence::Copy))
            return false;
        ActionRegistry::shared().send("copySelectedTableValue:", responder_, valueTableView_);
        return true;
    };
    QObject::connect(valueTableView_->selectionModel(), &QItemSelectionModel::selectionChanged, valueTableView_,
                     [this] { selectionDidChange(); });
    tableMenu_ = makeMenu(valueTableView_, {{text("VellumCopySelectedValueMenuItem"), "copySelectedTableValue:"},
                                            {text("VellumCopySelectedTagsMenuItem"), "copySelectedTags:"},
                                            {text("VellumCopyDisplayedTagsMenuItem"), "copyDisplayedTags:"}});
    valueTableView_->menu = tableMenu_;
    tableFrame_ = new InsetFrame(valueTableView_);
    tableFrame_->setObjectName("TagValueTableFrame");
    stack->addWidget(tableFrame_, 0, 0);
    placeholderTextField_ = new QLabel(text("VellumPlaceholderText"));
    placeholderTextField_->setObjectName("PlaceholderTextField");
    placeholderTextField_->setAlignment(Qt::AlignCenter);
    placeholderTextField_->setWordWrap(true);
    placeholderTextField_->setForegroundRole(QPalette::PlaceholderText);
    stack->addWidget(placeholderTextField_, 0, 0);
    busyIndicator_ = new SpinningIndicator;
    busyIndicator_->hide();
    stack->addWidget(busyIndicator_, 0, 0, Qt::AlignCenter);
    layout->addLayout(stack, 1);
    return area;
}

// Builds a menu whose items have no behaviour of their own: each stores its selector as a property
// and, when triggered, sends it through the ActionRegistry with responder_ and itself as the
// sender. `parent` owns the menu and the menu owns its actions, so nothing here needs deleting by
// hand.
QMenu* PhotoEditingViewController::makeMenu(QWidget* parent, const std::vector<std::pair<QString, Selector>>& items) {
    auto* menu = new QMenu(parent);
    for (const auto& [title, selector] : items) {
        auto* action = menu->addAction(title);
        action->setProperty(ActionRegistry::selectorProperty, QString::fromStdString(selector));
        // The selector is copied into the closure, because the list it comes from is usually a
        // temporary that is gone by the time the action fires.
        QObject::connect(action, &QAction::triggered, action, [this, action, selector = selector] {
            ActionRegistry::shared().send(selector, responder_, action);
        });
    }
    // Validated by the viewer's own chain each time it opens.
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [this, menu] { ActionRegistry::shared().validateMenu(*menu, view()); });
    return menu;
}

// Needs the widgets that makeView has created. The first content and the map are put in place
// before the subscription, so a reload that arrives right after it meets a filled view. The
// closing reloadControls sets the first visible state, before any file is loaded.
void PhotoEditingViewController::viewDidLoad() {
    setUpViews();
    const auto self = std::static_pointer_cast<PhotoEditingViewController>(shared_from_this());
    tableDidReloadEntriesSubscriber_.subscribe(
        TagValueTable::didReloadNotification(), tagValueTable_.get(), NoteDelivery::postingThread, self,
        std::function<void(PhotoEditingViewController&, const platform::Notification&)>(
            [](PhotoEditingViewController& controller, const platform::Notification& note) {
                controller.handleTableDidReload(note);
            }));
    reloadControls();
}

void PhotoEditingViewController::setUpViews() {
    // The content goes in before the row heights are announced as changed, since the heights
    // belong to the new rows.
    tableModel_->resetContent(tagValueTable_->content());
    noteHeightOfAllRowsChanged(*valueTableView_);
    // The map view is borrowed: it comes from a shared pool here and goes back to it in the
    // destructor. Its scale and zoom controls are therefore set on each loan instead of being
    // taken as they come.
    mapView_ = SyncRegionMapView::popView(std::nullopt);
    mapView_->setShowsScale(true);
    mapView_->setShowsZoomControls(false);
    setFilledSubview(*mapContainerView_, mapView_);
    // Qt hides a widget when it is given a new parent, so the map has to be shown explicitly.
    mapView_->show();
    reloadJumpPopUp();
    updateContentInsets();
    ActionRegistry::shared().validateMenu(*tableMenu_, view());
}

// The life cycle.

void PhotoEditingViewController::startContentEditing(const platform::PhotoContentEditingInput& input,
                                                     const QImage& placeholderImage) {
    // The view must exist before anything else: the lines below write to imageView_ and
    // playerView_, which makeMediaArea creates.
    forceLoadIfNeeded();
    input_ = input;
    if (input.audiovisualAssetURL) {
        setPlaying(*input.audiovisualAssetURL);
    } else {
        imageView_->setImage(placeholderImage);
        imageView_->show();
        playerView_->hide();
    }
    const auto url = sourceFileURL(input);
    // Without a source file no import starts: the placeholder or the video stays on screen, and
    // table and map keep what they had.
    if (!url)
        return;
    ImportTagEditorsTask::Settings settings({TagStorageSource(*url, nullptr, std::nullopt)});
    settings.ignoreMinorErrors = true;
    loadingTask_ = std::make_shared<ImportTagEditorsTask>(std::move(settings));
    follow(loadingTask_, [url = *url](PhotoEditingViewController& controller, const std::shared_ptr<AbstractTask>&) {
        // loadingTask_ is emptied before finishLoading runs, so the controls refreshed there no
        // longer find a pending task. The cast holds because the task given to follow was made as
        // an ImportTagEditorsTask just above.
        const auto task = std::static_pointer_cast<ImportTagEditorsTask>(std::exchange(controller.loadingTask_, {}));
        controller.finishLoading(url, task->importedEditors());
    });
    reloadControls();
}

// Answers at once with no output, which tells the library that there is nothing to save. An empty
// handler is skipped, since calling an empty std::function throws.
void PhotoEditingViewController::finishContentEditing(EditingCompletion completionHandler) {
    if (completionHandler)
        completionHandler(std::nullopt);
}

// While metadataFile_ is still null the answer is false, so cancelling during the first import
// needs no confirmation. After that it depends on whether the file's editor holds edits.
bool PhotoEditingViewController::shouldShowCancelConfirmation() const {
    return metadataFile_ && metadataFile_->editor()->isEdited();
}

void PhotoEditingViewController::setPlaying(const std::filesystem::path& media) {
    player_ = QuickLookPlayer::make(media, playerView_);
    // Exactly one of the two views is visible. If no player could be made, the picture view takes
    // its place, and finishLoading later has it filled by loadPicture when it holds no image.
    imageView_->setHidden(player_ != nullptr);
    playerView_->setHidden(player_ == nullptr);
    if (!player_)
        return;
    // Played once; a click plays it again from the start.
    player_->didPlayToEnd = [this] {
        if (player_)
            player_->rewind();
    };
    player_->play();
}

// Calls `finished` a single time, on the main thread, once the task has reached a finished status.
// The subscriber is kept in taskSubscribers_ and its closure holds the task, so the task stays
// alive until then; removing the entry lets go of both.
void PhotoEditingViewController::follow(
    const std::shared_ptr<AbstractTask>& task,
    std::function<void(PhotoEditingViewController&, const std::shared_ptr<AbstractTask>&)> finished) {
    auto subscriber = std::make_shared<NoteSubscriber>();
    const auto self = std::static_pointer_cast<PhotoEditingViewController>(shared_from_this());
    subscriber->subscribe(AbstractTask::didUpdateStatusNotification(), task.get(), NoteDelivery::mainThread, self,
                          std::function<void(PhotoEditingViewController&, const platform::Notification&)>(
                              [task, finished, following = subscriber.get()](PhotoEditingViewController& controller,
                                                                             const platform::Notification&) {
                                  if (!AbstractTask::isFinished(task->status()))
                                      return;
                                  // The subscription goes once its handler has returned.
                                  auto& subscribers = controller.taskSubscribers_;
                                  const auto found =
                                      std::find_if(subscribers.begin(), subscribers.end(),
                                                   [following](const auto& kept) { return kept.get() == following; });
                                  // Another notice can still arrive before the deferred
                                  // unsubscribe has run. The entry is gone by then, so it stops
                                  // here and `finished` is not called again.
                                  if (found == subscribers.end())
                                      return;
                                  // The queued closure holds its own shared pointer to the
                                  // subscriber. Without it, the erase below could destroy the
                                  // subscriber, and with it this very handler, while the handler
                                  // is still running and has yet to call `finished`.
                                  platform::MainQueue::async([kept = *found] { kept->unsubscribe(); });
                                  subscribers.erase(found);
                                  finished(controller, task);
                              }));
    // The subscription is in place before the task is added, so even a task that finishes at once
    // is noticed.
    taskSubscribers_.push_back(std::move(subscriber));
    TaskManager::shared().addTask(task);
}

// The import had one source, so the first editor is the one for this file. An empty list brings up
// the alert and leaves table, map and metadataFile_ as they were. On success metadataFile_ has to
// be set before the reloads, because reloadMap and loadPicture read it.
void PhotoEditingViewController::finishLoading(const std::filesystem::path& url, const TagEditorList& editors) {
    if (editors.empty()) {
        showImportErrorsAlert(url);
        reloadControls();
        return;
    }
    metadataFile_ = std::make_shared<MetadataFile>(editors.front());
    reloadTable(*metadataFile_);
    reloadMap();
    // The file's own picture is decoded only if there is neither a video nor an image to look at;
    // a placeholder from the library stays.
    if (!player_ && !imageView_->image())
        loadPicture();
    reloadControls();
}

void PhotoEditingViewController::loadPicture() {
    const std::weak_ptr<ViewController> weak = weak_from_this();
    // The operation shares ownership of the file and the decoder group, so both last as long as it
    // runs, but it has just a weak pointer to the viewer. That pointer is locked on the main queue
    // alone, so the worker thread never holds the viewer and cannot end up destroying its widgets.
    previewQueue_->addOperation([weak, file = metadataFile_, decodes = pictureDecodes_] {
        // Places this decode in the group that the destructor ends.
        const platform::DecoderGroup::Scope scope(*decodes);
        auto content = FilePreviewer(file).generatePreview();
        // The EXIF orientation is read from the file's editor and applied to real pictures only,
        // not to other kinds of content.
        if (content && content->kind == FileContent::Kind::image)
            content = content->oriented(exifOrientationValue(*file->editor()));
        platform::MainQueue::async([weak, content = std::move(content)]() mutable {
            const auto self = std::static_pointer_cast<PhotoEditingViewController>(weak.lock());
            // If the viewer has gone or no preview could be made, the image view is left as it is.
            if (!self || !content)
                return;
            // What cannot be drawn as a picture shows its type's icon.
            if (content->kind != FileContent::Kind::image)
                content = FileContent::icon(FileTypeIcon::mimeTypeName(self->metadataFile_->url()));
            content->drawIcon(FilePreviewer::iconPixelSize);
            self->imageView_->setImage(content->extractImage());
        });
    });
}

void PhotoEditingViewController::showImportErrorsAlert(const std::filesystem::path& url) {
    QWidget* host = window();
    // A sheet needs a window to hang on; without one the failure passes with no alert, and
    // finishLoading goes on to refresh the controls.
    if (!host)
        return;
    auto alert = StringsAlert::make({platform::abreviateTildeInPath(url.string())});
    alert->alertStyle = Alert::Style::critical;
    alert->messageText = TL("ImportFilesErrorsAlertMessageText");
    alert->informativeText = TL("ImportFilesErrorsAlertInformativeText");
    alert->addButton(TL("ImportFilesErrorsAlertOKButton"));
    alert->beginSheetModal(host);
}

// Does nothing before viewDidLoad has fetched a map. With a map but no file it clears the
// annotations and leaves the no-location label alone. With a file, the label is hidden exactly
// when the editor has a GPS coordinate, and the map then zooms to that one point.
void PhotoEditingViewController::reloadMap() {
    if (!mapView_)
        return;
    mapView_->removeAllAnnotations();
    if (!metadataFile_)
        return;
    const auto coordinate = gpsCoordinate(*metadataFile_->editor());
    noLocationView_->setHidden(coordinate.has_value());
    if (!coordinate)
        return;
    platform::GeoLocation location;
    location.coordinate = {coordinate->latitude.value, coordinate->longitude.value};
    const auto annotation = std::make_shared<PointMapAnnotation>(location);
    mapView_->removeAllAnnotations();
    mapView_->addAnnotation(annotation);
    mapView_->zoomAnnotations({annotation}, true);
}

// Derives the state of the controls from the current content and the loading state, so it can be
// called after any change and repeated without harm. Before the view is loaded the widgets do not
// exist, hence the early return.
void PhotoEditingViewController::reloadControls() {
    if (!viewIfLoaded())
        return;
    updateContentInsets();
    const auto content = tagValueTable_->content();
    // Entries alone are not enough: a request without editors counts as empty too.
    const bool isEmpty = content->entries.empty() || content->request.editors.empty();
    constexpr std::chrono::milliseconds fade(300);
    // A true flag hides the view. With rows, the table and the jump button show; when empty and
    // idle, the placeholder shows; when empty and loading, all three are hidden and the indicator
    // is left. The placeholder's flag is thus false in one case only, empty and not loading.
    setWithAnimation(*placeholderTextField_, fade, !isEmpty || isLoading());
    setWithAnimation(*valueTableView_, fade, isEmpty);
    setWithAnimation(*jumpPopUpButton_, fade, isEmpty);
    busyIndicator_->setVisible(isLoading());
    isLoading() ? busyIndicator_->startAnimation() : busyIndicator_->stopAnimation();
    // The copy buttons are dimmed to an alpha of 0.2 as well as disabled, and each follows its own
    // test, so a file may allow copying the coordinate but not the location.
    const auto setState = [](QAbstractButton& button, bool enabled) {
        button.setEnabled(enabled);
        setAlphaValue(button, enabled ? 1.0 : 0.2);
    };
    setState(*copyCoordinateButton_, canCopyGPSCoordinate());
    setState(*copyLocationButton_, canCopyIPTCLocation());
    // These three do not depend on the content and stay enabled even while the table is empty.
    for (QAbstractButton* button : {selectButton_, filterButton_, manageButton_})
        button->setEnabled(true);
}
