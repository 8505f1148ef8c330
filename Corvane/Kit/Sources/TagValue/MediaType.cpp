/*
 * Answers which format a text, a name or an item on disk belongs to, and what access that format
 * grants to a tag stream. Lookups upper-case their text and search one index, filled from
 * MediaTypeTable on first use and shared by the whole process. Path lookups take their text from
 * pathExtension, so they agree on what counts as an extension.
 */
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"

#include "Corvane/Kit/Sources/TagValue/MediaTypeTable.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <system_error>

namespace {

/// The table's rows keyed by format, built once from the table.
const std::unordered_map<std::string, MediaType>& indexedTypes() {
    static const std::unordered_map<std::string, MediaType> index = [] {
        std::unordered_map<std::string, MediaType> rows;
        // When two rows share a format, emplace keeps the first, so table order would decide.
        for (const MediaType& type : MediaTypeTable::rows())
            rows.emplace(type.format(), type);
        return rows;
    }();
    return index;
}

const MediaType& indexedType(const std::string& format) {
    // A format without a row makes at throw std::out_of_range, so callers must pass upper-case
    // formats that the table holds.
    return indexedTypes().at(format);
}

} // namespace

// Copies of a MediaType share one immutable access map, which keeps copying rows cheap.
MediaType::MediaType(std::string_view format, MediaKind kind, AccessMap access)
    : format_(uppercased(format))
    , kind_(kind)
    , access_(std::make_shared<const AccessMap>(std::move(access))) {}

TagAccess MediaType::access(const TagStream& stream) const {
    const auto found = access_->find(stream);
    return found == access_->end() ? TagAccess::n : found->second;
}

bool MediaType::isFormat(std::string_view format) const {
    return format_ == uppercased(format);
}

bool MediaType::isFormatAt(const std::filesystem::path& path) const {
    return isFormat(pathExtension(path));
}

bool MediaType::isCameraRaw() const {
    return MediaTypeTable::cameraRawFormats().contains(format_);
}

std::vector<MediaType> MediaType::allCases() {
    return MediaTypeTable::rows();
}

std::optional<MediaType> MediaType::type(std::string_view format) {
    const auto found = indexedTypes().find(uppercased(format));
    if (found == indexedTypes().end())
        return std::nullopt;
    return found->second;
}

std::optional<MediaType> MediaType::typeAt(const std::filesystem::path& path) {
    return type(pathExtension(path));
}

std::optional<MediaType> MediaType::typeOfItemAt(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload reports failure without throwing. For a missing path both
    // is_directory and exists are false, so the name alone decides.
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status))
        return typeFolder();
    const std::string extension = pathExtension(path);
    // Without this exit, type would give the folder row to a plain file that has no extension.
    if (extension.empty() && std::filesystem::exists(status))
        return std::nullopt;
    return type(extension);
}

std::unordered_set<MediaType> MediaType::types(const std::vector<MediaKind>& kinds) {
    std::unordered_set<MediaType> found;
    for (MediaKind kind : kinds)
        for (const auto& [format, type] : indexedTypes())
            if (type.kind() == kind)
                found.insert(type);
    return found;
}

const MediaType& MediaType::typeFolder() {
    return indexedType("");
}
const MediaType& MediaType::typeCSV() {
    return indexedType("CSV");
}
const MediaType& MediaType::typeJSON() {
    return indexedType("JSON");
}

std::string MediaType::pathExtension(const std::filesystem::path& path) {
    std::string text = path.string();
    // A trailing slash would leave an empty last component and so no extension; the size test
    // keeps the root "/" intact.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    std::string extension = std::filesystem::path(text).extension().string();
    while (!extension.empty() && (extension.back() == ' ' || extension.back() == '\t'))
        extension.pop_back();
    return extension.size() <= 1 ? std::string() : extension.substr(1);
}
