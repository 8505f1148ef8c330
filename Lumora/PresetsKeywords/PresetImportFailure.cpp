/*
 * Picks the alert texts for a preset file that was not imported from the type of the error, and
 * names the file by the last part of its path.
 */
#include "Lumora/PresetsKeywords/PresetImportFailure.hpp"

#include "Lumora/Shared/TL.hpp"

PresetImportFailure PresetImportFailure::of(const std::filesystem::path& url, const std::exception& error) {
    const auto name = url.filename().string();
    // The detail is the code's message alone, as what() of this type can also hold full paths.
    if (const auto* unreadable = dynamic_cast<const std::filesystem::filesystem_error*>(&error))
        return {TL("PresetManagerImportCannotReadMessageText", name),
                TL("PresetManagerImportCannotReadInformativeText", unreadable->code().message())};
    return {TL("PresetManagerImportDidFailMessageText", name),
            TL("PresetManagerImportDidFailInformativeText", std::string(error.what()))};
}

PresetImportFailure PresetImportFailure::ofEmptyFile(const std::filesystem::path& url) {
    return {TL("PresetManagerImportEmptyMessageText", url.filename().string()),
            TL("PresetManagerImportEmptyInformativeText")};
}
