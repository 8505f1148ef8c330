#pragma once

#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageProperties.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorageWriter.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

/// Saves the written values of storages into their files through the image
/// engine: the metadata are rewritten in place by exiv2 (the image data copied
/// unchanged), the file replaced atomically with its mode and extended
/// attributes kept, then the edited file dates and tags set. A cleared value
/// removes the property; a value that does not fit its property fails the
/// file, which is left untouched.
class CGTagStorageWriter : public TagStorageWriter {
public:
    using Handler = std::function<void(CGTagStorageWriter&)>;

    struct Settings {
        Handler onStartHandler;
        Handler onProgressHandler;
        Handler onEndHandler;
        std::vector<TagStorage> storages;
        /// Not consulted: every file is written in place.
        std::map<std::filesystem::path, std::filesystem::path> destinations;

        explicit Settings(std::vector<TagStorage> storages_)
            : storages(std::move(storages_)) {}
    };

    class WriteError : public std::runtime_error {
    public:
        static WriteError emptyResult() { return WriteError("Empty result"); }
        static WriteError sourceIsInvalid() { return WriteError("Source is invalid"); }
        static WriteError typeIsUnknown() { return WriteError("Type is unknown"); }
        static WriteError destinationIsInvalid() { return WriteError("Destination is invalid"); }
        static WriteError metadataAreEmpty() { return WriteError("Metadata are empty"); }
        static WriteError finalizeFailed() { return WriteError("Finalize failed"); }
        static WriteError dataAreEmpty() { return WriteError("Data are empty"); }

    private:
        using std::runtime_error::runtime_error;
    };

    explicit CGTagStorageWriter(Settings settings)
        : settings_(std::move(settings)) {}

    const Settings& settings() const { return settings_; }
    double progress() const override;
    /// Writes every storage in order (a storage without written values is
    /// skipped); a storage that fails is named in `fileErrors()` and the others
    /// are still written; then throws the first failure's error.
    void write() override;
    FileErrors fileErrors() const override;

    /// The property changes of a storage's written values: the ImageIO name of
    /// each tag that has one, its value in the converter's form, an absent value
    /// for a cleared tag or a text that is not of the tag's type. File-stream
    /// tags are left to the file dates and tags.
    static ImagePropertyChanges propertyChanges(const TagStorage& storage);

private:
    void writeMetadata(const TagStorage& storage) const;
    void incrementProgress(int unit);

    Settings settings_;
    AtomicPropertyQueue atomic_;
    double nonAtomicProgress_ = 0;
    FileErrors nonAtomicFileErrors_;
};
