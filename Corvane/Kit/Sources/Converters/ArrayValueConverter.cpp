/*
 * Converts texts of several elements by splitting them, passing each piece to the element
 * converter and joining the results. Reading gives a list of native values, and writing goes the
 * other way. JSON output first writes the value as text and splits it again, so typed and textual
 * values take the same path. A second, stricter path keeps elements as they are written and is
 * preferred for the text handed to the tool. The separator decides between the rules for lists and
 * those for runs of numbers.
 */
#include "Corvane/Kit/Sources/Converters/ArrayValueConverter.hpp"

#include "Corvane/Kit/Sources/Helpers/ListText.hpp"
#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"
#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

// Only an exact "," counts: any other separator, even ", ", gets the rules for runs.
bool ArrayValueConverter::isList() const {
    return separator_ == ",";
}

// A run is cut at every separator, so neighbouring ones give empty pieces: "18  55" with a blank
// as separator yields "18", "" and "55".
std::vector<std::string> ArrayValueConverter::pieces(const std::string& text) const {
    if (isList())
        return ListText::elements(text);
    std::vector<std::string> result;
    // An empty separator would be found again at the same place without end, so the whole text is
    // taken as one piece.
    if (separator_.empty()) {
        result.push_back(UnicodeText::trimmingWhitespace(text));
        return result;
    }
    std::string::size_type start = 0;
    for (auto found = text.find(separator_); found != std::string::npos; found = text.find(separator_, start)) {
        result.push_back(UnicodeText::trimmingWhitespace(text.substr(start, found - start)));
        start = found + separator_.size();
    }
    result.push_back(UnicodeText::trimmingWhitespace(text.substr(start)));
    return result;
}

OptionalText ArrayValueConverter::keptElement(const std::string& piece) const {
    auto kept = valueConverter_->keptStringValueFromStringValue(piece);
    // In a run, a decimal number the element type refuses still stands as it is. In a list the
    // element converter has the last word.
    if (!kept && !isList() && NumberText::isDecimal(piece))
        return piece;
    return kept;
}

std::string ArrayValueConverter::joined(const NativeValueList& elements,
                                        const std::function<OptionalText(const NativeValue&)>& elementText) const {
    std::vector<std::string> texts;
    // Elements without a text are left out before joining, so they leave no doubled separator
    // behind.
    for (const auto& element : elements)
        if (auto piece = elementText(element))
            texts.push_back(std::move(*piece));
    return joined(texts);
}

std::string ArrayValueConverter::joined(const std::vector<std::string>& texts) const {
    if (isList())
        return ListText::joined(texts);
    std::string text;
    for (size_t index = 0; index < texts.size(); ++index)
        text += (index ? separator_ : "") + texts[index];
    return text;
}

OptionalValue ArrayValueConverter::nativeValueFromStringValue(const OptionalText& text) const {
    if (!text || text->empty())
        return std::nullopt;
    NativeValueList elements;
    for (const auto& piece : pieces(*text))
        if (auto element = valueConverter_->nativeValueFromStringValue(piece))
            elements.push_back(std::move(*element));
    // When no piece converts, the result is an empty list, not none: none is kept for missing or
    // empty text.
    return NativeValue(std::move(elements));
}

OptionalValue ArrayValueConverter::objectValueFromStringValue(const OptionalText& text) const {
    return nativeValueFromStringValue(text);
}

OptionalText ArrayValueConverter::stringValueFromNativeValue(const OptionalValue& value) const {
    if (!value)
        return valueConverter_->stringValueFromNativeValue(std::nullopt);
    if (const auto* list = value->get<NativeValueList>())
        return joined(*list, [&](const NativeValue& element) -> OptionalText {
            // A text keeps the digits it is written in.
            const auto* elementText = element.get<std::string>();
            // Typed elements are written by the element converter, while texts take the keeping
            // path, which can return none and so drop them.
            const auto text =
                elementText ? keptElement(*elementText) : valueConverter_->stringValueFromNativeValue(element);
            // A list keeps its elements' blanks.
            return text && !isList() ? OptionalText(UnicodeText::trimmingWhitespace(*text)) : text;
        });
    if (const auto* s = value->get<std::string>())
        return *s;
    // A single value that is neither list nor text is written as one element.
    return valueConverter_->stringValueFromNativeValue(value);
}

OptionalText ArrayValueConverter::stringValueFromStringValue(const OptionalText& text) const {
    const auto elements = nativeValueFromStringValue(text);
    return elements ? stringValueFromNativeValue(elements) : std::nullopt;
}

OptionalText ArrayValueConverter::keptStringValueFromStringValue(const OptionalText& text) const {
    if (!text || text->empty())
        return stringValueFromStringValue(text);
    std::vector<std::string> texts;
    bool asItIs = true;
    for (const auto& piece : pieces(*text)) {
        // Empty pieces come from doubled or outer separators. They are skipped, but the text then
        // has to be joined anew: "8  10" becomes "8 10" if the element converter keeps both
        // numbers.
        if (piece.empty() && !isList()) {
            asItIs = false;
            continue;
        }
        auto kept = keptElement(piece);
        // A dropped element counts as a change too, since none never equals the piece.
        asItIs = asItIs && kept == piece;
        // Numbers hold their places: a run missing one is another value.
        if (!kept && !isList())
            return std::nullopt;
        if (kept)
            texts.push_back(isList() ? std::move(*kept) : UnicodeText::trimmingWhitespace(*kept));
    }
    // The given text is returned instead of a rejoined one, so its own spacing survives when no
    // element changed.
    if (asItIs)
        return text;
    return texts.empty() ? std::nullopt : OptionalText(joined(texts));
}

OptionalText ArrayValueConverter::csvValueFromNativeValue(const OptionalValue& value) const {
    return stringValueFromNativeValue(value);
}

OptionalJSON ArrayValueConverter::jsonValueFromNativeValue(const OptionalValue& value) const {
    const auto joined = stringValueFromNativeValue(value);
    // A list whose elements all dropped out joins to an empty text, which gives no JSON value
    // rather than an empty array.
    if (!joined || joined->empty())
        return std::nullopt;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& piece : pieces(*joined)) {
        if (auto element = valueConverter_->jsonValueFromNativeValue(NativeValue(piece)))
            list.push_back(std::move(*element));
        else if (keptElement(piece))
            list.push_back(NumberText::parseInt64(piece) ? nlohmann::json(*NumberText::parseInt64(piece))
                                                         : nlohmann::json(*NumberText::parseDouble(piece)));
        else
            // A text whose pieces are no elements ("05:01", "18 55 undef undef") travels as it stands.
            return nlohmann::json(*joined);
    }
    return list;
}

OptionalValue ArrayValueConverter::coreImageValueFromStringValue(const OptionalText& text) const {
    return nativeValueFromStringValue(text);
}

OptionalJSON ArrayValueConverter::exifToolValueFromStringValue(const OptionalText& text) const {
    if (!isList()) {
        // The tool's words for a rational of no number (0/0 "undef", x/0 "inf") are read by the tool as it printed
        // them: the run travels as it stands, its places kept ("18 55 undef undef" of a DNG's lens information).
        if (text) {
            const auto run = pieces(*text);
            // Whole pieces are compared, so a longer word that merely contains "inf" does not stop
            // the normalising.
            if (std::any_of(run.begin(), run.end(), [](const std::string& piece) {
                    return piece == "undef" || piece == "inf" || piece == "-inf";
                }))
                return nlohmann::json(*text);
        }
        // A number keeps the digits it is written in: the tool finds each one's fraction itself.
        auto normalized = keptStringValueFromStringValue(text);
        // The keeping path refuses a run with an element that is no number. The fallback converts
        // piece by piece and drops what fails: "8 x 10" gives "8 10" with a converter that reads
        // and writes plain numbers.
        if (!normalized)
            normalized = stringValueFromStringValue(text);
        return normalized ? OptionalJSON(nlohmann::json(*normalized)) : std::nullopt;
    }
    if (!text || text->empty())
        return std::nullopt;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& piece : pieces(*text))
        if (auto element = valueConverter_->exifToolValueFromStringValue(piece))
            list.push_back(std::move(*element));
    // Without any usable element the result is none, so that no empty array is passed on.
    if (list.empty())
        return std::nullopt;
    return list;
}

OptionalText ArrayValueConverter::originalValueFromNativeValue(const OptionalValue& value) const {
    if (!value)
        return std::nullopt;
    // A lone text is one element of a list, so it is escaped. Otherwise a comma inside it would
    // split it in two when the text is read back.
    if (const auto* text = value->get<std::string>())
        return isList() ? ListText::escaped(*text) : *text;
    if (const auto* list = value->get<NativeValueList>())
        return joined(
            *list, [&](const NativeValue& element) { return valueConverter_->originalValueFromNativeValue(element); });
    return valueConverter_->originalValueFromNativeValue(value);
}
