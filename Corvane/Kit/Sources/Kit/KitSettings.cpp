/*
 * Keeps the settings as fields of one process-wide object and passes each access through the same
 * AtomicPropertyQueue. Getters copy the field inside a read and setters move the new value in
 * inside a write, so callers never hold a reference to a field. Two calls are two separate
 * accesses: fetching a list, changing it and setting it back can overwrite what another thread set
 * in between.
 */
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"

#include <utility>

KitSettings& KitSettings::shared() {
    static KitSettings settings;
    return settings;
}

KitSettings::KitSettings()
    : nonAtomicSupportedFileTypes_(MediaType::types(
          {MediaKind::audio, MediaKind::image, MediaKind::movie, MediaKind::sidecar, MediaKind::other}))
    , nonAtomicUndoManager_(std::make_shared<platform::UndoManager>()) {}

std::unordered_set<MediaType> KitSettings::supportedFileTypes() const {
    return atomic_.read([&] { return nonAtomicSupportedFileTypes_; });
}

void KitSettings::setSupportedFileTypes(std::unordered_set<MediaType> types) {
    atomic_.write([&] { nonAtomicSupportedFileTypes_ = std::move(types); });
}

std::shared_ptr<platform::UndoManager> KitSettings::undoManager() const {
    return atomic_.read([&] { return nonAtomicUndoManager_; });
}

// Null is stored as it comes, and undoManager() then returns null; it has no fallback like the one
// in userDefaults().
void KitSettings::setUndoManager(std::shared_ptr<platform::UndoManager> manager) {
    atomic_.write([&] { nonAtomicUndoManager_ = std::move(manager); });
}

std::shared_ptr<platform::UserDefaults> KitSettings::userDefaults() const {
    // The pointer is copied inside the read, so the fallback runs outside it and the fetched
    // object stays alive even if a setter replaces it meanwhile.
    auto defaults = atomic_.read([&] { return nonAtomicUserDefaults_; });
    // The standard suite is looked up on each read: its folder and name may be set after these settings were made.
    return defaults ? defaults : platform::UserDefaults::standard();
}

void KitSettings::setUserDefaults(std::shared_ptr<platform::UserDefaults> defaults) {
    atomic_.write([&] { nonAtomicUserDefaults_ = std::move(defaults); });
}

EngineOption KitSettings::engineOption() const {
    return atomic_.read([&] { return nonAtomicEngineOption_; });
}

void KitSettings::setEngineOption(EngineOption option) {
    atomic_.write([&] { nonAtomicEngineOption_ = option; });
}

std::vector<std::string> KitSettings::extraArguments() const {
    return atomic_.read([&] { return nonAtomicExtraArguments_; });
}

void KitSettings::setExtraArguments(std::vector<std::string> arguments) {
    atomic_.write([&] { nonAtomicExtraArguments_ = std::move(arguments); });
}

std::string KitSettings::xmpToolkit() const {
    return atomic_.read([&] { return nonAtomicXMPToolkit_; });
}

void KitSettings::setXmpToolkit(std::string text) {
    atomic_.write([&] { nonAtomicXMPToolkit_ = std::move(text); });
}
