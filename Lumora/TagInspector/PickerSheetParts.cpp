/*
 * Builds the widgets shared by the picker sheets and wires them to callbacks given by the caller.
 * Clicks, text changes and leftover arrow keys run those callbacks, while touch bar buttons go
 * through a responder that also decides whether they are enabled. Models and event filters are
 * parented to the view or window they serve, so they end with it. For a table of marked rows the
 * model holds the picked state, and `reloadMarkedRows` copies it into the view's selection.
 */
#include "Lumora/TagInspector/PickerSheetParts.hpp"

#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/SharedViews/FileTableRowView.hpp"
#include "Lumora/TagInspector/PickerNameTableCellView.hpp"
#include "Lumora/TagInspector/PickerTableModel.hpp"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Passes on the arrow keys that no control of the window took.
class ArrowKeysFilter : public QObject {
public:
    // The window is the parent as well as the watched object, so the filter is destroyed with it
    // and `window_` stays valid.
    ArrowKeysFilter(QWidget& window, std::function<void(Qt::Key)> move)
        : QObject(&window)
        , window_(window)
        , move_(std::move(move)) {}

    // Qt offers a key press to the focused control first and passes it up to the parents if it is
    // ignored. Accepting only events watched on the window itself therefore leaves the arrow keys
    // to controls that use them, such as a focused table. An arrow with a modifier held, such as
    // Shift+Down, is not taken.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) || key->modifiers() != Qt::NoModifier)
            return false;
        move_(static_cast<Qt::Key>(key->key()));
        // Stops the event here, so the window does not handle the same key again.
        return true;
    }

private:
    QWidget& window_;
    std::function<void(Qt::Key)> move_;
};

} // namespace

// The dialog has no parent, so whoever receives it must see to its deletion.
QDialog* makeSheetWindow(const char* objectName, const char* titleKey, const QSize& size) {
    auto* window = new QDialog;
    window->setObjectName(objectName);
    window->setWindowTitle(localizedText(titleKey));
    window->resize(size);
    return window;
}

void attachResponder(QWidget& window, const std::shared_ptr<Responder>& responder) {
    ActionRegistry::shared().attach(&window, responder);
}

std::pair<QWidget*, QVBoxLayout*> makeContainerView(QWidget& window) {
    auto* windowLayout = new QVBoxLayout(&window);
    // Without this the style's default margins would add to the container's own 20 and 16.
    windowLayout->setContentsMargins(0, 0, 0, 0);
    auto* container = new QWidget;
    windowLayout->addWidget(container);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    return {container, layout};
}

QTableView* makeTextRowsTable(TextRowsTableModel::Source source, const char* objectName) {
    auto* view = new QTableView;
    // `setModel` does not take ownership; the view as parent is what deletes the model.
    view->setModel(new TextRowsTableModel(std::move(source), view));
    view->setObjectName(objectName);
    view->horizontalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setSectionsMovable(false);
    view->verticalHeader()->hide();
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setDragDropMode(QAbstractItemView::DragDrop);
    view->setDefaultDropAction(Qt::CopyAction);
    view->setDropIndicatorShown(true);
    // Drops go in between rows instead of replacing the contents of the row under the pointer.
    view->setDragDropOverwriteMode(false);
    return view;
}

QLabel* makeInstructionsField() {
    auto* field = new QLabel;
    QFont bold = field->font();
    bold.setBold(true);
    field->setFont(bold);
    field->setWordWrap(true);
    return field;
}

QLineEdit* makeSearchField(std::function<void()> search) {
    auto* field = new QLineEdit;
    field->setPlaceholderText(localizedText("PickerSearchFieldPlaceholder"));
    field->setClearButtonEnabled(true);
    // `textChanged` also fires when code sets the text, not only when the user types, so filling
    // the field starts a search too.
    QObject::connect(field, &QLineEdit::textChanged, field, [search = std::move(search)] { search(); });
    return field;
}

QProgressBar* makeProgressIndicator() {
    auto* indicator = new QProgressBar;
    indicator->setTextVisible(false);
    indicator->setFixedSize(48, 10);
    indicator->hide();
    return indicator;
}

void showSearching(QProgressBar& indicator, bool searching) {
    // A range of nothing spins; a full one stands still.
    indicator.setRange(0, searching ? 0 : 1);
    indicator.setVisible(searching);
}

QPushButton* makeSheetButton(const char* titleKey, std::function<void()> action, bool isDefault) {
    auto* button = new QPushButton(localizedText(titleKey));
    // Push buttons in a dialog are auto-default unless told otherwise, and one with the focus
    // would then take Return from the default button.
    button->setAutoDefault(false);
    button->setDefault(isDefault);
    QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] { action(); });
    return button;
}

void setupSheetTouchBar(DynamicTouchBar& touchBar, const std::shared_ptr<Responder>& responder,
                        std::vector<TouchBarButtonSettings> buttons) {
    touchBar.addItemSet([] { return true; });
    touchBar.addItem(DynamicTouchBar::flexibleSpaceIdentifier);
    for (auto& button : buttons) {
        // The target must be set before the settings are moved into the touch bar on the next
        // line.
        button.target = responder;
        touchBar.addButton(std::move(button), [](DynamicTouchBarItem& item) {
            // The target is held weakly, so it is looked up at each check; once the responder is
            // gone the button is disabled. It must both answer the action and validate it, in that
            // order.
            const auto target = item.button()->target.lock();
            ValidatedItem validated{item.button()->action, 0, std::nullopt};
            item.setEnabled(target && target->respondsTo(validated.action) && target->validate(validated));
        });
    }
    touchBar.addItem(DynamicTouchBar::flexibleSpaceIdentifier);
}

void forwardArrowKeys(QWidget& window, std::function<void(Qt::Key)> move) {
    window.installEventFilter(new ArrowKeysFilter(window, std::move(move)));
}

void moveTableSelection(QAbstractItemView& table, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // `sendEvent` delivers at once, before returning, so the event can live on the stack. Sending
    // it to the table directly bypasses the focus, which may stay in the search field.
    QCoreApplication::sendEvent(&table, &press);
}

QTableView* makeStepTable(FileItemTableCellView* cellType, PickerTableModel* model) {
    auto* table = new QTableView;
    // The table becomes the model's owner, replacing any parent it had; a model must not be given
    // to two tables.
    model->setParent(table);
    table->setModel(model);
    FileTableRowView::install(*table, {cellType});
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionsMovable(false);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return table;
}

void reloadMarkedRows(QTableView& table, PickerTableModel& model, bool centre) {
    // The marks are refreshed before the selection is rebuilt from the same role, so both show the
    // same picked entry. With only row 4 marked, `marked` is {4}, row 4 is selected and made
    // current.
    model.reloadFirstColumn();
    platform::IndexSet marked;
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.data(model.index(row, 0), PickerNameTableCellView::isSelectedRole).toBool())
            marked.insert(static_cast<std::size_t>(row));
    // Also runs with an empty set, so an earlier selection does not outlast its mark; the current
    // index and the scroll position are then left alone.
    selectOnlyRows(table, marked);
    if (marked.empty())
        return;
    const int first = static_cast<int>(*marked.begin());
    // `NoUpdate` moves the current row, from which arrow keys continue, without changing the
    // selection just made.
    table.selectionModel()->setCurrentIndex(model.index(first, 0), QItemSelectionModel::NoUpdate);
    if (centre)
        centreRow(table, first);
}
