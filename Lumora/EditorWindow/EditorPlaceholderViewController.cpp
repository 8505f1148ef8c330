/*
 * Shows a section as a message above a plain list of file names, with a toolbar and Touch Bar
 * chosen by section. reloadFiles copies the files and selection of the window's list into the
 * view, and selectionDidChange writes the user's selection back. applyingSelection_ is up during
 * the first so that it does not set off the second. Once startObservations has run, each change
 * note from the file list repeats the copy, so the view keeps no state of its own that has to be
 * merged.
 */
#include "Lumora/EditorWindow/EditorPlaceholderViewController.hpp"

#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/EditorWindow/FileNamesModel.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char* sectionTitleKey(EditorContentSection section) {
    // Welcome leaves the switch and shares the title after it with any value outside the
    // enumeration. As there is no default label, compilers can warn when a new section is not
    // handled here.
    switch (section) {
    case EditorContentSection::preview:
        return "ToolbarPreviewSectionTitle";
    case EditorContentSection::tags:
        return "ToolbarTagsSectionTitle";
    case EditorContentSection::map:
        return "ToolbarMapSectionTitle";
    case EditorContentSection::raw:
        return "EditorRawSectionTitle";
    case EditorContentSection::welcome:
        break;
    }
    return "EditorWelcomeWindowSubtitle";
}

} // namespace

EditorPlaceholderViewController::EditorPlaceholderViewController(const std::shared_ptr<EditorWindowController>& window,
                                                                 EditorContentSection section)
    : EditorViewController(window, section) {}

EditorPlaceholderViewController::~EditorPlaceholderViewController() = default;

std::string EditorPlaceholderViewController::windowTitle() const {
    return TL(sectionTitleKey(section()));
}

std::string EditorPlaceholderViewController::windowSubtitle() const {
    const auto list = metadataFileList();
    // The selected count goes before the total: two of five files selected passes 2, then 5.
    // Without a list the subtitle is empty.
    return list ? TL("EditorPlaceholderWindowSubtitle", list->selection().size(), list->files().size()) : "";
}

QWidget* EditorPlaceholderViewController::loadSectionView() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(12, 12, 12, 12);
    messageLabel_ = new QLabel(QString::fromStdString(TL("EditorPlaceholderMessage", windowTitle())));
    messageLabel_->setWordWrap(true);
    messageLabel_->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(messageLabel_);
    fileListView_ = new QListView;
    fileListView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lets the view take one row's size for all of them, which holds only as long as every row is
    // equally high.
    fileListView_->setUniformItemSizes(true);
    model_ = new FileNamesModel(fileListView_);
    fileListView_->setModel(model_);
    // Must come after setModel, which gives the view a new selection model.
    QObject::connect(fileListView_->selectionModel(), &QItemSelectionModel::selectionChanged, fileListView_,
                     [this] { selectionDidChange(); });
    fileListView_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(fileListView_, &QWidget::customContextMenuRequested, fileListView_, [this](const QPoint& at) {
        // A menu is made for each request and deletes itself on closing. popup returns while the
        // menu is still open, so it could not be a local object. No menu opens when none is made.
        if (QMenu* menu = makeFileContextualMenu(fileListView_)) {
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(fileListView_->viewport()->mapToGlobal(at));
        }
    });
    layout->addWidget(fileListView_, 1);
    // Runs last because it needs both the model and the view. The selection signal is already
    // connected by now, so only applyingSelection_ keeps this first fill from being written back
    // to the list.
    reloadFiles();
    return view;
}

void EditorPlaceholderViewController::addSectionMenu(const std::string& titleKey, const std::string& symbol) {
    auto* menu = new QMenu;
    // The only entry is disabled, so the menu opens but offers nothing to choose.
    menu->addAction(QString::fromStdString(TL("EditorPlaceholderMenuUnavailableItem")))->setEnabled(false);
    addMenuToolbarItem(titleKey, symbol, menu);
}

void EditorPlaceholderViewController::addGoBackItem() {
    // The closures below outlive this call. Holding the window weakly, they do not keep it alive,
    // and each locks it again at the moment of use.
    const std::weak_ptr<EditorWindowController> weak = editorWindowController();
    toolbarItemSet()->addCustomView(
        {}, false, {},
        [weak]() -> QWidget* {
            auto* button = new QToolButton;
            button->setAutoRaise(true);
            button->setIcon(systemOrNamed("chevron.left"));
            button->setText(QString::fromStdString(TL("EditorWindowToolbarGoBackTitle")));
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            QObject::connect(button, &QToolButton::clicked, button, [weak] {
                if (const auto window = weak.lock())
                    window->perform("uninspectSelectedFiles:");
            });
            return button;
        },
        [weak](DynamicToolbarItem& item) {
            const auto window = weak.lock();
            ValidatedItem asked{"uninspectSelectedFiles:", 0, std::nullopt};
            // Tested from left to right: a window that is gone ends the test before it is
            // dereferenced, and the window is asked about the action only while it shows the raw
            // section.
            item.setEnabled(window && window->effectiveSection() == EditorContentSection::raw &&
                            window->validateUserInterfaceItem(asked));
        });
}

void EditorPlaceholderViewController::addSearchItem() {
    toolbarItemSet()->addCustomView(
        {}, false, TL("EditorWindowToolbarSearchValue"),
        []() -> QWidget* {
            auto* field = new QLineEdit;
            field->setPlaceholderText(QString::fromStdString(TL("EditorWindowToolbarSearchValue")));
            field->setToolTip(QString::fromStdString(TL("EditorWindowSearchValueTooltip")));
            field->setClearButtonEnabled(true);
            field->setMinimumWidth(200);
            return field;
        },
        // Searching needs the section's comparison table, which the stand-in has not.
        [](DynamicToolbarItem& item) { item.setEnabled(false); });
}

void EditorPlaceholderViewController::setupToolbar() {
    // Raw and tags each return with a set of their own; preview, map and welcome reach the items
    // at the end.
    if (section() == EditorContentSection::raw) {
        addGoBackItem();
        addFlexibleSpace();
        addSearchItem();
        addTasksItem();
        addFlexibleSpace();
        addSectionMenu("EditorWindowToolbarTags", "tag");
        addSectionMenu("EditorWindowToolbarExport", "arrowshape.turn.up.right");
        addHelpToolbarItem();
        return;
    }
    if (section() == EditorContentSection::tags) {
        addTagsSectionToolbarItems();
        return;
    }
    addOpenFilesToolbarItem();
    addRemoveFilesToolbarItem();
    addInspectFilesToolbarItem();
    addSaveAllFilesToolbarItem();
    addFlexibleSpace();
    addCenteredItem(0);
    addTasksItem();
    addFlexibleSpace();
    addSectionMenu("EditorWindowToolbarEditTags", "tag");
    addSectionMenu("EditorWindowToolbarSyncDates", "clock");
    addEditCoverArtToolbarItem();
    addDownloadInfoToolbarItem();
    addSectionMenu("EditorWindowToolbarEditLocation", "mappin.and.ellipse");
    addSectionMenu("EditorWindowToolbarSidecars", "arrow.triangle.2.circlepath.camera");
    addPresetsItem();
    addHelpToolbarItem();
}

void EditorPlaceholderViewController::setupTouchBar() {
    if (section() != EditorContentSection::raw) {
        addFileSectionTouchBarItems();
        return;
    }
    // The condition is constantly true, so this set does not depend on any state. It is added
    // before the space, the only item raw gets here.
    dynamicTouchBar().addItemSet([] { return true; });
    addFlexibleSpaceTouchBarItem();
}

void EditorPlaceholderViewController::startObservations() {
    // The subscription is tied to the list the window has now; with no list nothing is subscribed.
    const auto list = metadataFileList();
    if (!list)
        return;
    fileListDidChangeFilesSubscriber_.subscribe(
        MetadataFileList::didChangeFilesNotification(), list.get(), NoteDelivery::mainThread,
        std::static_pointer_cast<EditorPlaceholderViewController>(shared_from_this()),
        std::function<void(EditorPlaceholderViewController&, const platform::Notification&)>(
            [](EditorPlaceholderViewController& self, const platform::Notification&) {
                // The rows come first, so the interface state is worked out with the view already
                // showing the new files and selection.
                self.reloadFiles();
                self.reloadInterfaceState();
            }));
}

void EditorPlaceholderViewController::stopObservations() {
    fileListDidChangeFilesSubscriber_.unsubscribe();
}

void EditorPlaceholderViewController::focusFiles() {
    if (fileListView_)
        fileListView_->setFocus();
}

void EditorPlaceholderViewController::scrollToSelectedFiles() {
    if (!fileListView_)
        return;
    const auto selected = fileListView_->selectionModel()->selectedIndexes();
    if (!selected.isEmpty())
        fileListView_->scrollTo(selected.front());
}

void EditorPlaceholderViewController::reloadFiles() {
    const auto list = metadataFileList();
    if (!list || !model_)
        return;
    // Up from before the files are replaced until the current row is set, since each of these
    // steps can change the view's selection and would otherwise overwrite the list's with an
    // unfinished one.
    applyingSelection_ = true;
    model_->setFiles(list->files());
    QItemSelection selection;
    // Every index becomes a range of one row, collected and applied in a single call. With five
    // files and selection {1, 3}, the ranges 1-1 and 3-3 replace whatever was selected, and row 1
    // becomes current below. The files have to be set first, as the indexes count rows of the new
    // contents.
    for (const std::size_t index : list->selection()) {
        const QModelIndex row = model_->index(static_cast<int>(index));
        selection.select(row, row);
    }
    fileListView_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!list->selection().empty())
        fileListView_->selectionModel()->setCurrentIndex(model_->index(static_cast<int>(*list->selection().begin())),
                                                         QItemSelectionModel::NoUpdate);
    applyingSelection_ = false;
}

// Row numbers serve directly as list indexes, the same mapping reloadFiles uses in the other
// direction. If the list answers with a change note, reloadFiles selects the same rows again under
// its flag, and the exchange ends there.
void EditorPlaceholderViewController::selectionDidChange() {
    const auto list = metadataFileList();
    if (applyingSelection_ || !list)
        return;
    platform::IndexSet selection;
    for (const QModelIndex& row : fileListView_->selectionModel()->selectedRows())
        selection.insert(static_cast<std::size_t>(row.row()));
    list->setSelection(selection);
}
