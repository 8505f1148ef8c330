/*
 * Holds a profile's name, description and five optional values, announces their changes and
 * converts profiles to and from JSON. Each value is a variant of cases, stored as a case name with
 * its payload under `_0` (and `_1`), so every encodeValue() overload has a decode function that
 * must know the same names. Setters check, assign, then post; decoding fills the fields directly
 * and posts nothing. Both ways in apply the same isValid() rules to dates and coordinates. Lists
 * are read either strictly, by decodeArray(), or entry by entry, by decodeEach().
 */
#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteProfile.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/Utilities/CaseCoding.hpp"
#include "Platform/DecodingError.hpp"
#include "Platform/JSONDecoding.hpp"
#include "Platform/NotificationCenter.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

using nlohmann::json;
using platform::DecodingError;
using platform::JSONDecoding;
using Path = JSONDecoding::Path;

namespace {

/// A profile of a list as the user knows it: by its name, else by its place in the list.
std::string entryDescription(const json& entry, std::size_t index) {
    if (entry.is_object()) {
        const auto name = entry.find("name");
        if (name != entry.end() && name->is_string())
            return TL("PhotosRemoteProfileNamed", name->get<std::string>());
    }
    // The place counts from 1 for the user, so index 0 reads as 1, while the coding path in the
    // same message counts from 0.
    return TL("PhotosRemoteProfileAtPosition", index + 1);
}

json encodeValue(const PhotosRemoteProfile::FilenameValue& value) {
    if (const auto* custom = std::get_if<PhotosRemoteProfile::FilenameValue::Custom>(&value.value))
        return CaseCoding::object("custom", {{"_0", custom->name}});
    // With the custom case gone, only two cases remain, so isNone() tells them apart.
    return CaseCoding::object(value.isNone() ? "none" : "useOriginalName");
}

json encodeValue(const PhotosRemoteProfile::KeywordsValue& value) {
    if (const auto* keywords = std::get_if<PhotosRemoteProfile::KeywordsValue::Keywords>(&value.value))
        return CaseCoding::object("keywords", {{"_0", keywords->keywords}});
    return CaseCoding::object("none");
}

json encodeValue(const PhotosRemoteProfile::DescriptionValue& value) {
    if (const auto* description = std::get_if<PhotosRemoteProfile::DescriptionValue::Description>(&value.value))
        return CaseCoding::object("description", {{"_0", description->text}});
    return CaseCoding::object("none");
}

json encodeValue(const PhotosRemoteProfile::DateTimeValue& value) {
    // Stores the date as a plain number of seconds from the reference date, free of calendar and
    // time zone. decodeDateTime() builds the date from the same number.
    if (const auto* dateTime = std::get_if<PhotosRemoteProfile::DateTimeValue::DateTime>(&value.value))
        return CaseCoding::object("dateTime", {{"_0", dateTime->date.timeIntervalSinceReferenceDate}});
    return CaseCoding::object("none");
}

json encodeValue(const PhotosRemoteProfile::LocationValue& value) {
    // Latitude is `_0` and longitude `_1`. decodeLocation() depends on this order, and a swap
    // would go unnoticed wherever both numbers are within 90.
    if (const auto* coordinates = std::get_if<PhotosRemoteProfile::LocationValue::Coordinates>(&value.value))
        return CaseCoding::object("coordinates", {{"_0", coordinates->latitude}, {"_1", coordinates->longitude}});
    return CaseCoding::object("none");
}

PhotosRemoteProfile::FilenameValue decodeFilename(const json& value, const Path& path) {
    // The names listed are the ones accepted here and must match those encodeValue() writes. A new
    // case needs an entry in both, or saved profiles could not be read back.
    const auto [name, payload] = CaseCoding::member(value, {"none", "useOriginalName", "custom"}, path);
    if (name == "none")
        return PhotosRemoteProfile::FilenameValue::none();
    if (name == "useOriginalName")
        return PhotosRemoteProfile::FilenameValue::useOriginalName();
    // Two paths are in use: the one ending in the case name serves the lookup of `_0`, and this
    // longer one serves the reading of its content, so an error points at the right level.
    const auto keyPath = CaseCoding::payloadPath(path, name, "_0");
    return PhotosRemoteProfile::FilenameValue::custom(
        JSONDecoding::string(JSONDecoding::member(*payload, "_0", JSONDecoding::appending(path, name)), keyPath));
}

PhotosRemoteProfile::KeywordsValue decodeKeywords(const json& value, const Path& path) {
    const auto [name, payload] = CaseCoding::member(value, {"none", "keywords"}, path);
    if (name == "none")
        return PhotosRemoteProfile::KeywordsValue::none();
    // Reads the whole list in one call, so one entry that is not a string makes the profile
    // unreadable instead of being dropped.
    return PhotosRemoteProfile::KeywordsValue::keywords(
        JSONDecoding::strings(JSONDecoding::member(*payload, "_0", JSONDecoding::appending(path, name)),
                              CaseCoding::payloadPath(path, name, "_0")));
}

PhotosRemoteProfile::DescriptionValue decodeDescription(const json& value, const Path& path) {
    const auto [name, payload] = CaseCoding::member(value, {"none", "description"}, path);
    if (name == "none")
        return PhotosRemoteProfile::DescriptionValue::none();
    return PhotosRemoteProfile::DescriptionValue::description(
        JSONDecoding::string(JSONDecoding::member(*payload, "_0", JSONDecoding::appending(path, name)),
                             CaseCoding::payloadPath(path, name, "_0")));
}

PhotosRemoteProfile::DateTimeValue decodeDateTime(const json& value, const Path& path) {
    const auto [name, payload] = CaseCoding::member(value, {"none", "dateTime"}, path);
    if (name == "none")
        return PhotosRemoteProfile::DateTimeValue::none();
    const auto keyPath = CaseCoding::payloadPath(path, name, "_0");
    const auto result = PhotosRemoteProfile::DateTimeValue::dateTime(platform::Date(
        JSONDecoding::number(JSONDecoding::member(*payload, "_0", JSONDecoding::appending(path, name)), keyPath)));
    // Builds the value first and then asks isValid(), so that decoding and setDateTimeValue()
    // share one rule. The failure is a DecodingError here, which decodeEach() catches, not the
    // setter's invalid_argument.
    if (!result.isValid())
        throw DecodingError(DecodingError::Kind::dataCorrupted, keyPath, "The date is not a finite number.");
    return result;
}

PhotosRemoteProfile::LocationValue decodeLocation(const json& value, const Path& path) {
    const auto [name, payload] = CaseCoding::member(value, {"none", "coordinates"}, path);
    if (name == "none")
        return PhotosRemoteProfile::LocationValue::none();
    const auto casePath = JSONDecoding::appending(path, name);
    const double latitude =
        JSONDecoding::number(JSONDecoding::member(*payload, "_0", casePath), CaseCoding::payloadPath(path, name, "_0"));
    const double longitude =
        JSONDecoding::number(JSONDecoding::member(*payload, "_1", casePath), CaseCoding::payloadPath(path, name, "_1"));
    const auto result = PhotosRemoteProfile::LocationValue::coordinates(latitude, longitude);
    // The error names the case, not `_0` or `_1`, because the test covers both numbers together
    // and does not tell which one failed.
    if (!result.isValid())
        throw DecodingError(DecodingError::Kind::dataCorrupted, casePath,
                            "The coordinates lie outside latitude -90...90 or longitude -180...180.");
    return result;
}

} // namespace

// The none case is valid. Infinity and NaN are refused, also because the JSON library writes them
// as null, which could not be read back as a number.
bool PhotosRemoteProfile::DateTimeValue::isValid() const {
    const auto* dateTime = std::get_if<DateTime>(&value);
    return !dateTime || std::isfinite(dateTime->date.timeIntervalSinceReferenceDate);
}

// The limits themselves are allowed: latitude 90 with longitude -180 passes, latitude 90.5 does
// not. The none case is valid, as there is nothing to check.
bool PhotosRemoteProfile::LocationValue::isValid() const {
    const auto* coordinates = std::get_if<Coordinates>(&value);
    return !coordinates || (std::isfinite(coordinates->latitude) && std::isfinite(coordinates->longitude) &&
                            std::abs(coordinates->latitude) <= 90 && std::abs(coordinates->longitude) <= 180);
}

const std::string& PhotosRemoteProfile::didChangeInfoNotification() {
    static const std::string name = "PhotosRemoteProfileDidChangeInfoNotification";
    return name;
}

const std::string& PhotosRemoteProfile::didChangeValuesNotification() {
    static const std::string name = "PhotosRemoteProfileDidChangeValuesNotification";
    return name;
}

std::shared_ptr<PhotosRemoteProfile> PhotosRemoteProfile::make() {
    return std::make_shared<PhotosRemoteProfile>();
}

// The profile is the sender and no detail goes along, so an observer reads the new name or
// description from the profile itself. Setters must therefore assign before they call this.
void PhotosRemoteProfile::postInfo() const {
    platform::NotificationCenter::defaultCenter().post(didChangeInfoNotification(), this);
}

// Shared by the setters of all five values. The notification does not say which of them changed.
void PhotosRemoteProfile::postValues() const {
    platform::NotificationCenter::defaultCenter().post(didChangeValuesNotification(), this);
}

// Posts even when the new name equals the old one; an observer that writes back in response must
// check for a difference itself, or it would loop.
void PhotosRemoteProfile::setName(std::string name) {
    name_ = std::move(name);
    postInfo();
}

void PhotosRemoteProfile::setDescription(std::string description) {
    description_ = std::move(description);
    postInfo();
}

void PhotosRemoteProfile::setFilenameValue(FilenameValue value) {
    filenameValue_ = std::move(value);
    postValues();
}

void PhotosRemoteProfile::setKeywordsValue(KeywordsValue value) {
    keywordsValue_ = std::move(value);
    postValues();
}

void PhotosRemoteProfile::setDescriptionValue(DescriptionValue value) {
    descriptionValue_ = std::move(value);
    postValues();
}

void PhotosRemoteProfile::setDateTimeValue(DateTimeValue value) {
    // The check precedes the assignment, so a refused date leaves the old value in place and posts
    // nothing.
    if (!value.isValid())
        throw std::invalid_argument("The date of a Photos remote profile must be a finite number of seconds");
    dateTimeValue_ = value;
    postValues();
}

void PhotosRemoteProfile::setLocationValue(LocationValue value) {
    // As with the date, a refused location changes and posts nothing.
    if (!value.isValid())
        throw std::invalid_argument("The coordinates of a Photos remote profile must lie within latitude -90...90 "
                                    "and longitude -180...180");
    locationValue_ = value;
    postValues();
}

// Each negation is a bool that adds 0 or 1, so the result runs from 0 to 5: a custom file name and
// a location alone give 1 + 0 + 0 + 0 + 1 = 2.
int PhotosRemoteProfile::editionCount() const {
    return !filenameValue_.isNone() + !keywordsValue_.isNone() + !descriptionValue_.isNone() +
           !dateTimeValue_.isNone() + !locationValue_.isNone();
}

// Goes through the setters, so the new profile posts two info and five value notifications before
// the caller has it. Observers registered for any sender see them. A field added to the class has
// to be added here too.
std::shared_ptr<PhotosRemoteProfile> PhotosRemoteProfile::copy() const {
    auto profile = make();
    profile->setName(name_);
    profile->setDescription(description_);
    profile->setFilenameValue(filenameValue_);
    profile->setKeywordsValue(keywordsValue_);
    profile->setDescriptionValue(descriptionValue_);
    profile->setDateTimeValue(dateTimeValue_);
    profile->setLocationValue(locationValue_);
    return profile;
}

json PhotosRemoteProfile::encode() const {
    // These keys are the stored format and have to match decode() letter for letter, including the
    // capital in `dateTime_value`. Renaming one would make profiles saved earlier unreadable.
    return json{
        {"name", name_},
        {"description", description_},
        {"filename_value", encodeValue(filenameValue_)},
        {"keywords_value", encodeValue(keywordsValue_)},
        {"description_value", encodeValue(descriptionValue_)},
        {"dateTime_value", encodeValue(dateTimeValue_)},
        {"location_value", encodeValue(locationValue_)},
    };
}

// Assigns the fields directly, so no notification goes out for a half-filled profile. That
// bypasses the setters' checks, which decodeDateTime() and decodeLocation() make instead. A
// failure in any field throws away the whole profile.
std::shared_ptr<PhotosRemoteProfile> PhotosRemoteProfile::decode(const json& json,
                                                                 const std::vector<std::string>& codingPath) {
    const auto at = [&](const char* key) { return JSONDecoding::appending(codingPath, key); };
    // The parameter `json` hides the type of that name, hence the qualified one. The return type
    // is spelled out because a lambda would otherwise return a copy of the whole member.
    const auto member = [&](const char* key) -> const nlohmann::json& {
        return JSONDecoding::member(json, key, codingPath);
    };
    auto profile = make();
    profile->name_ = JSONDecoding::string(member("name"), at("name"));
    profile->description_ = JSONDecoding::string(member("description"), at("description"));
    profile->filenameValue_ = decodeFilename(member("filename_value"), at("filename_value"));
    profile->keywordsValue_ = decodeKeywords(member("keywords_value"), at("keywords_value"));
    profile->descriptionValue_ = decodeDescription(member("description_value"), at("description_value"));
    profile->dateTimeValue_ = decodeDateTime(member("dateTime_value"), at("dateTime_value"));
    profile->locationValue_ = decodeLocation(member("location_value"), at("location_value"));
    return profile;
}

// All or nothing: the first entry that fails ends the call with its error and no list is returned.
// The index joins the path, so an error in the third entry carries "2".
std::vector<std::shared_ptr<PhotosRemoteProfile>>
PhotosRemoteProfile::decodeArray(const json& json, const std::vector<std::string>& codingPath) {
    std::vector<std::shared_ptr<PhotosRemoteProfile>> profiles;
    const auto& array = JSONDecoding::array(json, codingPath);
    for (std::size_t index = 0; index < array.size(); ++index)
        profiles.push_back(decode(array[index], JSONDecoding::appending(codingPath, std::to_string(index))));
    return profiles;
}

PhotosRemoteProfile::Decoded PhotosRemoteProfile::decodeEach(const json& json,
                                                             const std::vector<std::string>& codingPath) {
    Decoded decoded;
    // Stands outside the try, so data that is not a list fails the whole call, while a bad entry
    // costs only itself.
    const auto& array = JSONDecoding::array(json, codingPath);
    for (std::size_t index = 0; index < array.size(); ++index) {
        // With three entries of which the second has latitude 95, `profiles` gets the first and
        // third in order and `leftOut` one line about the second. Positions in `profiles` can thus
        // differ from those in the stored list.
        try {
            decoded.profiles.push_back(
                decode(array[index], JSONDecoding::appending(codingPath, std::to_string(index))));
        } catch (const platform::DecodingError& error) {
            decoded.leftOut.push_back(entryDescription(array[index], index) + ": " + error.debugDescription());
        }
    }
    return decoded;
}

json PhotosRemoteProfile::encodeArray(const std::vector<std::shared_ptr<PhotosRemoteProfile>>& profiles) {
    // Starts from an explicit array, since a default json value is null and an empty list would
    // then be stored as null, which is no list when read back.
    auto array = json::array();
    // Every pointer is dereferenced, so the list must hold no null entries.
    for (const auto& profile : profiles)
        array.push_back(profile->encode());
    return array;
}
