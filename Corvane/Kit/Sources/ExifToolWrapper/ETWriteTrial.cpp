#include "Corvane/Kit/Sources/ExifToolWrapper/ETWriteTrial.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageWriter.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Platform/ScratchFiles.hpp"

#include <exception>
#include <system_error>

ETWriteTrial::Refusals ETWriteTrial::refusedValues(const std::vector<TagStorage>& storages) {
    platform::ScratchFiles scratch;
    std::vector<TagStorage> copies;
    std::map<std::filesystem::path, std::filesystem::path> sourceOfCopy;
    for (const auto& storage : storages) {
        if (storage.isFolder() || !storage.isEdited())
            continue;
        const auto& url = storage.source().url();
        const auto extension = MediaType::pathExtension(url);
        std::error_code error;
        std::filesystem::path copy;
        try {
            copy = scratch.make("trial-", extension.empty() ? std::string() : "." + extension);
        } catch (const std::system_error&) {
            continue;
        }
        if (!std::filesystem::copy_file(url, copy, std::filesystem::copy_options::overwrite_existing, error))
            continue;
        TagStorage trial = storage;
        trial.setSource(TagStorageSource(copy, nullptr, storage.source().password()));
        copies.push_back(std::move(trial));
        sourceOfCopy.emplace(copy, url);
    }
    if (copies.empty())
        return {};
    ETTagStorageWriter::Settings settings(std::move(copies));
    settings.checksWrittenValues = true;
    settings.ignoreMinorErrors = true;
    settings.commandPerStorage = true;
    ETTagStorageWriter writer(std::move(settings));
    try {
        writer.write();
    } catch (const std::exception&) {
        // The files that lack values fail; what they lack is told below.
    }
    Refusals refusals;
    for (const auto& [copy, names] : writer.unheldValues())
        if (const auto source = sourceOfCopy.find(copy); source != sourceOfCopy.end())
            refusals.emplace(source->second, names);
    return refusals;
}
