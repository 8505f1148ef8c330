#pragma once

#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TagTable/SharedTagEditorList.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTableFilter.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTableRowValue.hpp"
#include "Corvane/Kit/Sources/Utilities/Identified.hpp"

#include "Platform/IndexSet.hpp"

#include <any>
#include <functional>
#include <memory>
#include <set>

/// What the tag inspector should show: whose tag set, the editors of the selected files, the filter, whether
/// section headers are listed, the interface's conversion of a row into its cell content, and the selected rows.
struct TagValueTableRequest {
    enum class Field { domain, convert, filter, editors, selection, showSections };

    /// Called from several threads at once.
    using Conversion = std::function<std::any(const TagValueTableRowValue&)>;
    /// Compared by identity: a new box (`copy()`) asks for every row to be converted again.
    using Convert = std::shared_ptr<Identified<Conversion>>;

    TagSetManager::Domain domain;
    Convert convert;
    TagValueTableFilter filter;
    SharedTagEditorList editors;
    platform::IndexSet selection;
    bool showSections = true;

    explicit TagValueTableRequest(TagSetManager::Domain domain_)
        : domain(domain_) {}

    /// The fields that differ from the other request's; editors compare by identity, position by position.
    std::set<Field> diff(const TagValueTableRequest& other) const;
};
