/*
 * Lets an empty `presetEdition_` stand for the date distribution, so the queries below test it
 * before handing a preset operation to the free function of the same name.
 */
#include "Lumora/ValueEditors/FlatActionEdition.hpp"

#include "Lumora/Shared/TL.hpp"

std::vector<FlatActionEdition> FlatActionEdition::allPresetEditions() {
    std::vector<FlatActionEdition> editions;
    for (const auto edition : enumAllCases<FlatPresetEdition>())
        editions.push_back(presetEdition(edition));
    return editions;
}

std::vector<FlatActionEdition> FlatActionEdition::allCases() {
    auto editions = allPresetEditions();
    editions.push_back(dateDistribution());
    return editions;
}

bool FlatActionEdition::hasAdditionalSettings() const {
    // The `::` is needed because an unqualified name would find this member, which takes no
    // argument.
    return !presetEdition_ || ::hasAdditionalSettings(*presetEdition_);
}

std::string FlatActionEdition::localizedDescription() const {
    return presetEdition_ ? ::localizedDescription(*presetEdition_) : TL("FlatActionEditionDateDistribution");
}
