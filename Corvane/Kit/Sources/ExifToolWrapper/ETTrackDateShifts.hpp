#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include <string>
#include <vector>

/// The copies of a QuickTime file's header dates in its tracks and their media, which the reader leaves out: the
/// arguments that have the tool move each copy by as much as the write moves the header's date it copies.
class ETTrackDateShifts {
public:
    /// The shifts for the storage's written header dates ("-QuickTime:TrackCreateDate+=0:0:3600"); none for a date
    /// written empty, without an original or the same moment, nor for a copy the storage writes itself.
    static std::vector<std::string> of(const TagStorage& storage);
};
