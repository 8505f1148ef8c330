#include "Corvane/Kit/Sources/ExifToolWrapper/ETWriteTrial.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETPrintedValues.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageWriter.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Platform/ASCIIText.hpp"
#include "Platform/ScratchFiles.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

namespace {

/// The warnings of the tool's validation of each file ("[minor] Non-standard IFD0 tag 0x9211 ImageNumber"), each as
/// the tool's JSON prints it, by the file's absolute path.
std::map<std::string, std::multiset<std::string>> validationWarnings(const std::vector<std::filesystem::path>& files) {
    std::map<std::string, std::multiset<std::string>> warnings;
    // Each warning in a group of its own: the tool prints a repeated tag once in JSON.
    for (const auto& [file, tags] : ETPrintedValues::read(files, {"-validate", "-warning", "-a", "-G4"}))
        for (const auto& [name, value] : tags)
            if (name.ends_with(":Warning"))
                warnings[file].insert(value);
    return warnings;
}

/// The EXIF tags a validation warning names by their number and name ("0xa460 CompositeImage"); none of a tag outside
/// the standard in ExifIFD, where the tool writes such tags into every file (TIFF-EP's TimeZoneOffset).
std::vector<std::string> namedTags(const std::string& warning) {
    std::vector<std::string> names;
    if (warning.starts_with("\"[minor] Non-standard ExifIFD tag "))
        return names;
    for (auto at = warning.find("0x"); at != std::string::npos; at = warning.find("0x", at + 2)) {
        auto end = at + 2;
        while (end < warning.size() && std::isxdigit(static_cast<unsigned char>(warning[end])))
            ++end;
        if (end - at != 6 || end >= warning.size() || warning[end] != ' ')
            continue;
        auto nameEnd = end + 1;
        while (nameEnd < warning.size() && platform::ASCIIText::isAlphanumeric(warning[nameEnd]))
            ++nameEnd;
        if (nameEnd > end + 1)
            names.push_back(warning.substr(end + 1, nameEnd - end - 1));
    }
    return names;
}

/// The EXIF tag whose value a validation warning finds none of the tag's values ("[minor] Unknown value for
/// IFD0:Orientation" names Orientation); none for another warning.
std::optional<std::string> tagOfUnknownValue(const std::string& warning) {
    static const std::string prefix = "\"[minor] Unknown value for ";
    if (!warning.starts_with(prefix) || !warning.ends_with('"'))
        return std::nullopt;
    const auto place = std::string_view(warning).substr(prefix.size(), warning.size() - prefix.size() - 1);
    const auto colon = place.rfind(':');
    if (colon == std::string_view::npos || colon + 1 == place.size())
        return std::nullopt;
    const auto key = place.substr(colon + 1);
    if (!std::all_of(key.begin(), key.end(), platform::ASCIIText::isAlphanumeric))
        return std::nullopt;
    return std::string(key);
}

/// The written EXIF values of each copy (its written tags by its path) that its validation names in a warning its
/// file does not give: a value none of the tag's values (Orientation 99) of every copy, and of a copy of a file of an
/// EXIF version of its own (`heldToVersion`) a tag the version or the directory does not have.
ETWriteTrial::Refusals invalidValues(const std::map<std::filesystem::path, std::vector<TagName>>& writtenOfCopy,
                                     const std::set<std::filesystem::path>& heldToVersion,
                                     const std::map<std::filesystem::path, std::filesystem::path>& sourceOfCopy) {
    std::vector<std::filesystem::path> files;
    for (const auto& [copy, written] : writtenOfCopy)
        files.insert(files.end(), {copy, sourceOfCopy.at(copy)});
    const auto warnings = validationWarnings(files);
    const auto warningsOf = [&](const std::filesystem::path& file) {
        const auto found = warnings.find(std::filesystem::absolute(file).string());
        return found == warnings.end() ? std::multiset<std::string>() : found->second;
    };
    ETWriteTrial::Refusals refusals;
    for (const auto& [copy, written] : writtenOfCopy) {
        const auto& source = sourceOfCopy.at(copy);
        const auto own = warningsOf(source);
        const auto given = warningsOf(copy);
        std::vector<std::string> added;
        std::set_difference(given.begin(), given.end(), own.begin(), own.end(), std::back_inserter(added));
        for (const auto& warning : added) {
            auto keys = heldToVersion.contains(copy) ? namedTags(warning) : std::vector<std::string>();
            if (auto key = tagOfUnknownValue(warning))
                keys.push_back(std::move(*key));
            for (const auto& key : keys) {
                const TagName name(TagStream::streamEXIF(), TagKey(key));
                auto& names = refusals[source];
                if (std::find(written.begin(), written.end(), name) != written.end() &&
                    std::find(names.begin(), names.end(), name) == names.end())
                    names.push_back(name);
            }
        }
    }
    std::erase_if(refusals, [](const auto& refusal) { return refusal.second.empty(); });
    return refusals;
}

} // namespace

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
    // A file of an EXIF version of its own is held to it; one without EXIF takes the version and tags given. Every
    // copy given EXIF values is held to the tags' values.
    std::map<std::filesystem::path, std::vector<TagName>> writtenOfCopy;
    std::set<std::filesystem::path> heldToVersion;
    for (const auto& copy : copies) {
        const auto written = copy.writtenTagNames();
        const bool ownVersion = copy.originalValue(TagItems::itemEXIFExifVersion().name).has_value();
        if (ownVersion)
            heldToVersion.insert(copy.source().url());
        if (ownVersion || std::any_of(written.begin(), written.end(),
                                      [](const TagName& name) { return name.stream == TagStream::streamEXIF(); }))
            writtenOfCopy.emplace(copy.source().url(), written);
    }
    ETTagStorageWriter::Settings settings(std::move(copies));
    settings.checksWrittenValues = true;
    settings.ignoreMinorErrors = true;
    settings.commandPerStorage = true;
    settings.keepsFilesLackingValues = true;
    ETTagStorageWriter writer(std::move(settings));
    try {
        writer.write();
    } catch (const std::exception&) {
        // The files that lack values fail; what they lack is told below.
    }
    auto refusals = writtenOfCopy.empty() ? Refusals() : invalidValues(writtenOfCopy, heldToVersion, sourceOfCopy);
    for (const auto& [copy, names] : writer.unheldValues())
        if (const auto source = sourceOfCopy.find(copy); source != sourceOfCopy.end()) {
            auto& refused = refusals[source->second];
            for (const auto& name : names)
                if (std::find(refused.begin(), refused.end(), name) == refused.end())
                    refused.push_back(name);
        }
    return refusals;
}
