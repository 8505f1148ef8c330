/*
 * Runs the single-stream picker sheet: typed text goes to the background engine, and the picked
 * stream is held here, apart from the results.
 */
#include "Lumora/TagInspector/TagStreamPickerWindowController.hpp"

#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/TagStreamPickerNameTableCellView.hpp"

#include <QLineEdit>

TagStreamPickerWindowController::TagStreamPickerWindowController() = default;

FileItemTableCellView* TagStreamPickerWindowController::makeCellType() const {
    return new TagStreamPickerNameTableCellView;
}

SearchSheetWindowController::Setup TagStreamPickerWindowController::sheetSetup() {
    TouchBarButtonSettings apply;
    apply.width = 160;
    apply.title = TL("EditorPanelApplyTouchButton");
    apply.bezelColor = "accent";
    apply.action = "applySheet:";
    return {"TagStreamPickerWindow", "TagStreamPickerWindowTitle", QSize(520, 580), "PickerApplyButton", 160, apply};
}

// The comparison also covers clearing an empty pick, so the table selection and the components are
// refreshed only after a real change.
void TagStreamPickerWindowController::setSelectedTagStream(std::optional<TagStream> stream) {
    if (stream == selectedTagStream_)
        return;
    selectedTagStream_ = std::move(stream);
    reloadTableSelection();
    reloadComponents();
}

void TagStreamPickerWindowController::pick(const TagStream* stream) {
    // A null stream keeps the current pick.
    if (stream)
        setSelectedTagStream(*stream);
}

void TagStreamPickerWindowController::searchElements() {
    // Copying the last request carries its streams and filter over, so only the text changes from
    // one search to the next.
    auto request = searchEngine()->request();
    request.string = searchField()->text().toStdString();
    searchEngine()->makeRequest(std::move(request));
}
