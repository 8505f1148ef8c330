/*
 * Compares two requests field by field and collects the differing fields in a set, which is empty
 * when nothing differs.
 */
#include "Corvane/Kit/Sources/TagTable/TagValueTableRequest.hpp"

std::set<TagValueTableRequest::Field> TagValueTableRequest::diff(const TagValueTableRequest& other) const {
    std::set<Field> fields;
    if (domain != other.domain)
        fields.insert(Field::domain);
    // Two null boxes are equal, so requests that both lack a conversion do not differ here.
    if (convert != other.convert)
        fields.insert(Field::convert);
    if (filter != other.filter)
        fields.insert(Field::filter);
    if (editors != other.editors)
        fields.insert(Field::editors);
    if (selection != other.selection)
        fields.insert(Field::selection);
    if (showSections != other.showSections)
        fields.insert(Field::showSections);
    return fields;
}
