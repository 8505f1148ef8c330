#pragma once

#include "Lumora/FileBrowser/FileThumbnailLoader.hpp"
#include "Lumora/FileBrowser/ImageCollectionViewItem.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"

#include "Platform/OperationQueue.hpp"

#include <QPointer>
#include <QTimer>

#include <memory>
#include <vector>

class MetadataFile;
class QAbstractItemView;

/// The items of the file grid: each file's thumbnail, loaded in the background on the grid's own queue, turned by
/// the file's current EXIF orientation, with a turning progress indicator while it loads; under it the file's name,
/// in the accent colour while the file has unsaved edits; a map pin 4 points inside the picture's bottom-right
/// corner while the file has a GPS position; the selection border with corners of radius 4; the file's full path as
/// tool tip.
class FileCollectionViewItem : public ImageCollectionViewItem {
public:
    static constexpr const char* defaultIdentifier = "FileCollectionViewItem";
    /// The strip under the picture that holds the name.
    static constexpr int nameHeight = 14;
    static constexpr int pinSide = 16;
    static constexpr int pinInset = 4;

    /// `loader` as the grid's (none: one on `queue()`).
    explicit FileCollectionViewItem(std::shared_ptr<FileThumbnailLoader> loader = nullptr);

    /// The view drawn again when a picture comes or an edit is flushed.
    void setView(QAbstractItemView* view) { view_ = view; }

    /// The grid items' queue: eight at once.
    static platform::OperationQueue& queue();

    FileThumbnailLoader& loader() const { return *loader_; }

    QImage displayedContents(const QModelIndex& index) const override;
    std::optional<QSizeF> displayedContentsSize(const QModelIndex& index) const override;
    bool imageShouldFillContent() const override { return false; }
    qreal defaultCornerRadius() const override { return 0; }
    qreal borderCornerRadius() const override { return 4; }
    QRectF imageArea(const QRectF& item) const override;

    /// The colour of a file's name: the accent colour while it has unsaved edits.
    QColor nameColour(const MetadataFile& file, const QPalette& palette) const;
    /// Where the pin of an item is drawn, in the bottom right corner of its picture as drawn; none while its file has
    /// no GPS position.
    std::optional<QRectF> pinRect(const QRectF& item, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// The grid's item size (its icon size).
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    /// The step of their turn the progress indicators are drawn at.
    int spinnerStep() const { return spinnerStep_; }
    /// Whether the indicators still turn: the steps go on until one finds none drawn since the last.
    bool isTurningSpinners() const { return spinnerTimer_.isActive(); }

private:
    void redraw() const;
    /// Turns the indicators drawn since the last step by one step and draws them again.
    void turnSpinners();

    QPointer<QAbstractItemView> view_;
    std::shared_ptr<FileThumbnailLoader> loader_;
    NoteSubscriber didFlushHistory_;
    mutable QTimer spinnerTimer_;
    int spinnerStep_ = 0;
    /// Where indicators were drawn since the last step (viewport coordinates).
    mutable std::vector<QRect> spinning_;
};
