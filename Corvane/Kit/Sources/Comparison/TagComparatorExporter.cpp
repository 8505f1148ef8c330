/*
 * Builds one comparison table as a single string in memory, in one of three layouts, and passes it
 * to an atomic write as the last step. The layouts walk the groups and entries in table order and
 * take their values from the same helper. Plain text and RTF line columns up by padding, while the
 * semicolon table quotes fields instead. The exports dereference the table pointer, so it must not
 * be null.
 */
#include "Corvane/Kit/Sources/Comparison/TagComparatorExporter.hpp"

#include "Corvane/Kit/Sources/Comparison/TagComparatorRTFText.hpp"
#include "Corvane/Kit/Sources/Helpers/ICUText.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Platform/AtomicFile.hpp"

#include <functional>

namespace {

// With the three characters of " : " after it, a name of up to 40 units puts the first value at
// offset 43, in the header line and the entry lines alike.
constexpr std::size_t nameWidth = 40;
constexpr std::size_t valueWidth = 80;
constexpr std::string_view joinSeparator = "; ";

/// Spaces appended up to the width, counted in UTF-16 code units; a longer text stays whole.
std::string paddedText(const std::string& text, std::size_t width) {
    // The byte length would not do: "é" takes two bytes in UTF-8 but one UTF-16 unit, so its line
    // would come out a space short. A text of 3 units padded to 40 gains 37 spaces.
    const auto length = static_cast<std::size_t>(ICUText::unicode(text).length());
    // The comparison also keeps the unsigned subtraction from wrapping around for a text longer
    // than the width.
    return length < width ? text + std::string(width - length, ' ') : text;
}

template <class Element>
std::string joinedFields(const std::vector<Element>& elements, const std::function<std::string(const Element&)>& text) {
    std::string result;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0)
            result += joinSeparator;
        result += text(elements[i]);
    }
    return result;
}

/// The value texts of an entry as shown, the empty text for a file without one.
std::vector<std::string> shownTexts(const TagComparatorGroupEntry& entry) {
    std::vector<std::string> texts;
    for (std::size_t index = 0; index < entry.values.size(); ++index)
        texts.push_back(entry.shownText(index).value_or(""));
    return texts;
}

/// The value texts of an entry, each padded to `width` when given, joined with "; ".
std::string valuesText(const TagComparatorGroupEntry& entry, std::optional<std::size_t> width) {
    return joinedFields<std::string>(shownTexts(entry),
                                     [&](const std::string& text) { return width ? paddedText(text, *width) : text; });
}

/// The title padded to the name column, " : ", the file titles padded to the value columns, an empty line.
std::string headerLine(const TagComparatorTable& table) {
    // Uses the same widths and separator as the entry lines, so each file title stands above its
    // values as long as no text exceeds its width.
    return paddedText(TL("TagComparisonTagsTitle"), nameWidth) + " : " +
           joinedFields<std::string>(table.titles(),
                                     [](const std::string& title) { return paddedText(title, valueWidth); }) +
           "\n\n";
}

/// A field of the semicolon table: in double quotes, inner ones doubled, when it holds ";", '"' or a line break.
std::string field(const std::string& text) {
    // A plain field is returned unchanged; a;b becomes "a;b" and a"b becomes "a""b".
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

} // namespace

const std::vector<TagComparatorExporter::Format>& TagComparatorExporter::allFormats() {
    static const std::vector<Format> formats{Format::txt, Format::rtf, Format::csv};
    return formats;
}

void TagComparatorExporter::export_(Format format, const std::filesystem::path& url) const {
    switch (format) {
    case Format::txt:
        return exportAsTXT(url);
    case Format::rtf:
        return exportAsRTF(url);
    case Format::csv:
        return exportAsCSV(url);
    }
}

void TagComparatorExporter::exportAsTXT(const std::filesystem::path& url) const {
    const TagComparatorTable& table = *tagsTable_;
    // With a single file there is no header line and the value is not padded, so its line ends
    // right after the value. From two files on, both are needed to tell the columns apart.
    const bool isMultiValued = table.multiValuesCount() >= 2;
    std::string text = isMultiValued ? headerLine(table) : "";
    for (const auto& group : table) {
        text += group->name().text() + "\n";
        for (const auto& entry : *group)
            text += paddedText(entry.key.localizedKeyText(), nameWidth) + " : " +
                    valuesText(entry, isMultiValued ? std::optional(valueWidth) : std::nullopt) + "\n";
        text += "\n";
    }
    platform::writeFileAtomically(url, text);
}

// Each append is a run with its own font and size: group names in bold 15 point, tag names in bold
// 12 point and values in regular 12 point.
void TagComparatorExporter::exportAsRTF(const std::filesystem::path& url) const {
    using Font = TagComparatorRTFText::Font;
    const TagComparatorTable& table = *tagsTable_;
    TagComparatorRTFText rtf;
    if (table.multiValuesCount() >= 2)
        rtf.append(headerLine(table), Font::menloBold, 12);
    for (const auto& group : table) {
        rtf.append(group->name().text() + "\n", Font::menloBold, 15);
        for (const auto& entry : *group) {
            rtf.append(paddedText(entry.key.localizedKeyText(), nameWidth) + " :", Font::menloBold, 12);
            // The space after the colon belongs to the value run, which still gives the 43 units
            // of the header line. Values are padded here even for a single file, unlike in the
            // plain text.
            rtf.append(" " + valuesText(entry, valueWidth) + "\n", Font::menlo, 12);
        }
        rtf.append("\n", Font::menloBold, 15);
    }
    platform::writeFileAtomically(url, rtf.rtf());
}

void TagComparatorExporter::exportAsCSV(const std::filesystem::path& url) const {
    const TagComparatorTable& table = *tagsTable_;
    // The title row is left without a line break, because each group begins with one.
    std::string text = field(TL("TagComparisonTagsTitle")) + std::string(joinSeparator) +
                       joinedFields<std::string>(table.titles(), field);
    for (const auto& group : table) {
        // The leading line break ends the title row for the first group and makes an empty line
        // before each later group.
        text += "\n" + field(group->name().text()) + "\n";
        for (const auto& entry : *group)
            text += field(entry.key.localizedKeyText()) + std::string(joinSeparator) +
                    joinedFields<std::string>(shownTexts(entry), field) + "\n";
    }
    platform::writeFileAtomically(url, text);
}

std::string rawValue(TagComparatorExporter::Format format) {
    switch (format) {
    case TagComparatorExporter::Format::txt:
        return "txt";
    case TagComparatorExporter::Format::rtf:
        return "rtf";
    case TagComparatorExporter::Format::csv:
        return "csv";
    }
    // Reached only for a value that is none of the enumerators, as the switch returns for each of
    // them.
    return {};
}

std::string pathExtension(TagComparatorExporter::Format format) {
    return rawValue(format);
}

std::optional<TagComparatorExporter::Format> TagComparatorExporterFormatFromRaw(std::string_view text) {
    // Searching through rawValue keeps both directions in step: a new format is recognized once
    // allFormats and rawValue cover it.
    for (const auto format : TagComparatorExporter::allFormats())
        if (rawValue(format) == text)
            return format;
    return std::nullopt;
}
