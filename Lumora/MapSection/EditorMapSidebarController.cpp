/*
 * Shows the location shared by the selected files and turns clicks, segments and actions into
 * commands for the window. One table, indexed by Segment, ties each command to its action names
 * and title, and the segmented control, the push buttons, the responder and the validation all go
 * through it. Control runs from a widget or action to perform, which asks canPerform and then
 * hands the window's own action to the window. Data comes back through two notifications, which
 * refill the fields and refresh the enabled states. The widgets exist only once loadBarView has
 * run, so both reload methods return early before that.
 */
#include "Lumora/MapSection/EditorMapSidebarController.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionManager.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList+Location.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateWriter.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/EditorWindow/LocationActionTable.hpp"
#include "Lumora/EditorWindow/SidebarFrame.hpp"
#include "Lumora/FileBrowser/MetadataFileList.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

namespace {

using Segment = EditorMapSidebarController::Segment;

// A command of the sidebar: its own action, the window's action it sends (enabled by the window's rule of that
// action) and the segment's title.
struct Command {
    Selector action;
    // Differs from the sidebar's own action for copy, cut and paste only; the other four rows use
    // the same name twice.
    Selector windowAction;
    const char* segmentKey;
};

// The rows must stand in the order of Segment, because a segment's number is its index here:
// Segment::paste is 2 and finds the "pasteLocation:" row. The segmented control takes its titles
// in the same order, so a row moved alone would make a title run another command.
const std::array<Command, 7>& commands() {
    static const std::array<Command, 7> table{{
        {"copyLocation:", "copyLocationTags:", "EditorEditCopySegment"},
        {"cutLocation:", "cutLocationTags:", "EditorEditCutSegment"},
        {"pasteLocation:", "pasteLocationTags:", "EditorEditPasteSegment"},
        {"clearLocation:", "clearLocation:", "EditorEditClearSegment"},
        {"restoreLocation:", "restoreLocation:", "EditorEditRestoreSegment"},
        {"importLocation:", "importLocation:", "EditorMapSidebarImportSegment"},
        {"searchLocation:", "searchLocation:", "EditorMapSidebarSearchSegment"},
    }};
    return table;
}

// The index is not checked, so a segment cast from an integer must be tested against the table's
// size first, as segmentActions does.
const Command& command(Segment segment) {
    return commands()[static_cast<std::size_t>(segment)];
}

// Read-only still lets the user select and copy the text. Click focus keeps the field out of the
// Tab order.
QLineEdit* makeField() {
    auto* field = new QLineEdit;
    field->setReadOnly(true);
    field->setFrame(false);
    field->setFocusPolicy(Qt::ClickFocus);
    return field;
}

} // namespace

EditorMapSidebarController::EditorMapSidebarController(EditorViewController& section)
    : EditorBarController(section) {}

EditorMapSidebarController::~EditorMapSidebarController() = default;

QWidget* EditorMapSidebarController::loadBarView() {
    // The closures below capture this weak pointer, so neither the widgets nor the responder,
    // which the controller itself holds, keep the controller alive. A strong capture in the
    // responder would form a cycle. The controller must already be owned by a shared_ptr when this
    // runs.
    const auto weak = std::weak_ptr(std::static_pointer_cast<EditorMapSidebarController>(shared_from_this()));
    const SidebarFrame frame("EditorMapSidebar", 340, "EditorMapSidebarPlaceholder");
    placeholderView_ = frame.placeholderView;
    editionView_ = frame.editionView;
    auto* edition = frame.edition;
    std::vector<std::string> titles;
    for (const auto& each : commands())
        titles.push_back(TL(each.segmentKey));
    actionsSegmentControl_ = new SegmentedControl(titles);
    // The capture is a copy of the QPointer, which reads as null once the control is destroyed.
    actionsSegmentControl_->onSelect = [weak, control = actionsSegmentControl_](int) {
        if (const auto shown = weak.lock())
            shown->segmentActions(control.data());
    };
    edition->addWidget(actionsSegmentControl_);

    auto* fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fields->setRowWrapPolicy(QFormLayout::WrapAllRows);
    const auto addField = [&](const char* labelKey) {
        QLineEdit* field = makeField();
        fields->addRow(QString::fromStdString(TL(labelKey)), field);
        return field;
    };
    coordinateDDdddddField_ = addField("EditorMapSidebarDDdddddLabel");
    coordinateDDMMmmmField_ = addField("EditorMapSidebarDDMMmmmLabel");
    coordinateDDMMSSsField_ = addField("EditorMapSidebarDDMMSSsLabel");
    coordinateISO6709Field_ = addField("EditorMapSidebarISO6709Label");
    addressIPTCField_ = addField("EditorMapSidebarIPTCAddressLabel");
    edition->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const char* titleKey, Segment segment) {
        auto* button = new QPushButton(QString::fromStdString(TL(titleKey)));
        // The button is also the connection's context object, so the connection ends with the
        // button.
        QObject::connect(button, &QPushButton::clicked, button, [weak, segment, button] {
            if (const auto shown = weak.lock())
                shown->perform(segment, button);
        });
        buttons->addWidget(button);
        return button;
    };
    copyButton_ = addButton("MainMenuCopyLocationTags", Segment::copy);
    cutButton_ = addButton("MainMenuCutLocationTags", Segment::cut);
    pasteButton_ = addButton("MainMenuPasteLocationTags", Segment::paste);
    buttons->addStretch(1);
    edition->addLayout(buttons);
    edition->addStretch(1);

    responder_ = std::make_shared<Responder>();
    // Always gives a definite answer, never an empty optional: once the controller is gone it is
    // false.
    responder_->addValidator([weak](ValidatedItem& item) -> std::optional<bool> {
        const auto shown = weak.lock();
        return shown && shown->validateUserInterfaceItem(item);
    });
    // Each closure keeps its own copy of the segment, so the loop variable can change and go out
    // of scope.
    for (std::size_t index = 0; index < commands().size(); ++index)
        responder_->addAction(commands()[index].action, [weak, segment = static_cast<Segment>(index)](QObject* sender) {
            if (const auto shown = weak.lock())
                shown->perform(segment, sender);
        });
    responder_->addAction("segmentActions:", [weak](QObject* sender) {
        if (const auto shown = weak.lock())
            shown->segmentActions(sender);
    });
    ActionRegistry::shared().attach(frame.view, responder_);
    return frame.view;
}

void EditorMapSidebarController::setupView() {
    reloadFields();
}

// The fields.

void EditorMapSidebarController::reloadFields() {
    if (!viewIfLoaded())
        return;
    const auto list = metadataFileList();
    const auto editors = list ? list->selectedEditors() : std::vector<std::shared_ptr<TagEditor>>{};
    const auto coordinate = gpsCoordinate(editors);
    const auto address = iptcTextLocation(editors);
    const CoordinateWriter writer;
    // Takes the notation as a pointer to a CoordinateWriter method, so the four fields share one
    // rule: without a common coordinate the text is cleared, and no old value stays behind.
    const auto write = [&](QLineEdit& field, std::string (CoordinateWriter::*notation)(const Coordinate&) const) {
        field.setText(coordinate ? QString::fromStdString((writer.*notation)(*coordinate)) : QString());
        // Shows a long text from its start, as setText leaves the cursor at the end.
        field.setCursorPosition(0);
    };
    write(*coordinateDDdddddField_, &CoordinateWriter::DDddddd);
    write(*coordinateDDMMmmmField_, &CoordinateWriter::preDDMMmmm);
    write(*coordinateDDMMSSsField_, &CoordinateWriter::postDDMMSSs);
    write(*coordinateISO6709Field_, &CoordinateWriter::iso6709);
    // Without a common address the field shows a dash, while the coordinate fields are left blank.
    addressIPTCField_->setText(QString::fromStdString(address ? address->formattedAddress() : "-"));
    addressIPTCField_->setCursorPosition(0);
}

void EditorMapSidebarController::reloadInterfaceState() {
    EditorBarController::reloadInterfaceState();
    if (!viewIfLoaded())
        return;
    for (std::size_t index = 0; index < commands().size(); ++index)
        actionsSegmentControl_->setSegmentEnabled(static_cast<int>(index), canPerform(static_cast<Segment>(index)));
    copyButton_->setEnabled(canPerform(Segment::copy));
    cutButton_->setEnabled(canPerform(Segment::cut));
    pasteButton_->setEnabled(canPerform(Segment::paste));
    const auto list = metadataFileList();
    // A missing file list counts as an empty selection. Exactly one of the two views is hidden
    // afterwards.
    const bool empty = !list || list->isFileSelectionEmpty();
    editionView_->setHidden(empty);
    placeholderView_->setHidden(!empty);
}

// Observations.

void EditorMapSidebarController::startObservations() {
    const auto self = std::static_pointer_cast<EditorMapSidebarController>(shared_from_this());
    using Handler = std::function<void(EditorMapSidebarController&, const platform::Notification&)>;
    // No sender is named here, so the handler itself tests whether the flushed history concerns
    // the selected files.
    editionsManagerDidFlushHistorySubscriber_.subscribe(
        EditionManager::didFlushHistoryNotification, nullptr, NoteDelivery::mainQueue, self,
        Handler([](EditorMapSidebarController& sidebar, const platform::Notification& note) {
            sidebar.editionsManagerDidFlushHistory(note);
        }));
    // Tied to the list present at this moment; without a list there is no second subscription.
    // Following another list takes a new call.
    if (const auto list = metadataFileList())
        fileListDidChangeFilesSubscriber_.subscribe(
            MetadataFileList::didChangeFilesNotification(), list.get(), NoteDelivery::mainThread, self,
            Handler([](EditorMapSidebarController& sidebar, const platform::Notification&) {
                sidebar.reloadInterfaceState();
                sidebar.reloadFields();
            }));
}

void EditorMapSidebarController::stopObservations() {
    editionsManagerDidFlushHistorySubscriber_.unsubscribe();
    fileListDidChangeFilesSubscriber_.unsubscribe();
}

// The fields are read again only if the flush holds location editions of the selected files. The
// enabled states are refreshed on every flush, even one without a history.
void EditorMapSidebarController::editionsManagerDidFlushHistory(const platform::Notification& note) {
    const auto history = EditionManager::history(note);
    const auto list = metadataFileList();
    if (history && list && history->hasLocationEditions(list->selectedEditors()))
        reloadFields();
    reloadInterfaceState();
}

// Commands.

bool EditorMapSidebarController::canPerform(Segment segment) const {
    // An empty selection rules out every command before the window's rule is looked up. The lookup
    // uses the window's action name, so copy is judged by the rule of "copyLocationTags:", and an
    // action without a rule counts as disabled.
    const auto window = editorWindowController();
    if (!window || window->metadataFileList()->isFileSelectionEmpty())
        return false;
    const auto* rule = LocationActionTable::shared().rule(command(segment).windowAction);
    return rule && (*rule)(*window);
}

// Tests again at the moment of sending, because an enabled state on screen may be older than the
// current selection.
void EditorMapSidebarController::perform(Segment segment, QObject* sender) {
    if (!canPerform(segment))
        return;
    if (const auto window = editorWindowController())
        window->perform(command(segment).windowAction, sender);
}

void EditorMapSidebarController::segmentActions(QObject* sender) {
    if (!actionsSegmentControl_)
        return;
    // Must be read before the next line clears it. Clearing leaves no segment marked, so the
    // control behaves like a row of push buttons. With segment 2 chosen, the selection goes back
    // to -1 and paste is performed; with none chosen, the value is -1 and the range test stops it.
    const int selected = actionsSegmentControl_->selectedSegment();
    actionsSegmentControl_->setSelectedSegment(-1);
    if (selected >= 0 && selected < static_cast<int>(commands().size()))
        perform(static_cast<Segment>(selected), sender);
}

// Matches the sidebar's own action names, not the window's: "copyLocation:" is found at index 0
// and judged as copy, while "copyLocationTags:" matches no row and gives false.
bool EditorMapSidebarController::validateUserInterfaceItem(ValidatedItem& item) const {
    for (std::size_t index = 0; index < commands().size(); ++index)
        if (commands()[index].action == item.action)
            return canPerform(static_cast<Segment>(index));
    return false;
}
