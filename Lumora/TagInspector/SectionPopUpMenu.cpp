/*
 * Builds a menu out of a tag set's flat entry list, in which a section entry is followed by the
 * names that belong to it. The rebuild gives each section item a number, and that number is the
 * index into `sectionNames_` by which the lookups find the names again. Rebuilding happens at
 * construction and after each edit notification, while enabling is worked out afresh each time the
 * menu is about to show. The target, or the action registry without one, is asked both then and
 * again when an item is triggered.
 */
#include "Lumora/TagInspector/SectionPopUpMenu.hpp"

#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/MenuHelpers.hpp"
#include "Lumora/Shared/MenuSources.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QPointer>

SectionPopUpMenu::SectionPopUpMenu(const QString& title, QWidget* parent)
    : SectionMenu(title, parent) {
    // Rebuilding touches widgets, hence main-thread delivery; the QPointer turns null once the
    // menu is destroyed, so a late notification does nothing.
    tagSetManagerDidEditSetsSubscriber_.subscribe(
        TagSetManager::didEditSetsNotification(), &TagSetManager::shared(), NoteDelivery::mainThread,
        [menu = QPointer<SectionPopUpMenu>(this)](const platform::Notification&) {
            if (SectionPopUpMenu* shown = menu.data())
                shown->reloadSectionItems();
        });
    QObject::connect(this, &QMenu::aboutToShow, this, [this] { validateSectionItems(); });
    // `topItems` and `bottomItems` are plain members that trigger nothing when assigned, so a
    // caller that sets them after construction must call this again to see them.
    reloadSectionItems();
}

void SectionPopUpMenu::installAsSectionMenuSource() {
    MenuSources::setSectionMenuFactory(
        [](const QString& title, QWidget* parent) { return new SectionPopUpMenu(title, parent); });
}

void SectionPopUpMenu::addItem(QAction* item) {
    addAction(item);
}

// The leading `::` reaches the free helper; without it the method would name itself. A separator
// it returns is recorded so that the next rebuild deletes it.
void SectionPopUpMenu::addSeparatorIfNeeded() {
    if (QAction* separator = ::addSeparatorIfNeeded(*this))
        ownItems_.push_back(separator);
}

void SectionPopUpMenu::reloadSectionItems() {
    sectionNames_.clear();
    const auto items = actions();
    // `removeAction` only detaches: the callers' top and bottom items survive to be added again
    // below, while the menu's own items still need the deletes that follow.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        removeAction(*item);
    for (QAction* item : ownItems_)
        delete item;
    ownItems_.clear();

    if (topItems)
        for (QAction* item : *topItems)
            addItem(item);
    addSeparatorIfNeeded();
    // The entries A, x, y, B, z give the items A with tag 0 and B with tag 1, and `sectionNames_`
    // becomes {{x, y}, {z}}.
    for (const auto& entry : TagSetManager::shared().tagSet(TagSetManager::Domain::application).entries) {
        if (const auto* section = std::get_if<TagSection>(&entry.value)) {
            // An ampersand in a section's name is shown, not taken as a shortcut mark.
            auto* item = new QAction(QString::fromStdString(section->rawValue).replace('&', "&&"), this);
            // Must come before the `emplace_back` below: the size at this point is the index the
            // section's list is about to get, 0 for the first.
            item->setData(static_cast<int>(sectionNames_.size()));
            QObject::connect(item, &QAction::triggered, this, [this, item] { applySection(item); });
            sectionNames_.emplace_back();
            ownItems_.push_back(item);
            addItem(item);
        } else if (!sectionNames_.empty()) {
            // Names listed ahead of the first section belong to no item and are passed over.
            sectionNames_.back().push_back(std::get<TagName>(entry.value));
        }
    }
    addSeparatorIfNeeded();
    if (bottomItems)
        for (QAction* item : *bottomItems)
            addItem(item);
    if (actions().isEmpty()) {
        auto* placeholder = new QAction(QString::fromStdString(TL("NoDefinedSectionTitle")), this);
        // No section has a negative tag, so validation skips this item and it stays disabled.
        placeholder->setData(-1);
        placeholder->setEnabled(false);
        QObject::connect(placeholder, &QAction::triggered, this, [this] { disabledMenuAction(); });
        ownItems_.push_back(placeholder);
        addItem(placeholder);
    }
    if (reloadCompletion)
        reloadCompletion();
}

// A section without names yields an empty list, which differs from the none of a tag out of range.
std::optional<std::vector<TagName>> SectionPopUpMenu::sectionNames(int tag) const {
    if (tag < 0 || static_cast<std::size_t>(tag) >= sectionNames_.size())
        return std::nullopt;
    return sectionNames_[static_cast<std::size_t>(tag)];
}

std::optional<std::vector<TagName>> SectionPopUpMenu::sectionNames(const QObject* sender) {
    const auto* item = qobject_cast<const QAction*>(sender);
    if (!item)
        return std::nullopt;
    const int tag = item->data().toInt();
    // `dynamic_cast` because the class declares no `Q_OBJECT`, which `qobject_cast` would need.
    // The menu that made the item is its parent; an item with another parent is looked up through
    // the menus it was added to.
    if (const auto* menu = dynamic_cast<const SectionPopUpMenu*>(item->parent()))
        return menu->sectionNames(tag);
    for (const QObject* holder : item->associatedObjects())
        if (const auto* menu = dynamic_cast<const SectionPopUpMenu*>(holder))
            return menu->sectionNames(tag);
    return std::nullopt;
}

bool SectionPopUpMenu::canApply(ValidatedItem& item) const {
    if (item.action.empty())
        return false;
    // An expired target cannot be told from one never set, so both fall through to the registry.
    if (const auto target = applySectionTarget.lock())
        return target->respondsTo(item.action) && target->validate(item);
    return ActionRegistry::shared().validate(item);
}

void SectionPopUpMenu::applySection(QAction* item) const {
    ValidatedItem validated{applySectionAction, item->data().toInt(), std::nullopt};
    // The enabled state dates from the last time the menu was shown, so the check is repeated
    // against the target as it is now.
    if (!canApply(validated))
        return;
    if (const auto target = applySectionTarget.lock())
        target->perform(applySectionAction, item);
    else
        ActionRegistry::shared().perform(applySectionAction, nullptr, item);
}

void SectionPopUpMenu::validateSectionItems() {
    for (QAction* item : ownItems_) {
        const int tag = item->data().toInt();
        // A separator has no data, which `toInt` reads as 0, the first section's tag; the tag test
        // alone would not skip it.
        if (item->isSeparator() || tag < 0)
            continue;
        ValidatedItem validated{applySectionAction, tag, std::nullopt};
        item->setEnabled(canApply(validated));
    }
}
