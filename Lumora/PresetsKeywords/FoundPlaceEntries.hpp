#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetItem.hpp"
#include "Corvane/Kit/Sources/ValueModels/Location.hpp"

/// The preset entries that set a found place: the position and address tags of every family, as a tag editor
/// writes them for the place into a folder (which may hold every tag), each replacing the current value with the
/// written text, ordered by stream and then key. Nothing is read from or written to disk.
PresetItem::Entries foundPlaceEntries(const Location& place);
