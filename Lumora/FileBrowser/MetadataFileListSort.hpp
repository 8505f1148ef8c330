#pragma once

#include "Corvane/Kit/Sources/Converters/NativeValue.hpp"
#include "Lumora/Kestrel/Core/RawEnum.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class MetadataFile;

/// One way of ordering the files of an editor window: by the current value of one tag (unsaved edits count),
/// ascending or descending. Files without a value of the tag, or whose value the tag's converter cannot read, come
/// first in both directions; a tag that is not in the catalogue leaves the order as it is.
///
/// JSON, as "LastFileSort" stores it: {"tagName": "File:FileName", "order": {"ascending": {}}}.
struct MetadataFileListSort {
    /// The cases' raw texts are their coded names; `enumAllCases<SortOrder>()` lists them and
    /// `localizedDescription(order)` gives their titles.
    enum class SortOrder { ascending, descending };

    TagName tagName;
    SortOrder order = SortOrder::ascending;

    /// File:FileName, ascending.
    MetadataFileListSort();
    MetadataFileListSort(TagName tagName, SortOrder order);

    /// Whether the first file belongs before the second, as the ordering is defined: for two files with values,
    /// ascending answers "less than or equal", descending its negation; a file without a value belongs before
    /// any file (true), also before another without a value. Not a strict order: sorts use `precedes`.
    bool sort(const MetadataFile& first, const MetadataFile& second) const;

    /// The values the files are ordered by, in the files' order; none for a file without one.
    std::vector<std::optional<NativeValue>> sortValues(const std::vector<std::shared_ptr<MetadataFile>>& files) const;
    /// The strict order of `sort` over sort values: missing values first, then the values in the sort's direction;
    /// equal values and two missing values are in neither order.
    bool precedes(const std::optional<NativeValue>& first, const std::optional<NativeValue>& second) const;

    bool operator==(const MetadataFileListSort&) const = default;

    nlohmann::ordered_json toJSON() const;
    /// Both members are required; throws platform::DecodingError (or TagName::CodingError for a name without a
    /// colon).
    static MetadataFileListSort fromJSON(const nlohmann::json& json);
};

template <> struct RawEnumCases<MetadataFileListSort::SortOrder> {
    static const std::vector<RawCase<MetadataFileListSort::SortOrder>>& cases();
};
