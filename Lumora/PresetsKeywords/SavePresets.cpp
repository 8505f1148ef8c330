/*
 * Writes the shared presets to the defaults and turns a standard exception into a debugging log
 * line, so the caller is not told of the failure.
 */
#include "Lumora/PresetsKeywords/SavePresets.hpp"

#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"

#include <exception>
#include <string>

void savePresets() {
    try {
        PresetManager::shared().saveToDefaults();
    } catch (const std::exception& error) {
        const std::string reason = error.what();
        KitDebugger::shared().log([&] { return "The presets could not be saved: " + reason; });
    }
}
