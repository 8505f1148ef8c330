/*
 * Lets the user pick the tag of a preset entry from a searchable list. The list asks this step
 * which row is marked and reports picks to choose, which updates selectedTagName_, redraws the
 * marks, writes the cache and then has the sheet refresh. Only the tag's name is kept here; the
 * full item is looked up again when the cache is written. The same write also adjusts the cached
 * operation to the new tag.
 */
#include "Lumora/PresetsKeywords/PresetEditStepSelectTagsViewController.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"

#include "Lumora/PresetsKeywords/PresetEditEditionWindowController.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/ValueEditors/EditionStepParts.hpp"
#include "Lumora/ValueEditors/EditorChoice.hpp"

#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

QWidget* PresetEditStepSelectTagsViewController::makeInterface() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeStepInfoField("PresetEditStepSelectTagsInfo"));
    // This step owns the list, and the list is given these callbacks; strong pointers in them
    // would form a cycle that keeps both alive.
    const auto weak =
        std::weak_ptr(std::static_pointer_cast<PresetEditStepSelectTagsViewController>(shared_from_this()));
    tagList_ = PresetTagSearchList::make(*layout, {[weak](const TagItem& item) {
                                                       const auto step = weak.lock();
                                                       return step && step->selectedTagName_ == item.name;
                                                   },
                                                   [weak](const std::optional<TagItem>& item) {
                                                       if (const auto step = weak.lock())
                                                           step->choose(item);
                                                   },
                                                   {}});
    QObject::connect(tagList_->tableView(), &QAbstractItemView::doubleClicked, view,
                     weakAction(weak.lock(), &PresetEditStepSelectTagsViewController::selectAndContinue));
    forwardArrowKeys(*view, [list = std::weak_ptr(tagList_)](Qt::Key key) {
        // Any key other than up moves the selection down, so this relies on receiving arrow keys
        // only.
        if (const auto shown = list.lock())
            key == Qt::Key_Up ? shown->moveUp() : shown->moveDown();
    });
    // A preset is applied to other files: it sets no tag that describes a file's own picture.
    TagItemSearchRequest request(std::nullopt);
    request.filter = [](const TagItem& item) { return !describesOwnPicture(item.name); };
    tagList_->searchEngine().makeRequest(std::move(request));
    return view;
}

// Needs makeInterface to have run, since tagList_ is used unchecked. The name is set before the
// reload because the list's marking callback compares against it.
void PresetEditStepSelectTagsViewController::setup(const std::shared_ptr<PresetEditEditionWindowController>& sheet) {
    PresetEditStepViewController::setup(sheet);
    const auto* cache = sheetCache();
    selectedTagName_ = cache && cache->tagItem ? std::optional(cache->tagItem->name) : std::nullopt;
    tagList_->reloadTableSelection(true);
    focusEditorComponents();
}

void PresetEditStepSelectTagsViewController::focusEditorComponents() {
    tagList_->focus();
}

// An empty item clears the choice. The cache is written before the sheet reloads, so the sheet
// does not refresh from the previous tag.
void PresetEditStepSelectTagsViewController::choose(const std::optional<TagItem>& item) {
    selectedTagName_ = item ? std::optional(item->name) : std::nullopt;
    tagList_->reloadTableSelection(false);
    writeChoiceToCache();
    if (const auto sheet = presetWindowController())
        sheet->reloadEditionComponents();
}

void PresetEditStepSelectTagsViewController::writeChoiceToCache() const {
    auto* cache = sheetCache();
    if (!cache)
        return;
    // The lookup can give null, and then the cache loses its tag but keeps its operation.
    const TagItem* item = selectedTagName_ ? TagItem::item(*selectedTagName_) : nullptr;
    if (item) {
        const auto supported = actionViewControllerType(*item).supportedFlatPresetEditions();
        // A cache without an operation counts as keepCurrentValue, so once a tag is found
        // flatEdition holds a value. For example, if the cached operation is searched for and not
        // found in the new tag's list, keepCurrentValue replaces it.
        const auto current = cache->flatEdition.value_or(FlatPresetEdition::keepCurrentValue);
        cache->flatEdition = std::find(supported.begin(), supported.end(), current) != supported.end()
                                 ? current
                                 : FlatPresetEdition::keepCurrentValue;
    }
    cache->tagItem = item ? std::optional(*item) : std::nullopt;
}

// The apply flag is ignored: this step only records the tag, and the entry is not saved from here.
void PresetEditStepSelectTagsViewController::saveChangesToPresetEditionCache(bool) {
    writeChoiceToCache();
}

void PresetEditStepSelectTagsViewController::selectAndContinue() {
    if (const auto sheet = presetWindowController())
        sheet->continueEdition(nullptr);
}
