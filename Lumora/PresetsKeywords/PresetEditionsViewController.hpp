#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetGroup.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/PresetsKeywords/PresetEditableProperty.hpp"
#include "Lumora/SharedViews/RightClickViews.hpp"
#include "Lumora/TagInspector/ContentValue.hpp"
#include "Lumora/TagInspector/TextRowsTableModel.hpp"
#include "Platform/IndexSet.hpp"

#include <QPointer>
#include <QPushButton>

#include <memory>
#include <optional>
#include <vector>

class PresetEditionsTableModel;
class PresetManagerWindowController;
class QMimeData;
class SplitViewTracker;

/// The right side of the preset manager: the first selected group (its name and description) or preset (its name,
/// description and entries, each drawn as its tag's value editor shows it) as a content table; a placeholder while
/// nothing is selected. From it the user opens the name, description and entry sheets (through the window, on the
/// next turn of the main loop), adds a preset to the group or an entry to the preset, removes entries and moves
/// them by drag and drop. Main thread only.
class PresetEditionsViewController : public ViewController {
public:
    /// The drag type of an entry row: "private.editionsTableViewRow" and a UUID made once per run.
    static const QString& editionsTableViewRowPBType();
    /// The rows before the first entry.
    static constexpr int entryRowOffset = 4;

    explicit PresetEditionsViewController(const std::shared_ptr<PresetManagerWindowController>& controller);
    ~PresetEditionsViewController() override;

    RightClickTableView* tableView() const { return tableView_; }
    PresetEditionsTableModel* model() const { return model_; }
    QWidget* contentView() const { return contentView_; }
    QWidget* placeholderView() const { return placeholderView_; }
    QPushButton* addPresetButton() const { return addPresetButton_; }
    QPushButton* addEditionButton() const { return addEditionButton_; }
    QMenu* entriesMoreMenu() const { return entriesMoreMenu_; }
    const std::shared_ptr<EquatableObject>& selectedItem() const { return selectedItem_; }
    const std::shared_ptr<Responder>& responder() const { return responder_; }

    void setupComponents();
    void reloadComponents();
    /// Opens, on the next turn of the main loop, the sheet of the row: the name or description sheet, or the entry
    /// sheet on that entry; nothing for a header.
    void editRow(int row);
    /// The rows of the shown item.
    std::vector<PresetEditableProperty> properties() const;
    /// What a name, description or entry row shows; none for a header, or an entry whose tag the catalogue lacks.
    std::optional<ContentValue> contentValue(const PresetEditableProperty& property) const;
    std::string headerText(const PresetEditableProperty& property) const;

    void presetManagerDidChangeGroups(const platform::Notification& note);
    void presetGroupDidChangeInfo(const platform::Notification& note);
    void presetItemDidChangeInfo(const platform::Notification& note);
    void presetItemDidChangeEntries(const platform::Notification& note);

    bool canCreatePresetItem() const;
    bool canCreatePresetEdition() const;
    bool canDeleteSelectedEntries() const;
    bool canEditSelectedEntries() const;
    void createPresetItem();
    void createPresetEdition();
    void deleteSelectedEntries();
    void editSelectedEntries();
    bool validateUserInterfaceItem(ValidatedItem& item) const;

    /// The drag data of the entry rows among `rows`; none when there is none.
    std::unique_ptr<QMimeData> writeRows(const platform::IndexSet& rows) const;
    /// A move above an entry row (or below the last one) of a shown preset; never onto a row.
    bool validateDrop(const QMimeData& data, std::size_t row, TableDropOperation operation) const;
    /// Moves the dragged entries, in their order, before the entry of `row` (counted before the move).
    bool acceptDrop(const QMimeData& data, std::size_t row, TableDropOperation operation);

protected:
    QWidget* makeView() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<PresetItem> shownPreset() const;
    std::shared_ptr<PresetGroup> shownGroup() const;
    /// Whether the notification is about the shown item.
    bool isAboutShownItem(const platform::Notification& note) const;
    void resizeRowHeights();

    std::weak_ptr<PresetManagerWindowController> windowController_;
    QPointer<RightClickTableView> tableView_;
    /// Owned by the table.
    PresetEditionsTableModel* model_ = nullptr;
    QPointer<QWidget> contentView_;
    QPointer<QWidget> placeholderView_;
    QPointer<QPushButton> addPresetButton_;
    QPointer<QPushButton> addEditionButton_;
    QPointer<QMenu> entriesMoreMenu_;
    std::shared_ptr<SplitViewTracker> splitViewTracker_;
    std::shared_ptr<EquatableObject> selectedItem_;
    std::shared_ptr<Responder> responder_;
    NoteSubscriber managerDidChangeGroupsSubscriber_;
    NoteSubscriber presetGroupDidChangeInfoSubscriber_;
    NoteSubscriber presetItemDidChangeInfoSubscriber_;
    NoteSubscriber presetItemDidChangeEntriesSubscriber_;
    NoteSubscriber splitViewDidEndResizingSubscriber_;
};
