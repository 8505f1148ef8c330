/*
 * Compares two requests field by field; equal ones give an empty set. A filter box made anew is
 * reported as a change even when its predicate is the same.
 */
#include "Corvane/Kit/Sources/TagTable/TagSetTableRequest.hpp"

std::set<TagSetTableRequest::Field> TagSetTableRequest::diff(const TagSetTableRequest& other) const {
    std::set<Field> fields;
    if (domain != other.domain)
        fields.insert(Field::domain);
    if (filter != other.filter)
        fields.insert(Field::filter);
    if (selection != other.selection)
        fields.insert(Field::selection);
    if (showSections != other.showSections)
        fields.insert(Field::showSections);
    return fields;
}
