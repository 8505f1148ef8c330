/*
 * Implements a place whose setters compare, store and then post, in that order. Observers are
 * called from within the setter and already read the new value from the sender. Setting an equal
 * value returns early, which also ends a chain of observers that set the same value again.
 */
#include "Corvane/Kit/Sources/LocationSupport/LocationItem.hpp"

#include "Platform/JSONDecoding.hpp"
#include "Platform/NotificationCenter.hpp"

#include <nlohmann/json.hpp>

using platform::JSONDecoding;

const std::string& LocationItem::didChangeInfoNotification() {
    static const std::string name = "LocationItemDidChangeInfoNotification";
    return name;
}

LocationItem::LocationItem(std::string name, Location location)
    : privateName_(std::move(name))
    , privateLocation_(std::move(location)) {}

LocationItem::Pointer LocationItem::fromJSON(const nlohmann::json& json) {
    // The name is decoded before the location, so when both are wrong the error is about the name.
    auto name = JSONDecoding::string(JSONDecoding::member(json, "name", {}), {"name"});
    const auto& location = JSONDecoding::object(JSONDecoding::member(json, "location", {}), {"location"});
    return std::make_shared<LocationItem>(std::move(name), Location::fromJSON(location));
}

nlohmann::ordered_json LocationItem::toJSON() const {
    return {{"name", privateName_}, {"location", privateLocation_.toJSON()}};
}

void LocationItem::setName(std::string name) {
    if (name == privateName_)
        return;
    privateName_ = std::move(name);
    informsDidChangeInfo();
}

void LocationItem::setLocation(Location location) {
    if (location == privateLocation_)
        return;
    privateLocation_ = std::move(location);
    informsDidChangeInfo();
}

void LocationItem::informsDidChangeInfo() const {
    platform::NotificationCenter::defaultCenter().post(didChangeInfoNotification(), this);
}

// Uses the same two fields as operator==, so equal places hash alike. A setter changes the hash,
// so a place must not be edited while it is a key in a hashed container. The name's hash is also
// mixed in shifted, so the two fields are not interchangeable: a name hash of 4 adds 256 and 1.
std::size_t std::hash<LocationItem>::operator()(const LocationItem& item) const noexcept {
    const auto name = std::hash<std::string>{}(item.name());
    return name ^ (std::hash<Location>{}(item.location()) + 0x9e3779b97f4a7c15ULL + (name << 6) + (name >> 2));
}
