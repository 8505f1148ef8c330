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
/// engine: the metadata are rewritten by exiv2 (the image data copied
/// unchanged) into a temporary beside the file, read back, and renamed over
/// the file with its mode, owner and extended attributes kept (a symbolic link
/// stays, the file it names is replaced); then the edited file dates and tags
/// are set. A cleared value removes the property. A file is left untouched and
/// named in the errors when a value does not fit its property or cannot be
/// written, or when the rewrite would lose or change what it did not write.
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
        /// The engine refused the file: what it cannot write, or would not keep.
        static WriteError refused(std::string message) { return WriteError(std::move(message)); }

    private:
        using std::runtime_error::runtime_error;
    };

    explicit CGTagStorageWriter(Settings settings)
        : settings_(std::move(settings)) {}

    const Settings& settings() const { return settings_; }
    double progress() const override;
    /// Writes every storage in order (a storage without written values is
    /// skipped); a file that fails is named in `fileErrors()` and the others
    /// are still written; then throws the first failure's error.
    void write() override;
    FileErrors fileErrors() const override;

    /// The property changes of a storage's written values: the ImageIO name of
    /// each tag that has one, its value in the converter's form, an absent value
    /// for a cleared tag or a text that is not of the tag's type. File-stream
    /// tags are left to the file dates and tags.
    static ImagePropertyChanges propertyChanges(const TagStorage& storage);

    /// The hidden name of the temporaries beside the files: ".NAME.<kind>-XXXXXX".
    static constexpr const char* temporaryKind = "lumora-image";

private:
    void writeMetadata(const TagStorage& storage);
    void writeFile(const std::filesystem::path& url, const TagStorage& storage,
                   const ImagePropertyChanges& changes) const;
    void incrementProgress(int unit);

    Settings settings_;
    AtomicPropertyQueue atomic_;
    double nonAtomicProgress_ = 0;
    FileErrors nonAtomicFileErrors_;
};
