#pragma once

#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/Kit/IPTCDigestUpdate.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorageWriter.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

/// Saves the written values of storages through one ExifTool job: the values go into private temporary JSON files
/// (one for all files, one per folder, "SourceFile" "*" for a folder) imported with "-json=", one command per
/// storage that has values; the file dates and tags follow through the file system. What the tool or the file
/// system refused for a storage is reported in `fileErrors()` and makes `write()` throw at its end.
class ETTagStorageWriter : public TagStorageWriter {
public:
    using Handler = std::function<void(ETTagStorageWriter&)>;

    struct Settings {
        Handler onStartHandler;
        Handler onProgressHandler;
        Handler onEndHandler;
        std::vector<TagStorage> storages;
        std::map<std::filesystem::path, std::filesystem::path> destinations;
        bool enableCorrection = false;
        bool forceIPTCUTF8 = true;
        IPTCDigestUpdate forceIPTCDigest = IPTCDigestUpdate::ignore;
        bool ignoreMinorErrors = false;

        explicit Settings(std::vector<TagStorage> storages_)
            : storages(std::move(storages_)) {}
    };

    class WriteError : public std::runtime_error {
    public:
        static WriteError copySourceImageFailed() { return WriteError("Copy of source failed"); }
        static WriteError jsonEncodingFailed() { return WriteError("JSON encoding failed"); }
        static WriteError jsonFileCreationFailed() { return WriteError("JSON file creation failed"); }
        static WriteError sourceFileIsMissing() { return WriteError("Source file is missing"); }
        static WriteError outputIsMissing() { return WriteError("Output is missing"); }

    private:
        using std::runtime_error::runtime_error;
    };

    explicit ETTagStorageWriter(Settings settings)
        : settings_(std::move(settings)) {}

    const Settings& settings() const { return settings_; }
    double progress() const override;
    void write() override;
    FileErrors fileErrors() const override;

    /// The JSON object of one storage: "SourceFile" and one member per written value the tool may take ("-" for a
    /// clear), with the IPTC members of the settings; only "SourceFile" when there is nothing to write.
    nlohmann::json makeObject(const TagStorage& storage) const;

private:
    void writeStorages(const std::vector<TagStorage>& storages);

    Settings settings_;
    ETProcess process_;
    AtomicPropertyQueue atomic_;
    FileErrors nonAtomicFileErrors_;
};
