/*
 * Loads the source tags of a settings step from the entry sheet's cache or from the editor host,
 * reporting whether that source was there.
 */
#include "Lumora/PresetsKeywords/PresetEditSettingsStepViewController.hpp"

bool PresetEditSettingsStepViewController::loadSheetTags() {
    const auto* cache = sheetCache();
    if (!cache || !cache->tagItem)
        return false;
    sourceTagItems_ = {*cache->tagItem};
    return true;
}

bool PresetEditSettingsStepViewController::loadHostTags() {
    const auto valueSet = hostValueSet();
    if (!valueSet)
        return false;
    sourceTagItems_ = valueSet->tagItems;
    return true;
}
