#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/Map/SyncRegionMapView.hpp"
#include "Vellum/PhotoContentEditingController.hpp"

#include "Platform/DecoderGroup.hpp"
#include "Platform/IndexSet.hpp"
#include "Platform/OperationQueue.hpp"

#include <QMargins>
#include <QPointer>

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class AbstractTask;
class InsetFrame;
class MetadataFile;
class PhotosImageView;
class QAbstractButton;
class QLabel;
class QMenu;
class QToolButton;
class QuickLookPlayer;
class QuickLookVideoView;
class SpinningIndicator;
class TagValueTableModel;
class TagValueTableView;

/// The viewer of one file, read-only: its tags in a table of the viewer's own tag set, its GPS position on a map (or
/// the no-location view), its picture or a player for a video. It copies values and tags to the pasteboard, exports
/// sidecars, and selects, filters and manages the table's rows through sheets; it never changes the file. The file
/// is read in the background: the main thread never waits for it, and the copy and export commands wait for the
/// file. Main thread only.
class PhotoEditingViewController : public ViewController, public PhotoContentEditingController {
public:
    using Domain = TagSetManager::Domain;

    /// The export actions and the sidecar type each one writes.
    static const std::vector<std::pair<Selector, std::string>>& sidecarActions();

    /// Registers the viewer's built-in tag set and loads the stored one. An unreadable stored set is logged and
    /// asks, in an alert modal to the application, to quit (`quit` runs) or to reset to the built-in set;
    /// `finished` runs once the set is loaded or reset.
    static void loadTagSets(std::function<void()> quit, std::function<void()> finished);

    PhotoEditingViewController();
    ~PhotoEditingViewController() override;

    /// Shows the placeholder picture (none: the file's own, once read) or plays a video, then reads the file.
    void startContentEditing(const platform::PhotoContentEditingInput& input, const QImage& placeholderImage) override;
    /// Completes at once with no output: nothing is ever saved.
    void finishContentEditing(EditingCompletion completionHandler) override;
    bool canHandle(const platform::PhotoAdjustmentData&) const override { return false; }
    /// Whether the file's editor holds edits; false without a file.
    bool shouldShowCancelConfirmation() const override;
    void cancelContentEditing() override {}

    const std::optional<platform::PhotoContentEditingInput>& input() const { return input_; }
    const std::shared_ptr<MetadataFile>& metadataFile() const { return metadataFile_; }
    const std::shared_ptr<TagValueTable>& tagValueTable() const { return tagValueTable_; }
    /// Whether the file is being read.
    bool isLoading() const { return loadingTask_ != nullptr; }
    /// The player of a video; none for a still image.
    const std::shared_ptr<QuickLookPlayer>& player() const { return player_; }
    /// Answers the viewer's actions (and validates them) for its view and what holds it.
    const std::shared_ptr<Responder>& responder() const { return responder_; }
    /// Where the pictures of the file are made.
    const platform::OperationQueue& previewQueue() const { return *previewQueue_; }

    PhotosImageView* imageView() const { return imageView_; }
    QuickLookVideoView* playerView() const { return playerView_; }
    QWidget* mapContainerView() const { return mapContainerView_; }
    QWidget* noLocationView() const { return noLocationView_; }
    SyncRegionMapView* mapView() const { return mapView_; }
    /// The tag table, its own scroll view (its viewport is the clip view).
    TagValueTableView* valueTableView() const { return valueTableView_; }
    TagValueTableModel* tableModel() const { return tableModel_; }
    /// The frame that holds the table at its insets.
    InsetFrame* tableFrame() const { return tableFrame_; }
    QLabel* placeholderTextField() const { return placeholderTextField_; }
    SpinningIndicator* busyIndicator() const { return busyIndicator_; }
    QAbstractButton* helpButton() const { return helpButton_; }
    QAbstractButton* copyCoordinateButton() const { return copyCoordinateButton_; }
    QAbstractButton* copyLocationButton() const { return copyLocationButton_; }
    QToolButton* actionsPopUpButton() const { return actionsPopUpButton_; }
    QMenu* actionsMenu() const { return actionsMenu_; }
    QAbstractButton* selectButton() const { return selectButton_; }
    QAbstractButton* filterButton() const { return filterButton_; }
    QAbstractButton* manageButton() const { return manageButton_; }
    /// Its menu's first item is the title, then one item per section of the table in order.
    QToolButton* jumpPopUpButton() const { return jumpPopUpButton_; }
    QMenu* jumpMenu() const { return jumpMenu_; }
    /// The table's contextual menu.
    QMenu* tableMenu() const { return tableMenu_; }

    /// Where the table lies in its frame, which clips it: 4 on each side (the scroll view's insets), and the clip
    /// view's: 6 below and, above, 6 when the first row is a value, -4 (the rows reach under the edge) when it is a
    /// section header or there is none.
    QMargins scrollContentInsets() const;
    QMargins clipContentInsets() const;

    /// Makes the tag table the window's focus.
    void focusContent();
    /// Centres the first selected row; nothing without a selection.
    void scrollToContent();

    bool canCopySelectedTableValue() const;
    bool canShowTagSelectPanel() const { return true; }
    bool canShowTagFilterPanel() const { return true; }
    bool canShowTagManagePanel() const { return true; }
    bool canCopyGPSCoordinate() const;
    bool canCopyIPTCLocation() const;
    bool canCopySelectedTags() const;
    bool canCopyDisplayedTags() const;
    bool canExportSidecarFile() const;
    bool canJumpToSection() const { return true; }

    /// The selected rows' common value; a beep when they differ, the empty text when they have none.
    void copySelectedTableValue();
    /// The coordinate as degrees, minutes and seconds.
    void copyGPSCoordinate();
    void copyIPTCLocation();
    void copySelectedTags();
    void copyDisplayedTags();
    /// Asks for a folder in a panel shown as a sheet, then writes the file's sidecar of the type there; an export
    /// that ends with errors lists them in an alert.
    void exportSidecarFile(const std::string& fileType);
    /// Scrolls to the top the section of the jump menu item that sent it; anything else does nothing.
    void jumpToSection(QObject* sender);
    void showTagSelectPanel();
    void showTagFilterPanel();
    void showTagManagePanel();
    /// The alert telling how to edit metadata, as a sheet.
    void showHelp();

    /// Whether one of the viewer's actions is enabled now.
    bool validateUserInterfaceItem(ValidatedItem& item) const;

protected:
    QWidget* makeView() override;
    void viewDidLoad() override;

private:
    QWidget* makeMediaArea();
    QWidget* makeMapArea();
    QWidget* makeTableArea();
    QMenu* makeMenu(QWidget* parent, const std::vector<std::pair<QString, Selector>>& items);
    void setupActions();
    void setUpViews();
    void reloadControls();
    void resetScrollOrigin();
    void reloadValueRows(const platform::IndexSet& rows);
    void updateContentInsets();
    void reloadJumpPopUp();
    void reloadTable(const MetadataFile& file);
    void handleTableDidReload(const platform::Notification& note);
    void fullReload();
    void selectionDidChange();
    void setPlaying(const std::filesystem::path& media);
    void taskDidUpdateStatus(const std::shared_ptr<AbstractTask>& task);
    void finishLoading(const std::filesystem::path& url, const TagEditorList& editors);
    void loadPicture();
    void reloadMap();
    void showImportErrorsAlert(const std::filesystem::path& url);
    void showExportErrors(const std::vector<std::exception_ptr>& errors);
    /// Queues a tag copy on the edition queue; nothing without a file.
    void copyInTask(std::function<void(const TagEditorList&)> copy);
    /// Adds the task to the shared manager and runs `finished` on the main thread once it has ended.
    void follow(const std::shared_ptr<AbstractTask>& task,
                std::function<void(PhotoEditingViewController&, const std::shared_ptr<AbstractTask>&)> finished);
    /// The filter sheet over the last selection filter (selecting) or the last table filter.
    void showFilterSheet(bool selecting);

    std::optional<platform::PhotoContentEditingInput> input_;
    std::shared_ptr<MetadataFile> metadataFile_;
    std::shared_ptr<TagValueTable> tagValueTable_;
    std::shared_ptr<AbstractTask> loadingTask_;
    std::shared_ptr<QuickLookPlayer> player_;
    std::shared_ptr<Responder> responder_;
    std::shared_ptr<platform::OperationQueue> previewQueue_;
    /// The decodes of the picture, ended with the viewer.
    std::shared_ptr<platform::DecoderGroup> pictureDecodes_;
    /// The tasks followed, each until it has ended.
    std::vector<std::shared_ptr<NoteSubscriber>> taskSubscribers_;
    NoteSubscriber tableDidReloadEntriesSubscriber_;
    bool isReloadingTable_ = false;

    PhotosImageView* imageView_ = nullptr;
    QuickLookVideoView* playerView_ = nullptr;
    QWidget* mapContainerView_ = nullptr;
    QWidget* noLocationView_ = nullptr;
    QPointer<SyncRegionMapView> mapView_;
    TagValueTableView* valueTableView_ = nullptr;
    TagValueTableModel* tableModel_ = nullptr;
    InsetFrame* tableFrame_ = nullptr;
    QLabel* placeholderTextField_ = nullptr;
    SpinningIndicator* busyIndicator_ = nullptr;
    QAbstractButton* helpButton_ = nullptr;
    QAbstractButton* copyCoordinateButton_ = nullptr;
    QAbstractButton* copyLocationButton_ = nullptr;
    QToolButton* actionsPopUpButton_ = nullptr;
    QMenu* actionsMenu_ = nullptr;
    QAbstractButton* selectButton_ = nullptr;
    QAbstractButton* filterButton_ = nullptr;
    QAbstractButton* manageButton_ = nullptr;
    QToolButton* jumpPopUpButton_ = nullptr;
    QMenu* jumpMenu_ = nullptr;
    QMenu* tableMenu_ = nullptr;
};
