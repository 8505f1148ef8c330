/*
 * Builds the dialog's widgets and layouts and hands them back as a struct of plain pointers. A
 * heading with a progress indicator stands above a stack of two pages, search and artwork, with
 * one row of buttons below for both. Inside the search page a second stack swaps the result list
 * for a placeholder message. Apart from the cancel function given to the dialog and the link
 * between artwork item and view, no behaviour is attached here: filling, connecting and showing
 * the widgets is left to the caller.
 */
#include "Lumora/CatalogueSearch/DownloadInfoWindow.hpp"

#include "Lumora/CatalogueSearch/ArtworkCollectionViewItem.hpp"
#include "Lumora/CatalogueSearch/StoreMediaSearchTableCellView.hpp"
#include "Lumora/FileBrowser/ImageCollectionView.hpp"
#include "Lumora/Kestrel/Views/CancellingDialog.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Shared/LocalizedText.hpp"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QPushButton* makeButton(const char* key) {
    auto* button = new QPushButton(localizedText(key));
    // Push buttons in a dialog are auto-default otherwise, and pressing Return in a text field
    // would then click one of them.
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLabel(const char* key) {
    auto* label = new QLabel(localizedText(key));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QTableView* makeTable(const char* objectName) {
    auto* table = new QTableView;
    table->setObjectName(objectName);
    // A view does not take ownership of its delegate, so the table is made its parent and deletes
    // it.
    table->setItemDelegate(new StoreMediaSearchTableCellView(table));
    table->horizontalHeader()->hide();
    // The last column fills the width, which goes with the horizontal scroll bar being off.
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    // Fixed keeps the user from dragging row heights; they change only when the program sets them.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setShowGrid(false);
    table->setWordWrap(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolling by pixel lets a row taller than the others pass gradually instead of jumping by
    // its whole height.
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    return table;
}

} // namespace

DownloadInfoWindow DownloadInfoWindow::make(std::function<void()> cancel) {
    DownloadInfoWindow made;
    made.window = new CancellingDialog(std::move(cancel));
    made.window->setObjectName("DownloadInfoWindow");
    made.window->setWindowTitle(localizedText("StoreImporterWindowTitle"));
    made.window->resize(820, 560);
    // Giving the dialog to the layout installs it there. Widgets added to it, directly or through
    // nested layouts and stacks, become descendants of the dialog and are deleted with it.
    auto* layout = new QVBoxLayout(made.window);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);

    auto* heading = new QHBoxLayout;
    made.titleTextField = new QLabel;
    QFont bold = made.titleTextField->font();
    bold.setBold(true);
    made.titleTextField->setFont(bold);
    made.progressIndicator = new SpinningIndicator;
    // The title takes the spare width, which keeps the indicator at the far end of the row.
    heading->addWidget(made.titleTextField, 1);
    heading->addWidget(made.progressIndicator);
    layout->addLayout(heading);

    // Pages are numbered in the order they are added: search is 0 and artwork is 1. The first one
    // added is the current page until another is chosen.
    made.contentContainerView = new QStackedWidget;
    layout->addWidget(made.contentContainerView, 1);

    // The search page: the form, then the result list beside the chosen result's values.
    made.searchContentView = new QWidget;
    auto* search = new QVBoxLayout(made.searchContentView);
    search->setContentsMargins(0, 0, 0, 0);
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(8);
    // Only the middle column grows with the window; the labels and buttons on either side keep
    // their natural width.
    form->setColumnStretch(1, 1);
    made.servicePopUpButton = new QComboBox;
    made.servicePopUpButton->setObjectName("servicePopUpButton");
    made.accessButton = makeButton("StoreImporterAccessAction");
    form->addWidget(makeLabel("StoreImporterServiceLabel"), 0, 0);
    form->addWidget(made.servicePopUpButton, 0, 1);
    form->addWidget(made.accessButton, 0, 2);
    made.languagePopUpButton = new QComboBox;
    made.languagePopUpButton->setObjectName("languagePopUpButton");
    form->addWidget(makeLabel("StoreImporterLanguageLabel"), 1, 0);
    form->addWidget(made.languagePopUpButton, 1, 1);
    made.nameSearchField = new QLineEdit;
    made.nameSearchField->setObjectName("nameSearchField");
    made.nameSearchField->setPlaceholderText(localizedText("StoreImporterNamePlaceholder"));
    made.searchButton = makeButton("StoreImporterSearchAction");
    form->addWidget(makeLabel("StoreImporterNameLabel"), 2, 0);
    form->addWidget(made.nameSearchField, 2, 1);
    form->addWidget(made.searchButton, 2, 2);
    // Season and episode share one form row. The season label sits in the label column, in line
    // with those above, while the two fields and the episode label share a nested layout across
    // the other two columns. Both labels are kept in the struct, unlike the other form labels, so
    // the caller can reach them together with their fields.
    auto* numbers = new QHBoxLayout;
    made.seasonLabel = makeLabel("StoreImporterSeasonLabel");
    made.seasonSearchField = new QLineEdit;
    made.seasonSearchField->setObjectName("seasonSearchField");
    made.seasonSearchField->setMaximumWidth(80);
    made.episodeLabel = makeLabel("StoreImporterEpisodeLabel");
    made.episodeSearchField = new QLineEdit;
    made.episodeSearchField->setObjectName("episodeSearchField");
    made.episodeSearchField->setMaximumWidth(80);
    numbers->addWidget(made.seasonSearchField);
    numbers->addSpacing(12);
    numbers->addWidget(made.episodeLabel);
    numbers->addWidget(made.episodeSearchField);
    // The stretch takes up the spare width, so the two narrow fields stay together on the left.
    numbers->addStretch(1);
    form->addWidget(made.seasonLabel, 3, 0);
    form->addLayout(numbers, 3, 1, 1, 2);
    search->addLayout(form);

    auto* lists = new QSplitter(Qt::Horizontal);
    // Neither side can be dragged down to nothing.
    lists->setChildrenCollapsible(false);
    // The result table is page 0 and the placeholder page 1. Swapping them happens inside the left
    // half of the splitter, so the value table beside it stays in place.
    made.resultsView = new QStackedWidget;
    made.titleTableView = makeTable("titleTableView");
    // With the fixed resize mode from makeTable() this is the height of each title row. The value
    // table gets no such height here.
    made.titleTableView->verticalHeader()->setDefaultSectionSize(28);
    made.resultsView->addWidget(made.titleTableView);
    made.placeholderView = new QWidget;
    // A plain widget does not fill its own background. With the Base role it has the colour of an
    // item view, so the placeholder looks like an empty list.
    made.placeholderView->setAutoFillBackground(true);
    made.placeholderView->setBackgroundRole(QPalette::Base);
    auto* placeholder = new QVBoxLayout(made.placeholderView);
    placeholder->addStretch(1);
    made.placeholderTextField = new QLabel;
    made.placeholderTextField->setObjectName("placeholderTextField");
    made.placeholderTextField->setWordWrap(true);
    made.placeholderTextField->setAlignment(Qt::AlignCenter);
    made.placeholderTextField->setForegroundRole(QPalette::PlaceholderText);
    // A message containing characters such as "<" is shown literally instead of being taken for
    // rich text.
    made.placeholderTextField->setTextFormat(Qt::PlainText);
    placeholder->addWidget(made.placeholderTextField);
    made.placeholderAccessButton = makeButton("StoreImporterAccessAction");
    placeholder->addWidget(made.placeholderAccessButton, 0, Qt::AlignHCenter);
    // Together with the stretch added first, this centres the message and its button vertically.
    placeholder->addStretch(1);
    made.resultsView->addWidget(made.placeholderView);
    made.infoTableView = makeTable("infoTableView");
    lists->addWidget(made.resultsView);
    lists->addWidget(made.infoTableView);
    // The indexes follow the order of the addWidget calls, results 0 and values 1. The factors
    // have to be set after those calls, as an index without a widget is ignored.
    lists->setStretchFactor(0, 2);
    lists->setStretchFactor(1, 3);
    search->addWidget(lists, 1);
    made.contentContainerView->addWidget(made.searchContentView);

    // The artwork page.
    made.searchArtworksView = new QWidget;
    auto* artworks = new QVBoxLayout(made.searchArtworksView);
    artworks->setContentsMargins(0, 0, 0, 0);
    // The item comes first because the view is built around it. The setView() call below closes
    // the circle: without it the progress timer would not start and a fetched image would not
    // trigger a repaint.
    made.artworkItem = new ArtworkCollectionViewItem;
    made.artworkCollectionView = new ImageCollectionView(made.artworkItem, QSize(artworkCellWidth, artworkCellHeight));
    made.artworkCollectionView->setObjectName("artworkCollectionView");
    made.artworkCollectionView->setSelectionMode(QAbstractItemView::SingleSelection);
    made.artworkItem->setView(made.artworkCollectionView);
    artworks->addWidget(made.artworkCollectionView);
    made.contentContainerView->addWidget(made.searchArtworksView);

    // The row lies outside the page stack, so it stays when the page changes. None of the buttons
    // is hidden here, whichever page they belong to.
    auto* buttons = new QHBoxLayout;
    made.goBackButton = makeButton("StoreImporterGoBackAction");
    made.cancelButton = makeButton("StoreImporterCancelAction");
    made.continueButton = makeButton("StoreImporterContinueAction");
    made.noArtworkButton = makeButton("StoreImporterNoArtworkAction");
    made.withArtworkButton = makeButton("StoreImporterWithArtworkAction");
    buttons->addWidget(made.goBackButton);
    // This gap sets the back button apart on the left; the others follow on the right in the order
    // of the list below.
    buttons->addStretch(1);
    for (QPushButton* button : {made.cancelButton, made.continueButton, made.noArtworkButton, made.withArtworkButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    return made;
}
