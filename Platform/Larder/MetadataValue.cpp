/*
 * Turns a MetadataValue into text by visiting the variant with one overload for each alternative.
 */
#include "Platform/Larder/MetadataValue.hpp"

#include "Platform/DateFormatter.hpp"

namespace platform {

namespace {

struct TextForm {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(const Date& date) const {
        // Rebuilding the date with a zero offset makes the text UTC; a failed format gives an
        // empty text.
        return DateFormatter::string(Date(date.timeIntervalSinceReferenceDate, 0), "yyyy:MM:dd HH:mm:ssxxx")
            .value_or("");
    }
    std::string operator()(const std::vector<std::string>& texts) const {
        std::string joined;
        // Addresses are compared, not contents: {"A", "A"} still becomes "A, A".
        for (const auto& text : texts)
            joined += (&text == &texts.front() ? "" : ", ") + text;
        return joined;
    }
};

} // namespace

std::string defaultText(const MetadataValue& value) {
    return std::visit(TextForm{}, value);
}

} // namespace platform
