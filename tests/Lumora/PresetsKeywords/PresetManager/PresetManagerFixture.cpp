/*
 * Turns plain lists of names into live preset groups and back, so that a test compares shapes
 * instead of object graphs. store() fills the shared PresetManager, the lookups find objects in it
 * by name, and shapeOf() with describe() reduces groups to something comparable and printable.
 * storedShape() goes through the saved settings instead, which tells a change that was saved from
 * one that only reached memory. The fixture empties the shared store around each test, because
 * that store lives on between them.
 */
#include "PresetManagerFixture.hpp"

#include "Lumora/PresetsKeywords/PresetGroupsModel.hpp"
#include "Lumora/PresetsKeywords/PresetGroupsViewController.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"
#include "Lumora/Support/Pump.hpp"

#include <QTest>

namespace presettest {

StoreShape shapeOf(const PresetManager::Groups& groups) {
    StoreShape shape;
    for (const auto& group : groups) {
        GroupShape shown{group->name(), {}};
        for (const auto& preset : group->presets())
            shown.presets.push_back(preset->name());
        shape.push_back(std::move(shown));
    }
    return shape;
}

// A second manager does the loading, so a change that was made in the shared one but not saved is
// absent here.
StoreShape storedShape() {
    PresetManager stored;
    stored.loadFromDefaults();
    return shapeOf(stored.groups());
}

std::string describe(const StoreShape& shape) {
    std::string text;
    for (const auto& group : shape) {
        // Testing the text instead of an index works even after an unnamed group, since that one
        // has already added "[]".
        if (!text.empty())
            text += ' ';
        text += group.name + "[";
        for (std::size_t index = 0; index < group.presets.size(); ++index)
            text += (index ? "," : "") + group.presets[index];
        text += "]";
    }
    return text;
}

// The window member is built before this body runs, so it is already there to follow the emptying
// of the store.
PresetManagerTest::PresetManagerTest() {
    PresetManager::shared().setGroups({});
    PresetManager::shared().setSelectedItems({});
    window->showWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window->window()));
    testsupport::pumpEvents();
}

PresetManagerTest::~PresetManagerTest() {
    window->close();
    testsupport::pumpEvents();
    PresetManager::shared().setSelectedItems({});
    PresetManager::shared().setGroups({});
}

PresetManager::Groups PresetManagerTest::store(const StoreShape& shape) {
    PresetManager::Groups groups;
    for (const auto& shown : shape) {
        PresetGroup::Presets presets;
        for (const auto& name : shown.presets)
            presets.push_back(std::make_shared<PresetItem>(name, "", PresetItem::Entries{}));
        groups.push_back(std::make_shared<PresetGroup>(shown.name, "", presets));
    }
    PresetManager::shared().setGroups(groups);
    return groups;
}

// A missing name fails the test without stopping it, and the caller goes on with a null pointer.
std::shared_ptr<PresetItem> PresetManagerTest::preset(const std::string& name) const {
    for (const auto& group : PresetManager::shared().groups())
        for (const auto& preset : group->presets())
            if (preset->name() == name)
                return preset;
    ADD_FAILURE() << "no preset " << name;
    return nullptr;
}

std::shared_ptr<PresetGroup> PresetManagerTest::group(const std::string& name) const {
    for (const auto& group : PresetManager::shared().groups())
        if (group->name() == name)
            return group;
    ADD_FAILURE() << "no group " << name;
    return nullptr;
}

void PresetManagerTest::select(PresetManager::Selection items) {
    PresetManager::shared().setSelectedItems(std::move(items));
}

QModelIndex PresetManagerTest::rowOf(const EquatableObject* item) const {
    return window->groupsViewController()->model()->indexOf(item);
}

// A preset row is two spaces, the name and the entry count, so an unnamed preset without entries
// reads "   (0)", with three spaces in front.
std::vector<std::string> PresetManagerTest::outlineRows() const {
    std::vector<std::string> rows;
    const auto& outline = *window->groupsViewController();
    for (const QModelIndex& row : outline.shownRows()) {
        const auto item = outline.model()->item(row);
        if (const auto group = std::dynamic_pointer_cast<PresetGroup>(item))
            rows.push_back(group->name());
        else if (const auto preset = std::dynamic_pointer_cast<PresetItem>(item))
            rows.push_back("  " + preset->name() + " (" + std::to_string(preset->entries().size()) + ")");
    }
    return rows;
}

} // namespace presettest
