#pragma once

#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/Utilities/Identified.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include "Platform/IndexSet.hpp"

#include <functional>
#include <memory>
#include <set>

/// What a tag-set table should show: whose tag set, which of its tags (a predicate), and the selected rows.
struct TagSetTableRequest {
    enum class Field { domain, filter, selection, showSections };

    /// Called on the table's queue.
    using Predicate = std::function<bool(const TagItem&)>;
    /// Compared by identity, not by what the predicate does.
    using Filter = std::shared_ptr<Identified<Predicate>>;

    TagSetManager::Domain domain;
    Filter filter;
    platform::IndexSet selection;
    /// Takes part in the difference; the rows have no headers either way.
    bool showSections = true;

    explicit TagSetTableRequest(TagSetManager::Domain domain_)
        : domain(domain_) {}

    /// The fields that differ from the other request's.
    std::set<Field> diff(const TagSetTableRequest& other) const;
};
