#pragma once

#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Shared/SectionMenu.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <memory>
#include <optional>
#include <vector>

/// The menu of the sections of the application's tag set: `topItems`, one item per section (titled with its raw
/// text, its tag the section's position), `bottomItems`, separators between; the disabled "NoDefinedSectionTitle"
/// item when that leaves the menu empty. Choosing a section sends `applySectionAction` to `applySectionTarget` (to
/// the responder chain without one) with the item as sender; the handler reads the section's tag names back with
/// `sectionNames(sender)`. The menu rebuilds itself on each edit of the tag sets.
class SectionPopUpMenu : public SectionMenu {
public:
    explicit SectionPopUpMenu(const QString& title = {}, QWidget* parent = nullptr);

    /// Makes the shell's section menus (the Tags menu's four, found by identifier) menus of this kind.
    static void installAsSectionMenuSource();

    /// Items placed before the sections (the menu does not own them).
    std::optional<std::vector<QAction*>> topItems;
    /// Items placed after the sections (the menu does not own them).
    std::optional<std::vector<QAction*>> bottomItems;
    /// Kept for callers; the menu does not use it.
    std::optional<std::vector<QAction*>> emptyItems;
    std::weak_ptr<Responder> applySectionTarget;

    void reloadSectionItems() override;
    /// The tag names of the section item with that tag: the names that follow the section up to the next one; none
    /// for a tag outside the sections.
    std::optional<std::vector<TagName>> sectionNames(int tag) const;
    /// The tag names of the section a section item, or an item whose menu holds the section item at its tag, stands
    /// for.
    static std::optional<std::vector<TagName>> sectionNames(const QObject* sender);
    /// The placeholder item's action: nothing.
    void disabledMenuAction() {}

private:
    void addItem(QAction* item);
    void addSeparatorIfNeeded();
    /// Whether the action of a section item is enabled, for the target or else the responder chain.
    bool canApply(ValidatedItem& item) const;
    void applySection(QAction* item) const;
    void validateSectionItems();

    std::vector<std::vector<TagName>> sectionNames_;
    /// The items the menu made (sections, separators, placeholder), released at each rebuild.
    std::vector<QAction*> ownItems_;
    NoteSubscriber tagSetManagerDidEditSetsSubscriber_;
};
