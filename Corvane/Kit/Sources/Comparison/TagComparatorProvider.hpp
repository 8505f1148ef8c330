#pragma once

#include "Corvane/Kit/Sources/Comparison/TagComparatorValue.hpp"
#include "Tagwright/Kit/TagItems/TagKey.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"
#include "Tagwright/Kit/TagItems/TagStream.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// The source of one column of a comparison: a file's title, the streams and keys it has values for, and its value
/// of any tag.
class TagComparatorProvider {
public:
    virtual ~TagComparatorProvider() = default;

    virtual std::string title() const = 0;
    /// The streams that have values, in display order.
    virtual std::vector<TagStream> streams() const = 0;
    virtual std::size_t valuesCount(const TagStream& stream) const = 0;
    /// The key at a position of the stream's ordered keys; none when the stream has no values. The position must
    /// lie below the number of the stream's keys.
    virtual std::optional<TagKey> key(std::size_t at, const TagStream& stream) const = 0;
    virtual TagComparatorValue value(const TagName& name) const = 0;
    virtual bool containsStream(const TagStream& stream) const = 0;
    /// The stream's keys in display order; empty when the stream has no values.
    virtual std::vector<TagKey> keys(const TagStream& stream) const = 0;
};
