#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetItem.hpp"
#include "Corvane/Kit/Sources/TagTable/PresetEditionTableRowValue.hpp"
#include "Corvane/Kit/Sources/Utilities/Identified.hpp"

#include "Platform/IndexSet.hpp"

#include <any>
#include <functional>
#include <memory>
#include <set>

/// What the preset editor should show: whose entries, the interface's conversion of a row into its cell content,
/// which rows (a predicate), and the selected rows. The preset and both boxes compare by identity.
struct PresetEditionTableRequest {
    enum class Field { presetItem, convert, filter, selection };

    /// Both are called on the table's queue.
    using Conversion = std::function<std::any(const PresetEditionTableRowValue&)>;
    using Predicate = std::function<bool(const PresetEditionTableRowValue&)>;
    using Convert = std::shared_ptr<Identified<Conversion>>;
    using Filter = std::shared_ptr<Identified<Predicate>>;

    std::shared_ptr<PresetItem> presetItem;
    Convert convert;
    Filter filter;
    platform::IndexSet selection;

    /// The fields that differ from the other request's.
    std::set<Field> diff(const PresetEditionTableRequest& other) const;
};
