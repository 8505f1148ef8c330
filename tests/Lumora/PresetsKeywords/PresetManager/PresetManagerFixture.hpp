#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"
#include "Lumora/PresetsKeywords/PresetManagerWindowController.hpp"

#include <gtest/gtest.h>

#include <QModelIndex>

#include <memory>
#include <string>
#include <vector>

namespace presettest {

/// A group as a test writes it: its name and the names of its presets.
struct GroupShape {
    std::string name;
    std::vector<std::string> presets;
    bool operator==(const GroupShape&) const = default;
};
using StoreShape = std::vector<GroupShape>;

/// The groups of a store, by name.
StoreShape shapeOf(const PresetManager::Groups& groups);
/// What the settings hold under "LUKPresets", read back as a new store would read it.
StoreShape storedShape();
/// "Name[A,B] Other[]", for failure messages.
std::string describe(const StoreShape& shape);

/// A preset manager window over the shared store, emptied before and after each test; the store is filled with
/// groups of new, entry-less presets by name.
class PresetManagerTest : public ::testing::Test {
protected:
    PresetManagerTest();
    ~PresetManagerTest() override;

    /// Replaces the shared groups (nothing saved) and gives them.
    PresetManager::Groups store(const StoreShape& shape);
    /// The preset of that name in the shared store (first found).
    std::shared_ptr<PresetItem> preset(const std::string& name) const;
    std::shared_ptr<PresetGroup> group(const std::string& name) const;
    static void select(PresetManager::Selection items);
    /// The outline row of a group or preset.
    QModelIndex rowOf(const EquatableObject* item) const;
    /// The texts of the outline's rows from the top: "Travel", "  Trip (2)".
    std::vector<std::string> outlineRows() const;

    std::shared_ptr<PresetManagerWindowController> window = std::make_shared<PresetManagerWindowController>();
};

} // namespace presettest
