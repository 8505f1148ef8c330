#pragma once

#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorageReader.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"

#include <functional>
#include <stdexcept>
#include <vector>

/// Reads the metadata of files through the image engine (exiv2, no tool run)
/// into one storage per source, under the tool's tag names and in the tool's
/// text forms; folders get empty storages. A file the engine cannot read is
/// reported in `fileErrors()`; the others are still returned.
class CGTagStorageReader : public TagStorageReader {
public:
    using Handler = std::function<void(CGTagStorageReader&)>;

    struct Settings {
        Handler onStartHandler;
        Handler onProgressHandler;
        Handler onEndHandler;
        std::vector<TagStorageSource> sources;

        explicit Settings(std::vector<TagStorageSource> sources_)
            : sources(std::move(sources_)) {}
    };

    class ReadError : public std::runtime_error {
    public:
        static ReadError emptyResult() { return ReadError("Empty result"); }
        static ReadError sourceIsInvalid() { return ReadError("Source is invalid"); }
        static ReadError metadataAreEmpty() { return ReadError("Metadata are empty"); }

    private:
        using std::runtime_error::runtime_error;
    };

    explicit CGTagStorageReader(Settings settings)
        : settings_(std::move(settings)) {}

    const Settings& settings() const { return settings_; }
    double progress() const override;
    /// Calls start and progress, reads the folders and then the files in order
    /// (one progress step each), then calls progress and end. A source met twice
    /// gives one storage, the later one.
    Storages readStorages() override;
    FileErrors fileErrors() const override;

private:
    TagStorage readStorage(const TagStorageSource& source) const;
    void incrementProgress(int unit);

    Settings settings_;
    AtomicPropertyQueue atomic_;
    double nonAtomicProgress_ = 0;
    FileErrors nonAtomicFileErrors_;
};
