#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"

#include <stdexcept>
#include <vector>

/// Deletes all metadata of files or folders with one ExifTool job, one command per source.
struct ETMetadataCleaner {
    class ReadError : public std::runtime_error {
    public:
        static ReadError noFileProvided() { return ReadError("No file provided"); }

    private:
        using std::runtime_error::runtime_error;
    };

    bool enableCorrection = false;
    bool ignoreMinorErrors = false;
    bool overrideInPlace = true;
    std::vector<TagStorageSource> storageSources;

    /// Throws `noFileProvided` without sources, and the tool's errors as an ETError.
    void clean() const;
};
