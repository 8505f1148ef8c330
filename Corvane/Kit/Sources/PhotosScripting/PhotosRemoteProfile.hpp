#pragma once

#include "Platform/Date.hpp"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <variant>
#include <vector>

/// A named set of up to five values (item name, keywords, description, date, location) that the remote control
/// writes into the items selected in Photos. Shared by reference and compared by identity; every write posts
/// didChangeInfoNotification (name, description) or didChangeValuesNotification (the five values) on the default
/// notification centre with the profile as sender.
class PhotosRemoteProfile {
public:
    /// What to do with the name (title) of each item.
    struct FilenameValue {
        struct None {
            bool operator==(const None&) const = default;
        };
        struct UseOriginalName {
            bool operator==(const UseOriginalName&) const = default;
        };
        struct Custom {
            std::string name;
            bool operator==(const Custom&) const = default;
        };
        std::variant<None, UseOriginalName, Custom> value;

        static FilenameValue none() { return {None{}}; }
        static FilenameValue useOriginalName() { return {UseOriginalName{}}; }
        static FilenameValue custom(std::string name) { return {Custom{std::move(name)}}; }
        bool isNone() const { return std::holds_alternative<None>(value); }
        bool operator==(const FilenameValue&) const = default;
    };

    /// The keywords to give each item, in order; an empty list clears them.
    struct KeywordsValue {
        struct None {
            bool operator==(const None&) const = default;
        };
        struct Keywords {
            std::vector<std::string> keywords;
            bool operator==(const Keywords&) const = default;
        };
        std::variant<None, Keywords> value;

        static KeywordsValue none() { return {None{}}; }
        static KeywordsValue keywords(std::vector<std::string> keywords) { return {Keywords{std::move(keywords)}}; }
        bool isNone() const { return std::holds_alternative<None>(value); }
        bool operator==(const KeywordsValue&) const = default;
    };

    /// The description to give each item, possibly empty.
    struct DescriptionValue {
        struct None {
            bool operator==(const None&) const = default;
        };
        struct Description {
            std::string text;
            bool operator==(const Description&) const = default;
        };
        std::variant<None, Description> value;

        static DescriptionValue none() { return {None{}}; }
        static DescriptionValue description(std::string text) { return {Description{std::move(text)}}; }
        bool isNone() const { return std::holds_alternative<None>(value); }
        bool operator==(const DescriptionValue&) const = default;
    };

    /// The date and time to give each item.
    struct DateTimeValue {
        struct None {
            bool operator==(const None&) const = default;
        };
        struct DateTime {
            platform::Date date;
            bool operator==(const DateTime&) const = default;
        };
        std::variant<None, DateTime> value;

        static DateTimeValue none() { return {None{}}; }
        static DateTimeValue dateTime(platform::Date date) { return {DateTime{date}}; }
        bool isNone() const { return std::holds_alternative<None>(value); }
        /// False for a date whose seconds are not finite.
        bool isValid() const;
        bool operator==(const DateTimeValue&) const = default;
    };

    /// The position to give each item, in decimal degrees.
    struct LocationValue {
        struct None {
            bool operator==(const None&) const = default;
        };
        struct Coordinates {
            double latitude = 0;
            double longitude = 0;
            bool operator==(const Coordinates&) const = default;
        };
        std::variant<None, Coordinates> value;

        static LocationValue none() { return {None{}}; }
        static LocationValue coordinates(double latitude, double longitude) {
            return {Coordinates{latitude, longitude}};
        }
        bool isNone() const { return std::holds_alternative<None>(value); }
        /// False for coordinates that are not finite, or a latitude outside -90...90 or a longitude outside
        /// -180...180.
        bool isValid() const;
        bool operator==(const LocationValue&) const = default;
    };

    static const std::string& didChangeInfoNotification();
    static const std::string& didChangeValuesNotification();

    /// A profile with empty texts and every value none; posts nothing.
    static std::shared_ptr<PhotosRemoteProfile> make();

    PhotosRemoteProfile() = default;
    PhotosRemoteProfile(const PhotosRemoteProfile&) = delete;
    PhotosRemoteProfile& operator=(const PhotosRemoteProfile&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& description() const { return description_; }
    void setDescription(std::string description);

    const FilenameValue& filenameValue() const { return filenameValue_; }
    void setFilenameValue(FilenameValue value);
    const KeywordsValue& keywordsValue() const { return keywordsValue_; }
    void setKeywordsValue(KeywordsValue value);
    const DescriptionValue& descriptionValue() const { return descriptionValue_; }
    void setDescriptionValue(DescriptionValue value);
    const DateTimeValue& dateTimeValue() const { return dateTimeValue_; }
    /// Throws std::invalid_argument, storing and posting nothing, for a date that is not valid.
    void setDateTimeValue(DateTimeValue value);
    const LocationValue& locationValue() const { return locationValue_; }
    /// Throws std::invalid_argument, storing and posting nothing, for coordinates that are not valid.
    void setLocationValue(LocationValue value);

    /// How many of the five values are not none (0 to 5).
    int editionCount() const;
    bool isEmpty() const { return editionCount() == 0; }

    /// A new, independent profile with the same seven fields, set through the accessors (the copy posts two info
    /// and five values notifications).
    std::shared_ptr<PhotosRemoteProfile> copy() const;

    /// The profile as one JSON object of seven members (every value is finite: the setters refuse others).
    nlohmann::json encode() const;
    /// A profile from one JSON object (the seven members required, others ignored), without notifications. Throws
    /// platform::DecodingError; coordinates out of range or dates that are not finite are dataCorrupted.
    static std::shared_ptr<PhotosRemoteProfile> decode(const nlohmann::json& json,
                                                       const std::vector<std::string>& codingPath = {});

    /// Profiles from a JSON array of profile objects; throws platform::DecodingError.
    static std::vector<std::shared_ptr<PhotosRemoteProfile>> decodeArray(const nlohmann::json& json,
                                                                         const std::vector<std::string>& codingPath);
    /// The profiles of a list that could be decoded, and a line for each other one naming it (by its name, else its
    /// place) and its fault.
    struct Decoded {
        std::vector<std::shared_ptr<PhotosRemoteProfile>> profiles;
        std::vector<std::string> leftOut;
    };
    /// Profiles from a JSON array of profile objects, each that cannot be decoded (a location out of range) left out
    /// and named; throws platform::DecodingError when the JSON is no array.
    static Decoded decodeEach(const nlohmann::json& json, const std::vector<std::string>& codingPath);
    /// Profiles as a JSON array of profile objects, in order.
    static nlohmann::json encodeArray(const std::vector<std::shared_ptr<PhotosRemoteProfile>>& profiles);

private:
    void postInfo() const;
    void postValues() const;

    std::string name_;
    std::string description_;
    FilenameValue filenameValue_ = FilenameValue::none();
    KeywordsValue keywordsValue_ = KeywordsValue::none();
    DescriptionValue descriptionValue_ = DescriptionValue::none();
    DateTimeValue dateTimeValue_ = DateTimeValue::none();
    LocationValue locationValue_ = LocationValue::none();
};
