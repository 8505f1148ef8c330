#pragma once

#include "Tagwright/Kit/Helpers/AtomicQueue.hpp"

#include <filesystem>
#include <string>
#include <vector>

/// The one in-memory settings object of the tool layer: where the tool files are, the backup folder (whose
/// "Writing" subfolder is the tool's sandbox), the three QuickTime levels and extra arguments for every request.
/// Nothing is stored; every accessor is one guarded block.
class ETSettings {
public:
    static ETSettings& shared();

    ETSettings(const ETSettings&) = delete;
    ETSettings& operator=(const ETSettings&) = delete;

    /// The folder of "perl", "exiftool", "perllib" and "atomicparsley".
    std::filesystem::path binariesFolderURL() const;
    void setBinariesFolderURL(std::filesystem::path url);

    std::filesystem::path backupFolderURL() const;
    void setBackupFolderURL(std::filesystem::path url);

    int quickTimeItemListLevel() const;
    void setQuickTimeItemListLevel(int level);

    int quickTimeUserDataLevel() const;
    void setQuickTimeUserDataLevel(int level);

    int quickTimeKeysLevel() const;
    void setQuickTimeKeysLevel(int level);

    std::vector<std::string> extraArguments() const;
    void setExtraArguments(std::vector<std::string> arguments);

private:
    ETSettings();

    mutable AtomicQueue atomic_;
    std::filesystem::path nonAtomicBinariesFolderURL_;
    std::filesystem::path nonAtomicBackupFolderURL_;
    int nonAtomicQuickTimeItemListLevel_ = 2;
    int nonAtomicQuickTimeUserDataLevel_ = 1;
    int nonAtomicQuickTimeKeysLevel_ = 0;
    std::vector<std::string> nonAtomicExtraArguments_;
};
