#pragma once

#include <filesystem>
#include <map>
#include <string>

/// What saves the written values of storages into their files, through one engine.
class TagStorageWriter {
public:
    using FileErrors = std::map<std::filesystem::path, std::string>;

    virtual ~TagStorageWriter() = default;
    /// The fraction of the running write done, 0 to 1.
    virtual double progress() const = 0;
    /// Writes every storage. Throws when the write as a whole failed, or, after everything else was done, when some
    /// storages were not (or not completely) written; `fileErrors()` then names them.
    virtual void write() = 0;
    /// The storages of the last write that were not completely written, by source location, with the reasons.
    virtual FileErrors fileErrors() const = 0;
};
