/*
 * Copies settings into two process-wide objects, ETSettings and KitSettings. pushQuickTimeLevels()
 * is part of the launch setup but can also be called alone, to hand over the three levels again
 * after they change.
 */
#include "Lumora/Shared/SharedSettings.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Lumora/Shared/ApplicationGroup.hpp"
#include "Lumora/Shared/BackupFolder.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/BundleInfo.hpp"
#include "Tagwright/Kit/ExifTool/ETSettings.hpp"

void setupSharedSettings() {
    // Without a bundle identifier the backup folder is still made, under this fixed one.
    const std::string identifier = platform::BundleInfo::mainBundleIdentifier().value_or("com.orvelle.corvane");
    auto types = MediaType::types(LU_SUPPORTED_KINDS());
    // Folders are taken out of the types of the supported kinds, so the kit is not told that a
    // folder is a supported file.
    types.erase(MediaType::typeFolder());

    ETSettings::shared().setBackupFolderURL(makeBackupFolder(identifier));
    pushQuickTimeLevels();

    auto& kit = KitSettings::shared();
    kit.setUserDefaults(applicationGroupDefaults());
    kit.setEngineOption(EngineOption::all());
    kit.setSupportedFileTypes(std::move(types));
    kit.setXmpToolkit(UserDefaultsKeys::editionUserChoiceXMPToolkit().read());
}

void pushQuickTimeLevels() {
    auto& settings = ETSettings::shared();
    settings.setQuickTimeKeysLevel(static_cast<int>(UserDefaultsKeys::userQuickTimeKeysLevel().read()));
    settings.setQuickTimeItemListLevel(static_cast<int>(UserDefaultsKeys::userQuickTimeItemListLevel().read()));
    settings.setQuickTimeUserDataLevel(static_cast<int>(UserDefaultsKeys::userQuickTimeUserDataLevel().read()));
}
