/*
 * Converts between the records kept per item path and one JSON file under the library's root.
 * Reading gives either the records or a reason why the file cannot be used, so a caller can tell a
 * damaged file from a missing one, which reads as no records. A damaged file can be renamed out of
 * the way, after which reading starts from nothing. Writing replaces the whole file.
 */
#include "Platform/FolderPhotoLibraryRecords.hpp"

#include "Platform/AtomicFile.hpp"
#include "Platform/DamagedFileName.hpp"
#include "Platform/FileContents.hpp"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

using Json = nlohmann::json;

// Leaves out whatever is unset, and `decode` fills the gaps with the same defaults: a record that
// is only a favourite becomes {"favorite": true}.
Json encode(const FolderPhotoLibraryRecords::Record& record) {
    Json json = Json::object();
    if (record.isFavorite)
        json["favorite"] = true;
    if (record.isHidden)
        json["hidden"] = true;
    if (record.creationDate)
        json["creationDate"] = record.creationDate->unixTime();
    if (record.location)
        json["location"] = {{"latitude", record.location->coordinate.latitude},
                            {"longitude", record.location->coordinate.longitude},
                            {"altitude", record.location->altitude}};
    return json;
}

// Throws a JSON exception on a value of the wrong type or a location without latitude or
// longitude; only the altitude may be missing, and is then 0.
FolderPhotoLibraryRecords::Record decode(const Json& json) {
    FolderPhotoLibraryRecords::Record record;
    record.isFavorite = json.value("favorite", false);
    record.isHidden = json.value("hidden", false);
    if (json.contains("creationDate"))
        record.creationDate = Date::fromUnixTime(json.at("creationDate").get<double>());
    if (json.contains("location")) {
        const auto& location = json.at("location");
        GeoLocation place;
        place.coordinate.latitude = location.at("latitude").get<double>();
        place.coordinate.longitude = location.at("longitude").get<double>();
        place.altitude = location.value("altitude", 0.0);
        record.location = place;
    }
    return record;
}

} // namespace

FolderPhotoLibraryRecords::Contents FolderPhotoLibraryRecords::read(const std::filesystem::path& root) {
    const auto file = fileAt(root);
    std::error_code error;
    // Looks at the entry itself, so a link whose target is gone doesn't pass for a missing file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error)))
        return {};
    try {
        const auto json = Json::parse(readFileContentsOrThrow(file, "The library file"));
        Contents contents;
        // One item that fails to decode fails the whole read, and the records gathered before it
        // are dropped.
        for (const auto& [path, item] : json.at("items").items())
            contents.records.emplace(path, decode(item));
        return contents;
    } catch (const nlohmann::json::parse_error& failure) {
        return {{}, "it is cut short or is no JSON text, from byte " + std::to_string(failure.byte)};
    } catch (const nlohmann::json::exception&) {
        return {{}, "it holds no records of a photo library"};
    } catch (const std::exception& failure) {
        return {{}, failure.what()};
    }
}

std::filesystem::path FolderPhotoLibraryRecords::setAside(const std::filesystem::path& root) {
    const auto file = fileAt(root);
    const auto kept = damagedFileURL(root, file.filename().string());
    // Throws when the rename fails.
    std::filesystem::rename(file, kept);
    return kept;
}

void FolderPhotoLibraryRecords::write(const std::filesystem::path& root, const Records& records) {
    Json items = Json::object();
    for (const auto& [path, record] : records)
        if (!record.isEmpty())
            items[path] = encode(record);
    const auto file = fileAt(root);
    std::error_code error;
    // With nothing to record, no file is created, but an existing one is still rewritten with
    // empty items so that old records don't come back.
    if (items.empty() && !std::filesystem::exists(std::filesystem::symlink_status(file, error)))
        return;
    writeFileAtomically(file, Json{{"items", items}}.dump(2) + "\n");
}

} // namespace platform
