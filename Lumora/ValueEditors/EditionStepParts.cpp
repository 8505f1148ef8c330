/*
 * Builds and swaps the interface parts that the wizard's windows share, and applies an edition to
 * a set's tags. The functions keep no state of their own. Touch bar buttons look up their
 * responder at each validation, and a replaced step view is hidden at once but deleted later.
 */
#include "Lumora/ValueEditors/EditionStepParts.hpp"

#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Shared/TL.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>

QLabel* makeStepInfoField(const char* key) {
    auto* field = new QLabel(QString::fromStdString(TL(key)));
    field->setWordWrap(true);
    field->setForegroundRole(QPalette::PlaceholderText);
    return field;
}

void applyEditionToTags(const TagValueTableValueSet& valueSet, const PresetEdition& edition) {
    PresetItem::Entries entries;
    // Every tag gets its own entry with the same edition, and all entries are applied in a single
    // call.
    for (const auto& item : valueSet.tagItems)
        entries.push_back(std::make_shared<const PresetItem::Entry>(item.name, edition));
    applyPresetEntries(valueSet.editors, entries);
}

void setupWizardTouchBar(DynamicTouchBar& touchBar, const std::shared_ptr<Responder>& responder) {
    touchBar.addItemSet([] { return true; });
    const auto button = [&](const char* key, const char* action) {
        touchBar.addButton({std::nullopt, TL(key), {}, {}, action, responder}, [](DynamicTouchBarItem& item) {
            // The target is held weakly, so a button whose responder is gone becomes disabled.
            const auto target = item.button()->target.lock();
            ValidatedItem validated{item.button()->action, 0, std::nullopt};
            item.setEnabled(target && target->validate(validated));
        });
    };
    button("PresetManagerCancelAction", "cancelEdition:");
    touchBar.addItem(DynamicTouchBar::flexibleSpaceIdentifier);
    button("PresetManagerGoBackAction", "goBackEdition:");
    button("PresetManagerContinueAction", "continueEdition:");
    // Comes last, once all the items have been added.
    touchBar.reloadDisplayedItems();
}

QHBoxLayout* makeWizardButtonRow(QWidget* leading, std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    // The row has no parent yet; the caller must add it to a layout.
    row->addWidget(leading);
    row->addStretch(1);
    for (QWidget* button : buttons)
        row->addWidget(button);
    return row;
}

void showStepView(QWidget& container, QWidget* view) {
    // The loop runs backwards because removeWidget shortens the layout: removing index 2 leaves 0
    // and 1 in place. Passing the view already shown keeps it.
    if (QLayout* layout = container.layout())
        for (int index = layout->count() - 1; index >= 0; --index)
            if (QWidget* shown = layout->itemAt(index)->widget(); shown && shown != view) {
                layout->removeWidget(shown);
                // Deletion waits for the event loop, so without hiding, the old step could remain
                // visible beside the new one.
                shown->hide();
                shown->deleteLater();
            }
    setFilledSubview(container, view);
}
