#include "Lumora/TagInspector/TagStreamPickerWindowController.hpp"

#include "Lumora/Shell/TL.hpp"
#include "Lumora/TagInspector/TagStreamPickerNameTableCellView.hpp"

#include <QLineEdit>

TagStreamPickerWindowController::TagStreamPickerWindowController()
    : searchEngine_(TagStreamSearchEngine::make()) {}

SinglePickerWindowController::Setup TagStreamPickerWindowController::setup() const {
    TouchBarButtonSettings apply;
    apply.width = 160;
    apply.title = TL("EditorPanelApplyTouchButton");
    apply.bezelColor = "accent";
    apply.action = "applySheet:";
    return {"TagStreamPickerWindow", "TagStreamPickerWindowTitle", "PickerApplyButton",
            new TagStreamPickerNameTableCellView, apply, 160};
}

void TagStreamPickerWindowController::setSelectedTagStream(std::optional<TagStream> stream) {
    if (stream == selectedTagStream_)
        return;
    selectedTagStream_ = std::move(stream);
    reloadTableSelection();
    reloadComponents();
}

QVariant TagStreamPickerWindowController::foundObjectValue(std::size_t row) const {
    const auto& found = searchEngine_->foundTagStreams();
    return row < found.size() ? PickerNameTableCellView::objectValue(found[row]) : QVariant();
}

bool TagStreamPickerWindowController::isPickedRow(std::size_t row) const {
    const auto& found = searchEngine_->foundTagStreams();
    return row < found.size() && selectedTagStream_ == found[row];
}

void TagStreamPickerWindowController::pickRow(std::size_t row) {
    const auto& found = searchEngine_->foundTagStreams();
    if (row < found.size())
        setSelectedTagStream(found[row]);
}

void TagStreamPickerWindowController::searchElements() {
    auto request = searchEngine_->request();
    request.string = searchField()->text().toStdString();
    searchEngine_->makeRequest(std::move(request));
}
