#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateEdition.hpp"
#include "Platform/Date.hpp"

#include <optional>
#include <vector>

// Dates of one editor: copies between the date kinds (full dates, date parts, time parts), date editions, and
// the file-system dates. Copies go through instants in the current time zone; editions change a value in its own
// form and on its own clock (`DateText`). No session of their own.

/// Sets the destination to the source's date; a day or a time of day joins the destination's other part.
void copyDate(TagEditor& editor, const TagItem& from, const TagItem& to);
void copyDate(TagEditor& editor, const TagName& from, const TagName& to);
/// The value of `from` in the form of `to`: dates through `copyDate`, other tags through their typed value.
void copyValue(TagEditor& editor, const TagItem& from, const TagItem& to);
void copyValue(TagEditor& editor, const TagName& from, const TagName& to);
/// Select, update, shift, restore or remove the date of a date tag, in the form of its value; a day or a time of
/// day with a partner holding a value is edited with it as one moment. Other tags are left alone.
void editDate(TagEditor& editor, const DateEdition& edition, const TagItem& tagItem);
/// As the one-tag form, each name in order; a partner already edited with an earlier name is not edited again.
void editDate(TagEditor& editor, const DateEdition& edition, const std::vector<TagName>& tagNames);
/// The other tag of a day and a time of day that hold one moment together (IPTC DateCreated and TimeCreated, the
/// GPS date and time stamps); none for any other tag. An edition of either edits the moment.
const TagItem* momentPartner(const TagItem& tagItem);
std::optional<platform::Date> fileFileCreateDate(const TagEditor& editor);
std::optional<platform::Date> fileFileModifyDate(const TagEditor& editor);
