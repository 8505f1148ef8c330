#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include <string>
#include <vector>

/// The values the tool derives from a file's dates, such as a Pentax maker note's ShutterCount, which it encrypts with
/// the maker note's Date and Time: a write that changes such a date changes the value as the tool reads it, unless the
/// tool copies the value again as it read it, in the same write.
class ETDerivedValueCopies {
public:
    /// The copies that keep the values the storage's written dates hold up
    /// ("-Pentax:ShutterCount<Pentax:ShutterCount"); none for a storage that writes none of those dates, or removes
    /// one.
    static std::vector<std::string> of(const TagStorage& storage);
};
