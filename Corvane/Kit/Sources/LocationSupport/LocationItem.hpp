#pragma once

#include "Corvane/Kit/Sources/ValueModels/Location.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

/// A saved place: a name and a location. Equal by content. A stored change of either field posts
/// didChangeInfoNotification() on the default centre, synchronously on the changing thread, with the place as
/// sender. Used on the main thread. JSON: {"name", "location"}, both required.
class LocationItem {
public:
    using Pointer = std::shared_ptr<LocationItem>;

    static const std::string& didChangeInfoNotification();

    LocationItem(std::string name, Location location);
    LocationItem(const LocationItem&) = delete;
    LocationItem& operator=(const LocationItem&) = delete;

    /// Throws platform::DecodingError for a missing, null or mistyped key, or what the location's decoding throws.
    static Pointer fromJSON(const nlohmann::json& json);
    nlohmann::ordered_json toJSON() const;

    const std::string& name() const { return privateName_; }
    void setName(std::string name);
    const Location& location() const { return privateLocation_; }
    void setLocation(Location location);

    friend bool operator==(const LocationItem& a, const LocationItem& b) {
        return a.privateName_ == b.privateName_ && a.privateLocation_ == b.privateLocation_;
    }

private:
    void informsDidChangeInfo() const;

    std::string privateName_;
    Location privateLocation_;
};

template <> struct std::hash<LocationItem> { std::size_t operator()(const LocationItem& item) const noexcept; };
