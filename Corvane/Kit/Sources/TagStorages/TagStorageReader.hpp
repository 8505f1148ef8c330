#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include <filesystem>
#include <map>
#include <string>

/// What fills storages from their sources, through one engine: one storage per source that could be read, and
/// the reasons of the sources that could not.
class TagStorageReader {
public:
    using Storages = std::map<std::filesystem::path, TagStorage>;
    using FileErrors = std::map<std::filesystem::path, std::string>;

    virtual ~TagStorageReader() = default;
    /// The fraction of the running read done, 0 to 1.
    virtual double progress() const = 0;
    /// The storages, keyed by source location; throws when the read as a whole failed.
    virtual Storages readStorages() = 0;
    /// The errors of single sources in the last read (those sources have no storage), keyed by source location.
    virtual FileErrors fileErrors() const = 0;
};
