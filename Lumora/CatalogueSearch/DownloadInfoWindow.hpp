#pragma once

#include <functional>

class ArtworkCollectionViewItem;
class ImageCollectionView;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QWidget;
class SpinningIndicator;

/// The widgets of the catalogue search sheet, laid out: a heading with an indicator, the two pages in one
/// container (the form, the result list beside the chosen result's values; the artwork grid) and the buttons of
/// both pages under them. The sheet's controller fills them and wires them to its actions.
struct DownloadInfoWindow {
    /// The grid's cell size, its label included.
    static constexpr int artworkCellWidth = 150;
    static constexpr int artworkCellHeight = 190;

    QDialog* window = nullptr;
    QLabel* titleTextField = nullptr;
    SpinningIndicator* progressIndicator = nullptr;
    QStackedWidget* contentContainerView = nullptr;
    QWidget* searchContentView = nullptr;
    QWidget* searchArtworksView = nullptr;

    QPushButton* cancelButton = nullptr;
    QPushButton* continueButton = nullptr;
    QPushButton* goBackButton = nullptr;
    QPushButton* noArtworkButton = nullptr;
    QPushButton* withArtworkButton = nullptr;

    QComboBox* servicePopUpButton = nullptr;
    QPushButton* accessButton = nullptr;
    QComboBox* languagePopUpButton = nullptr;
    QLineEdit* nameSearchField = nullptr;
    QLabel* seasonLabel = nullptr;
    QLineEdit* seasonSearchField = nullptr;
    QLabel* episodeLabel = nullptr;
    QLineEdit* episodeSearchField = nullptr;
    QPushButton* searchButton = nullptr;

    /// The result list, or its placeholder while the list is empty.
    QStackedWidget* resultsView = nullptr;
    QTableView* titleTableView = nullptr;
    QWidget* placeholderView = nullptr;
    QLabel* placeholderTextField = nullptr;
    QPushButton* placeholderAccessButton = nullptr;
    QTableView* infoTableView = nullptr;

    ImageCollectionView* artworkCollectionView = nullptr;
    ArtworkCollectionViewItem* artworkItem = nullptr;

    /// The window, whose Escape runs `cancel`.
    static DownloadInfoWindow make(std::function<void()> cancel);
};
