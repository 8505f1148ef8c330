#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateEdition.hpp"
#include "Platform/Date.hpp"

#include <optional>
#include <vector>

// Dates of one editor: copies between the date kinds (full dates, date parts, time parts), date editions, and
// the file-system dates. A date is one moment with its companions: its partner's day or time, and the offset and
// fraction its EXIF OffsetTime* and SubSecTime* tags record (`DateCompanions`). A moment is written into each tag and
// its companions in the tag's own form (a day stays a day, fractions keep their digits, an offset its own, an IPTC
// time or a QuickTime date the moment's own offset, a GPS time the moment's fraction) and on its clock: GPS times,
// QuickTime header dates and a PNG's modification time in UTC, others without a zone on the file's own clock (the
// offset it records for its EXIF dates, else an XMP or IPTC copy's zone), else in the current zone. Updates and
// shifts set or move the moment on the clock of the offset the file records for it (the date's OffsetTime tag, else
// the others'), which has no summer time, else on the current zone's wall clock; a text without a day and a time of
// day in its fields (`DateText`). In a file whose XMP holds tags more than once that are not edited, the XMP dates
// keep their values and are named (`XMPDatesLeftOut`): the tool would write the XMP again with one value of each. No
// session of their own.

/// Sets the destination to the source's date: a day with a time of day (with its partner tag's, for IPTC and the
/// GPS stamps, and its companions) is that moment in the destination's form, as is the midnight of a day alone in a tag
/// of whole dates (a date-only XMP date); another day alone or a time of day alone joins the destination's other part.
/// Throws `DateEditionError` when the destination's form cannot hold the moment (its year past 9999).
void copyDate(TagEditor& editor, const TagItem& from, const TagItem& to);
void copyDate(TagEditor& editor, const TagName& from, const TagName& to);
/// As the one-tag form, into each date tag of the names in order; what cannot be written into one tag (also a day
/// tag holding a time beside its day, which the tool would write without it) keeps its value, and
/// `DateEditionError` names every such tag once the others are written.
void copyDate(TagEditor& editor, const TagItem& from, const std::vector<TagName>& to);
/// The value of `from` in the form of `to`: dates through `copyDate`, other tags through their typed value.
void copyValue(TagEditor& editor, const TagItem& from, const TagItem& to);
void copyValue(TagEditor& editor, const TagName& from, const TagName& to);
/// Select, update, shift, restore or remove the date of a date tag, in the form of its value; a day or a time of
/// day with a partner holding a value, and a date with its companions, are edited with them as one moment. A select is
/// one moment, its fields read in the current zone, for every tag. Other tags are left alone. A date that cannot be
/// written as asked (a time the zone skips, a day the month lacks, a year outside 1...9999, a day tag holding a time
/// beside its day, which the tool would write without it) keeps its value, and `DateEditionError` names it once
/// every other tag is edited. A list holding several dates of its own (an XMP history's) is left as it is.
void editDate(TagEditor& editor, const DateEdition& edition, const TagItem& tagItem);
/// As the one-tag form, each name in order; a partner already edited with an earlier name is not edited again.
void editDate(TagEditor& editor, const DateEdition& edition, const std::vector<TagName>& tagNames);
/// Whether the tag holds a date, a time of day or a part of one: a tag of a date type, or a QuickTime header date
/// (the movie's, a track's or its media's creation and modification dates), which the tool reads and writes as dates.
bool isDateTag(const TagItem& tagItem);
/// The other tag of a day and a time of day that hold one moment together (IPTC DateCreated and TimeCreated, the
/// GPS date and time stamps, Pentax's Date and Time); none for any other tag. An edition of either edits the moment.
const TagItem* momentPartner(const TagItem& tagItem);
/// The moment a date tag holds with its partner's day or time and its companions: on the offset its OffsetTime* tag
/// records, else its own zone, else the file's own clock (UTC for a format that holds it). None without a day and a
/// time of day.
std::optional<platform::Date> dateMoment(const TagEditor& editor, const TagItem& tagItem);
std::optional<platform::Date> fileFileCreateDate(const TagEditor& editor);
std::optional<platform::Date> fileFileModifyDate(const TagEditor& editor);
