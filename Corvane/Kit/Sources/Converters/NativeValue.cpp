/*
 * Gives a native value its list constructor, its number test and its printed text. Converters fall
 * back on that text for kinds they do not handle themselves, so its wording decides what they can
 * read.
 */
#include "Corvane/Kit/Sources/Converters/NativeValue.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"

NativeValue::NativeValue(const std::vector<std::string>& texts)
    : storage(NativeValueList(texts.begin(), texts.end())) {}

bool NativeValue::isNumber() const {
    // Judged by the held kind, not the content: a boolean is a number, the text "12" is not.
    return std::holds_alternative<bool>(storage) || std::holds_alternative<int64_t>(storage) ||
           std::holds_alternative<uint64_t>(storage) || std::holds_alternative<double>(storage);
}

std::string NativeValue::description() const {
    // std::visit picks the overload for the held kind, so a kind added to Storage needs one here.
    struct Describe {
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(uint64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return NumberText::description(v); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const NativeValueList& list) const {
            std::string text = "[";
            // Items describe themselves, so lists nest: 1 and a list of "a" print as "[1, [a]]",
            // an empty list as "[]". Texts are not quoted, so the single item "a, b" prints like
            // two items.
            for (size_t i = 0; i < list.size(); ++i)
                text += (i ? ", " : "") + list[i].description();
            return text + "]";
        }
        std::string operator()(const platform::Date& v) const { return v.description(); }
        std::string operator()(const PartialDate& v) const { return v.description(); }
        std::string operator()(const PartialTime& v) const { return v.description(); }
        std::string operator()(const Country& v) const {
            return "Country(" + v.alpha2() + ", " + v.alpha3() + ", " + v.numeric() + ")";
        }
        std::string operator()(const DescribedValue& v) const { return v.description; }
    };
    return std::visit(Describe{}, storage);
}
