#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include <map>
#include <optional>
#include <string>

namespace sidecartest {

using Values = std::map<TagName, std::string>;

/// A storage of a JPEG that holds the original values and, over them, the edits.
inline TagStorage storageOf(const Values& originals, const Values& edits = {}) {
    TagStorage storage(TagStorageSource("/photos/a.jpg", nullptr, std::nullopt));
    for (const auto& [name, text] : originals)
        storage.fillOriginalValue(name, text);
    for (const auto& [name, text] : edits)
        storage.unsafeSetValue(text, name);
    return storage;
}

} // namespace sidecartest
