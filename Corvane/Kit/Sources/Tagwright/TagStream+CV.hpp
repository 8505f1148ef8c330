#pragma once

#include "Tagwright/Kit/TagItems/TagItem.hpp"
#include "Tagwright/Kit/TagItems/TagStream.hpp"

#include <optional>
#include <vector>

// The order in which streams are presented (File, EXIF, IPTC, XMP, then the other catalogue streams in their
// order), each stream's catalogue items, and the maker-note streams. Built once on first use; safe from any thread.

/// Whether `lhs` comes before `rhs`: catalogue streams by position, then the streams outside the catalogue by text.
/// A strict weak order, fit for any sort.
bool TagStreamSortWithIndex(const TagStream& lhs, const TagStream& rhs);

/// The stream's position in the presentation order; none for a stream outside `TagStream::allCases()`.
std::optional<int> index(const TagStream& stream);
/// The stream's catalogue items, ordered by name; empty for a stream outside `TagStream::allCases()`.
const std::vector<TagItem>& items(const TagStream& stream);
/// One of `TagStream::allCases()`.
bool isG0Stream(const TagStream& stream);
/// One of `TagStream::makerStreams()` ("MakerNotes" itself is not).
bool isMakerStream(const TagStream& stream);
/// "MakerNotes", under which the tool groups every maker-note stream, for a maker stream; else the stream itself.
TagStream makerFamilyFixed(const TagStream& stream);
