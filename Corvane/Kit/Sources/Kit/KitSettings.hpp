#pragma once

#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/Kit/EngineOption.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Platform/UndoManager.hpp"
#include "Platform/UserDefaults.hpp"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

/// The framework-wide settings the application fills at launch and the framework's storages, tasks and stores read:
/// the accepted media types, the user defaults of the stores, the engines and the XMP toolkit text (an undo manager
/// and extra tool arguments are only kept). Reads give
/// copies; an assignment is seen from the next read on; nothing is announced. Safe from any thread.
class KitSettings {
public:
    static KitSettings& shared();

    KitSettings(const KitSettings&) = delete;
    KitSettings& operator=(const KitSettings&) = delete;

    /// The media types the framework accepts; every row of the table until the application narrows it.
    std::unordered_set<MediaType> supportedFileTypes() const;
    void setSupportedFileTypes(std::unordered_set<MediaType> types);

    /// Kept and returned only; a new, empty one until set.
    std::shared_ptr<platform::UndoManager> undoManager() const;
    void setUndoManager(std::shared_ptr<platform::UndoManager> manager);

    /// Where the stores keep their values; the standard user defaults (of the folder and name set at the time of
    /// the read) until the application hands over its application group's suite. Assigning none puts the standard
    /// user defaults back.
    std::shared_ptr<platform::UserDefaults> userDefaults() const;
    void setUserDefaults(std::shared_ptr<platform::UserDefaults> defaults);

    /// The engines tasks may use (copied by each task when it is made); `all` until the application sets it.
    EngineOption engineOption() const;
    void setEngineOption(EngineOption option);

    /// Kept and returned only; empty until set.
    std::vector<std::string> extraArguments() const;
    void setExtraArguments(std::vector<std::string> arguments);

    /// The text every tool write puts into "XMP:XMPToolkit"; empty until set.
    std::string xmpToolkit() const;
    void setXmpToolkit(std::string text);

private:
    KitSettings();

    AtomicPropertyQueue atomic_;
    std::unordered_set<MediaType> nonAtomicSupportedFileTypes_;
    std::shared_ptr<platform::UndoManager> nonAtomicUndoManager_;
    std::shared_ptr<platform::UserDefaults> nonAtomicUserDefaults_; // none: the standard user defaults
    EngineOption nonAtomicEngineOption_ = EngineOption::all();
    std::vector<std::string> nonAtomicExtraArguments_;
    std::string nonAtomicXMPToolkit_;
};
