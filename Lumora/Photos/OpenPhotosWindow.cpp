/*
 * Builds the photo library browser's widgets and their layout, and returns them as a plain struct
 * of pointers. Nothing here loads data or connects a button; apart from the cancel callback handed
 * to the dialog, the widgets come out without behaviour. Each placeholder shares a layout cell
 * with the view it stands in for, so whoever uses the struct decides which of them is seen. The
 * widgets put into the layouts end up as descendants of the window and are deleted with it.
 */
#include "Lumora/Photos/OpenPhotosWindow.hpp"

#include "Lumora/FileBrowser/GridSliderView.hpp"
#include "Lumora/Kestrel/Views/CancellingDialog.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Photos/PhotoCollectionView.hpp"
#include "Lumora/Photos/PhotoCollectionViewItem.hpp"
#include "Lumora/Photos/PhotosAlbumTableCellView.hpp"
#include "Lumora/Shared/LocalizedText.hpp"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The label has no parent yet; adding it to a layout gives it one. The object name lets it be
// found among the window's children.
QLabel* makePlaceholder(const char* key, const char* objectName) {
    auto* label = new QLabel(localizedText(key));
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setForegroundRole(QPalette::PlaceholderText);
    // The label lies over a view, so clicks and wheel movements have to pass through to what is
    // beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QToolButton* makeZoomButton(const char* symbol, const char* key) {
    auto* button = new QToolButton;
    button->setIcon(systemOrNamed(symbol));
    button->setToolTip(localizedText(key));
    // The button shows only a symbol, so a screen reader needs the text as its name.
    button->setAccessibleName(localizedText(key));
    button->setAutoRaise(true);
    return button;
}

QPushButton* makeButton(const char* key, const char* objectName) {
    auto* button = new QPushButton(localizedText(key));
    button->setObjectName(objectName);
    // In a dialog, push buttons are auto-default unless told otherwise, and Return would then
    // press whichever has the focus. Only the button made default explicitly should answer to it.
    button->setAutoDefault(false);
    return button;
}

} // namespace

OpenPhotosWindow OpenPhotosWindow::make(std::function<void()> cancel) {
    OpenPhotosWindow made;
    made.window = new CancellingDialog(std::move(cancel));
    made.window->setObjectName("OpenPhotosWindow");
    made.window->setWindowTitle(localizedText("OpenPhotosWindowTitle"));
    made.window->resize(900, 600);
    auto* layout = new QVBoxLayout(made.window);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    auto* panes = new QSplitter(Qt::Horizontal);
    // Neither pane can be dragged down to nothing, so the album list and the grid both stay
    // reachable.
    panes->setChildrenCollapsible(false);

    // The album list, with its placeholder over it.
    auto* albums = new QWidget;
    auto* albumsLayout = new QGridLayout(albums);
    albumsLayout->setContentsMargins(0, 0, 0, 0);
    made.albumsTableView = new QTableView;
    made.albumsTableView->setObjectName("albumsTableView");
    // setItemDelegate() does not take ownership, so the delegate is given the table as its parent
    // and goes away with it.
    made.albumCell = new PhotosAlbumTableCellView(made.albumsTableView);
    made.albumsTableView->setItemDelegate(made.albumCell);
    made.albumsTableView->horizontalHeader()->hide();
    made.albumsTableView->horizontalHeader()->setStretchLastSection(true);
    made.albumsTableView->verticalHeader()->hide();
    // Fixed rows all take the default section size set next, which is the height the cell is made
    // for.
    made.albumsTableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    made.albumsTableView->verticalHeader()->setDefaultSectionSize(PhotosAlbumTableCellView::rowHeight);
    made.albumsTableView->setShowGrid(false);
    made.albumsTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    made.albumsTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    made.albumsTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The single column stretches to the table's width, so there is nothing to scroll to sideways.
    made.albumsTableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    made.albumsTableView->setMinimumWidth(180);
    made.albumsPlaceholderView = makePlaceholder("OpenPhotosWindowNoAlbumsLabel", "albumsPlaceholderView");
    albumsLayout->addWidget(made.albumsTableView, 0, 0);
    // Same cell as the table: the grid layout stacks the two, and the label, added later, lies on
    // top.
    albumsLayout->addWidget(made.albumsPlaceholderView, 0, 0);
    panes->addWidget(albums);

    // The grid, with the empty-library label over it.
    made.containerView = new QWidget;
    made.containerView->setObjectName("containerView");
    auto* containerLayout = new QGridLayout(made.containerView);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    // The item and the view need each other. The item is made first because the view's constructor
    // takes it, and it is told of its view just after.
    made.collectionItem = new PhotoCollectionViewItem;
    made.collectionView = new PhotoCollectionView(made.collectionItem, QSize(100, 100));
    made.collectionView->setObjectName("collectionView");
    made.collectionItem->setView(made.collectionView);
    made.emptyLibraryLabel = makePlaceholder("OpenPhotosWindowEmptyLibraryLabel", "emptyLibraryLabel");
    containerLayout->addWidget(made.collectionView, 0, 0);
    containerLayout->addWidget(made.emptyLibraryLabel, 0, 0);
    panes->addWidget(made.containerView);
    // When the window grows, the extra width is shared one part to the albums and four to the
    // grid: 100 more pixels give about 20 and 80.
    panes->setStretchFactor(0, 1);
    panes->setStretchFactor(1, 4);
    // Starting widths; together they make up the 900 the window is resized to, and the splitter
    // scales them to the room it really has.
    panes->setSizes({200, 700});
    // The panes take all spare height, and the row of buttons keeps its own.
    layout->addWidget(panes, 1);

    auto* buttons = new QHBoxLayout;
    made.zoomOutButton = makeZoomButton("minus.magnifyingglass", "OpenPhotosWindowZoomOutButton");
    made.zoomSlider = new GridSliderView;
    made.zoomSlider->setObjectName("zoomSlider");
    made.zoomSlider->setMinimumWidth(120);
    made.zoomInButton = makeZoomButton("plus.magnifyingglass", "OpenPhotosWindowZoomInButton");
    buttons->addWidget(made.zoomOutButton);
    buttons->addWidget(made.zoomSlider);
    buttons->addWidget(made.zoomInButton);
    // The stretch pushes the indicator and the two buttons to the right edge, away from the zoom
    // controls.
    buttons->addStretch(1);
    made.progressIndicator = new SpinningIndicator;
    buttons->addWidget(made.progressIndicator);
    made.cancelButton = makeButton("OpenPhotosWindowCancelButton", "cancelButton");
    made.chooseButton = makeButton("OpenPhotosWindowChooseButton", "chooseButton");
    // Return presses this button.
    made.chooseButton->setDefault(true);
    buttons->addWidget(made.cancelButton);
    buttons->addWidget(made.chooseButton);
    layout->addLayout(buttons);
    return made;
}
