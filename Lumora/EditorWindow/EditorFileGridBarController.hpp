#pragma once

#include "Lumora/EditorWindow/EditorFileBarController.hpp"
#include "Platform/IndexSet.hpp"

#include <QAbstractButton>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

class FileCollectionView;
class FileItemTableCellView;
class GridSliderView;
class MetadataFileTableModel;
class QMimeData;

/// The file bar that shows the window's files as a grid of thumbnails, the alternative to the list bar: items in
/// the list's order and selection both ways, sized from a zoom factor the slider sets and each section keeps, the
/// top-left item kept in place while the zoom or the size changes, items reordered by dragging, files dropped from
/// outside opened where they fell, and Shift-clicks that extend the selection over a range.
class EditorFileGridBarController : public EditorFileBarController {
public:
    /// How the item size follows the width: whole columns with half a column of slack while the bar is resized,
    /// fractional columns while the slider is dragged, whole columns otherwise.
    enum class SizeMode { liveResizing, sliding, settled };

    static constexpr double itemSpacing = 2;
    /// The zoom of a section that keeps none.
    static constexpr double unstoredZoom = 0.5;

    /// Made with `EditorBarController::make<EditorFileGridBarController>(section)`.
    explicit EditorFileGridBarController(EditorViewController& section);
    ~EditorFileGridBarController() override;

    /// Makes this bar the file bars' grid mode.
    static void registerAsGridBar();
    /// The drag type of the grid's items in this run: "private.editorFileGridTableViewRow" and a UUID made once.
    static const QString& dragType();
    /// The size of an item for zoom `z` in a grid `width` wide.
    static QSizeF itemSize(double z, double width, SizeMode mode, double spacing = itemSpacing);

    FileCollectionView* fileCollectionView() const { return fileCollectionView_; }
    GridSliderView* sliderView() const { return sliderView_; }
    MetadataFileTableModel* fileCollectionModel() const { return model_; }

    double collectionZoomFactor() const { return collectionZoomFactor_; }
    bool isLiveResizing() const { return isLiveResizing_; }
    std::optional<int> saveTopLeftIndexPath() const { return saveTopLeftIndexPath_; }
    /// The item size the layout has now.
    QSizeF currentItemSize() const { return itemSize_; }

    /// The zoom the window's current section keeps (0.5 in a section that keeps none), and storing it there.
    double storedZoom() const;
    void storeZoom(double zoom) const;

    // The slider's actions.
    void sliderZoomClick(GridSliderView& slider);
    void sliderZoomSlideStart(GridSliderView& slider);
    void sliderZoomSlideContinue(GridSliderView& slider);
    void sliderZoomSlideStop(GridSliderView& slider);

    /// The items a click on `proposed` selects: those and the selected ones, with, while Shift is held, the range
    /// from the clicked items to the selection.
    platform::IndexSet shouldSelectItems(const platform::IndexSet& proposed) const;
    /// The drag data of the selected items; none when there is nothing to write.
    std::unique_ptr<QMimeData> writeSelectedItems() const;
    /// Items of this grid move (before the item under the drop); anything else is taken only when it carries files.
    Qt::DropActions validateDrop(const QMimeData& data, bool fromGrid) const;
    /// Takes a drop before the item at `index`: this grid's items move there (refused when they or the index no
    /// longer fit the list); files are opened by the window and go there once imported.
    bool acceptDrop(const QMimeData& data, std::size_t index);

    /// The top-left item fully (or over 0.4 of its area) visible; none.
    std::optional<int> topLeftVisibleItem() const;

    void fileListDidChangeFiles(const platform::Notification& note) override;
    void focusContent() override;
    void scrollToSelection() override;
    void windowWillStartLiveResize() override { startLiveResize(); }
    void windowDidEndLiveResize() override { endLiveResize(); }
    void splitViewWillStartResizing() override { startLiveResize(); }
    void splitViewDidEndResizing() override { endLiveResize(); }
    /// Sets the item size for the current width (live-resizing or settled mode).
    void updateItemSize();

protected:
    QWidget* loadBarView() override;
    void setupView() override;

private:
    void setItemSize(SizeMode mode);
    void relayout();
    void keepTopLeftItem();
    void restoreTopLeftItem();
    void startLiveResize();
    void endLiveResize();
    /// Hands the grid's selection to the list on a later turn.
    void gridSelectionDidChange();
    /// After the list's selection changed from outside the grid (a key, a menu command): the first newly selected
    /// item becomes the current one and is scrolled into view.
    void revealSelectionChange(const platform::IndexSet& shown);

    FileCollectionView* fileCollectionView_ = nullptr;
    GridSliderView* sliderView_ = nullptr;
    MetadataFileTableModel* model_ = nullptr;
    std::unique_ptr<FileItemTableCellView> column_;
    double collectionZoomFactor_ = 0.6;
    std::optional<int> saveTopLeftIndexPath_;
    bool isLiveResizing_ = false;
    QSizeF itemSize_;
    std::shared_ptr<MetadataFileList> list_;
    bool followingList_ = false;
};
