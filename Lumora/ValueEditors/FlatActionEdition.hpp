#pragma once

#include "Lumora/ValueEditors/FlatPresetEdition.hpp"

#include <optional>
#include <string>
#include <vector>

/// An action the editor wizard's action step offers: one of the twelve preset operations, or the distribution of
/// dates over the selected files.
class FlatActionEdition {
public:
    static FlatActionEdition presetEdition(FlatPresetEdition edition) { return FlatActionEdition(edition); }
    static FlatActionEdition dateDistribution() { return FlatActionEdition(std::nullopt); }

    /// The twelve preset operations in declaration order.
    static std::vector<FlatActionEdition> allPresetEditions();
    /// The preset operations, then the date distribution.
    static std::vector<FlatActionEdition> allCases();

    /// The preset operation; none for the date distribution.
    const std::optional<FlatPresetEdition>& presetEditionValue() const { return presetEdition_; }
    bool isDateDistribution() const { return !presetEdition_; }

    /// True for the date distribution and the preset operations that need settings.
    bool hasAdditionalSettings() const;
    std::string localizedDescription() const;

    bool operator==(const FlatActionEdition&) const = default;

private:
    explicit FlatActionEdition(std::optional<FlatPresetEdition> edition)
        : presetEdition_(edition) {}

    std::optional<FlatPresetEdition> presetEdition_;
};
