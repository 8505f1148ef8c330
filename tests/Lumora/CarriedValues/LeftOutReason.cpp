/*
 * Turns the reason column of a list line into a kind, an argument and words, and tests whether
 * that reason is true of a name in a given context. LeftOutReason::parse accepts the known kinds;
 * falsehood then picks the branch of the kind and returns what contradicts the reason, or none.
 * The branches resolve names to listing keys through keysNamed and compare the values through
 * textsNamed. Where the listings cannot settle it, exiftool is run: on the file itself to read it,
 * on a temporary copy to try a write.
 */
#include "LeftOutReason.hpp"

#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Support/Command.hpp"
#include "Support/TempDir.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>
#include <vector>

namespace carriedvalues {

namespace {

// "tool alters" must stand before "tool": parse takes the first kind that fits, and "tool alters
// EXIF:Make" also starts with "tool ", which would leave "alters EXIF:Make" as the argument. A
// kind added here needs a branch of its own in falsehood, or it is checked as "new ExifIFD".
constexpr std::array<std::string_view, 14> kinds{
    "maker notes", "camera", "empty",          "version",      "own version", "raw directory", "tool alters",
    "tool",        "format", "lost directory", "sidecar part", "no sidecar",  "warning",       "new ExifIFD"};

// The family-1 group of a listing key ("IFD0" of "IFD0:Make", "Doc1-IFD0" of an embedded document's).
std::string groupOf(const std::string& key) {
    return key.substr(0, key.find(':'));
}

std::string tagOf(const std::string& key) {
    // A key without a colon comes back whole, since npos + 1 is 0.
    return key.substr(key.find(':') + 1);
}

// The keys of the main image's tags (not their numbers) that a name stands for: "EXIF:Make" for "IFD0:Make" (a
// family-0 or family-1 group), "Canon:*" and "Canon" for every tag of the group.
std::vector<std::string> keysNamed(const ToolListing& listing, const std::string& name) {
    const auto colon = name.find(':');
    const auto group = name.substr(0, colon);
    const auto tag = colon == std::string::npos ? "*" : name.substr(colon + 1);
    std::vector<std::string> keys;
    for (const auto& [key, texts] : listing.tags) {
        if (key.ends_with("#") || key.starts_with("Doc"))
            continue;
        // The key itself gives only the family-1 group, so "EXIF:Make" reaches "IFD0:Make" through
        // the families recorded for that key.
        const auto families = listing.families.find(key);
        const bool inGroup =
            groupOf(key) == group || (families != listing.families.end() && families->second.contains(group));
        if (inGroup && (tag == "*" || tagOf(key) == tag))
            keys.push_back(key);
    }
    return keys;
}

// The texts of the tags a name stands for, as the tool's JSON writes them.
std::vector<std::string> textsNamed(const ToolListing& listing, const std::string& name) {
    std::vector<std::string> texts;
    for (const auto& key : keysNamed(listing, name)) {
        const auto& found = listing.tags.at(key);
        texts.insert(texts.end(), found.begin(), found.end());
    }
    // Sorted so that two listings compare by their values, whichever groups hold them. Repeats are
    // kept, so a value held twice differs from the same value held once, and two listings that
    // both lack the name compare equal.
    std::sort(texts.begin(), texts.end());
    return texts;
}

// A text of the tool's JSON as a string: a quoted one unquoted, another as it stands.
std::string unquoted(const std::string& text) {
    // Parsing without exceptions gives a discarded value for text that is no JSON, which is no
    // string and so falls back to the text as it stands.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    return parsed.is_string() ? parsed.get<std::string>() : text;
}

std::optional<std::string> firstText(const ToolListing& listing, const std::string& key) {
    const auto found = listing.tags.find(key);
    if (found == listing.tags.end() || found->second.empty())
        return std::nullopt;
    return unquoted(found->second.front());
}

bool holdsWarning(const ToolListing* listing, const std::string& warning) {
    // A path without a sidecar passes a null listing, which holds no warning.
    if (!listing)
        return false;
    const auto found = listing->tags.find("ExifTool:Warning");
    return found != listing->tags.end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [&](const std::string& text) { return unquoted(text) == warning; });
}

// The parts a block sidecar's message names ("the embedded images JpgFromRaw, PreviewImage": JpgFromRaw and
// PreviewImage; "the extended XMP part (XMP-GCamera)": XMP-GCamera).
std::vector<std::string> partsNamed(const std::string& name) {
    auto list = name;
    // A name with none of these prefixes is kept whole and split at its commas alike.
    for (const char* prefix : {"the embedded images ", "the maker-note directories ", "the metadata blocks ",
                               "the second IPTC record ", "the extended XMP part ("})
        if (list.starts_with(prefix))
            list.erase(0, std::string_view(prefix).size());
    if (list.ends_with(")"))
        list.pop_back();
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const auto comma = list.find(", ", start);
        parts.push_back(list.substr(start, comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 2;
    }
}

// Whether the listing holds the part as a tag or a group, also of an embedded document ("Doc1-Panasonic").
bool holdsPart(const ToolListing& listing, const std::string& part) {
    return std::any_of(listing.tags.begin(), listing.tags.end(), [&](const auto& entry) {
        const auto tag = tagOf(entry.first);
        const auto group = groupOf(entry.first);
        // Only a "Doc" group is cut at its dash: "Doc1-Panasonic" gives "Panasonic", while
        // "XMP-GCamera" has a dash of its own and is compared whole.
        const auto dash = group.starts_with("Doc") ? group.find('-') : std::string::npos;
        return group == part || (dash != std::string::npos && group.substr(dash + 1) == part) || tag == part ||
               tag == part + "#";
    });
}

// Whether the tool's validation of the file gives the warning.
bool validationWarns(const std::filesystem::path& file, const std::string& warning) {
    // With -s3 the tool prints bare values, one to a line, and -a keeps repeated ones, so a
    // warning is found by comparing whole lines.
    const auto result = testsupport::runCommand({"exiftool", "-validate", "-warning", "-a", "-s3", file.string()});
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);)
        if (line == warning)
            return true;
    return false;
}

// The arguments that give the tags a name stands for the source's values, each element of a list on its own.
std::vector<std::string> valueArguments(const ToolListing& source, const std::string& name) {
    std::vector<std::string> arguments;
    for (const auto& key : keysNamed(source, name))
        for (const auto& text : source.tags.at(key)) {
            // A list is written as one argument per element: ["a","b"] gives "-KEY=a" and
            // "-KEY=b". Passed as it stands, the JSON text of the whole array would become a
            // single value.
            const auto parsed = nlohmann::json::parse(text, nullptr, false);
            if (parsed.is_array())
                for (const auto& element : parsed)
                    arguments.push_back("-" + key + "=" +
                                        (element.is_string() ? element.get<std::string>() : element.dump()));
            else
                arguments.push_back("-" + key + "=" + unquoted(text));
        }
    return arguments;
}

} // namespace

std::optional<LeftOutReason> LeftOutReason::parse(const std::string& text, std::string& error) {
    // The colon must be followed by a space, so the one inside a tag does not end the head: "tool
    // EXIF:Make: words" gives the kind "tool", the argument "EXIF:Make" and the text "words".
    // Without such a colon the text stays empty and the line is refused below.
    const auto colon = text.find(": ");
    const auto head = text.substr(0, colon);
    for (const auto kind : kinds)
        if (head == kind ||
            (head.starts_with(std::string(kind) + " ") && (kind == "version" || kind.starts_with("tool")))) {
            LeftOutReason reason;
            reason.kind_ = kind;
            reason.argument_ = head.size() > kind.size() ? head.substr(kind.size() + 1) : "";
            reason.text_ = colon == std::string::npos ? "" : text.substr(colon + 2);
            if (reason.text_.empty()) {
                error = "a kind without a reason in words";
                return std::nullopt;
            }
            // falsehood compares versions as text, which orders them as numbers only at equal
            // length. A bare "version" has an empty argument and is refused here too.
            if (kind == "version" && reason.argument_.size() != 4) {
                error = "a version without its four digits";
                return std::nullopt;
            }
            return reason;
        }
    error = "no kind of reason the check verifies (\"maker notes: …\", \"tool: …\" …)";
    return std::nullopt;
}

std::optional<std::string> LeftOutReason::falsehood(const std::string& name, const Context& context) const {
    // The names are bound by position in Context. Source and target have the same type, so
    // swapping those two fields would still compile and turn the checks round.
    const auto& [source, target, sidecar, targetFile, sidecarExists] = context;
    if (kind_ == "maker notes") {
        const auto group = name.substr(0, name.find(':'));
        const auto keys = keysNamed(source, group);
        const bool isMakerNotes = std::any_of(keys.begin(), keys.end(), [&](const std::string& key) {
            return source.families.at(key).contains("MakerNotes");
        });
        // A file without the group passes both tests, whatever its camera. The camera matters only
        // where the file holds the group.
        if (!isMakerNotes && !keysNamed(target, group).empty())
            return "the file holds the group " + group + ", and it is no maker-note group of the source";
        // Both Make and Model must agree for the same camera; two files that lack both count as
        // the same.
        const bool sameCamera = textsNamed(target, "EXIF:Make") == textsNamed(source, "EXIF:Make") &&
                                textsNamed(target, "EXIF:Model") == textsNamed(source, "EXIF:Model");
        if (!keysNamed(target, group).empty() && sameCamera)
            return "the file holds maker notes of the group " + group + ", of the source's camera";
        return std::nullopt;
    }
    if (kind_ == "camera") {
        // An XMP name is judged by the camera in the file's EXIF. The 4 skips "XMP:", so
        // "XMP:Make" becomes "EXIF:Make"; the name has to be given with that group.
        const auto own = textsNamed(target, name.starts_with("XMP") ? "EXIF:" + name.substr(4) : name);
        if (own.empty() || textsNamed(target, name) == textsNamed(source, name))
            return "the file holds no camera of its own other than the source's in " + name;
        // Maker notes the tool decodes, or a block of them it decodes no tag of (an old Sony's).
        const bool decoded = std::any_of(target.families.begin(), target.families.end(),
                                         [](const auto& tag) { return tag.second.contains("MakerNotes"); });
        if (!decoded && testsupport::exiftool({"-s3", "-ExifIFD:MakerNotes", targetFile.string()}).empty())
            return "the file holds no maker notes for its camera to read";
        return std::nullopt;
    }
    if (kind_ == "empty") {
        const auto texts = textsNamed(source, name);
        // The listing keeps texts as JSON, so an empty text is the two quote characters, not a
        // string of length zero.
        if (std::find(texts.begin(), texts.end(), "\"\"") == texts.end())
            return "the source holds no empty text of " + name;
        if (!keysNamed(target, name).empty())
            return "the file holds " + name;
        return std::nullopt;
    }
    if (kind_ == "version") {
        const auto version = firstText(target, "ExifIFD:ExifVersion");
        // A file of version "0230" bears out "version 0232"; one of "0232" or without a version
        // does not.
        if (!version || *version >= argument_)
            return "the file's EXIF version is " + version.value_or("none") + ", not one before " + argument_;
        return std::nullopt;
    }
    if (kind_ == "own version") {
        const bool isXMP = name.starts_with("XMP");
        const auto key = isXMP ? "XMP-exif:ExifVersion" : "ExifIFD:ExifVersion";
        const auto given = firstText(source, key);
        auto own = firstText(target, key);
        // The file's XMP copy comes first, then its EXIF version, and last "0232", the version
        // ListingComparison expects in a directory the tool makes.
        if (!own && isXMP)
            own = firstText(target, "ExifIFD:ExifVersion");
        if (!own)
            own = "0232";
        if (!given || given == own)
            return "the source gives no EXIF version other than the file's " + own.value_or("none");
        return std::nullopt;
    }
    if (kind_ == "raw directory") {
        const auto tag = "IFD0:" + name.substr(name.find(':') + 1);
        // Both tags must be in the same listing; it is enough that either the source or the file
        // has them.
        const auto holds = [&](const ToolListing& listing) {
            return listing.tags.contains("IFD0:PanasonicRawVersion") && listing.tags.contains(tag);
        };
        if (!holds(source) && !holds(target))
            return "neither the source nor the file is a Panasonic raw file holding " + tag;
        return std::nullopt;
    }
    if (kind_ == "tool" || kind_ == "tool alters") {
        const auto about = argument_.empty() ? name : argument_;
        auto arguments = valueArguments(source, about);
        if (arguments.empty())
            return "the source holds no value of " + about + " to give the tool";
        const testsupport::TempDir dir;
        // The extension is kept so that the tool meets the copy under the same file type as the
        // original.
        const auto copy = dir / ("copy" + targetFile.extension().string());
        std::filesystem::copy_file(targetFile, copy);
        // The copy takes over the permissions of the original, so a read-only file would otherwise
        // give a copy that cannot be written.
        std::filesystem::permissions(copy, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        arguments.insert(arguments.begin(), {"exiftool", "-overwrite_original"});
        arguments.push_back(copy.string());
        const auto result = testsupport::runCommand(arguments);
        // The copy is read back whatever the command returned: the verdict rests on what the file
        // now holds, not on an exit status.
        const auto written = ToolListing::read({copy}).at(copy);
        if (kind_ == "tool alters") {
            // Altered means that the copy holds a value and that it differs from the source's; a
            // tag that is absent afterwards does not count.
            if (keysNamed(written, about).empty() || textsNamed(written, about) == textsNamed(source, about))
                return "the tool writes " + about + " as the source holds it, or none: " + result.out + result.err;
            return std::nullopt;
        }
        // Only a text that opens with a quote asks for a message: in "abc" followed by words, the
        // second quote is at 4, so 3 characters are taken from position 1.
        const auto message = text_.starts_with("\"") ? text_.substr(1, text_.find('"', 1) - 1) : std::string();
        if (!message.empty() && (result.out + result.err).find(message) == std::string::npos)
            return "the tool does not say \"" + message + "\": " + result.out + result.err;
        // A tag the file held before the write is no proof that the tool wrote it, so only one
        // that is new in the copy makes the reason false.
        if (!keysNamed(written, about).empty() && keysNamed(target, about).empty())
            return "the tool writes " + about + " into the file: " + result.out + result.err;
        return std::nullopt;
    }
    if (kind_ == "format") {
        const auto stream = name.substr(0, name.find(':'));
        const auto type = MediaType::typeAt(targetFile);
        // A file whose media type is not found makes the reason false, as nothing then shows what
        // its format takes.
        if (!type || type->access(TagStream(stream)) == TagAccess::rwc)
            return "the file's format takes values of " + stream;
        return std::nullopt;
    }
    if (kind_ == "lost directory") {
        const auto group = name.substr(0, name.find(':'));
        // The whole directory must be missing from the file, but the source needs only the named
        // tag: for "IFD1:Compression" the file may hold no IFD1 tag at all.
        if (!keysNamed(target, group + ":*").empty() || keysNamed(source, name).empty())
            return "the file holds the directory " + group + ", or the source lacks " + name;
        return std::nullopt;
    }
    if (kind_ == "sidecar part") {
        for (const auto& part : partsNamed(name))
            if (!holdsPart(target, part))
                return "the file holds no " + part;
        return std::nullopt;
    }
    if (kind_ == "no sidecar") {
        if (sidecarExists)
            return "the path's sidecar of the file exists";
        return std::nullopt;
    }
    if (kind_ == "warning") {
        const auto warning = name.starts_with("warning: ") ? name.substr(9) : name;
        // The two listings are asked first, so the tool's validation runs only when neither holds
        // the warning.
        if (!holdsWarning(&target, warning) && !holdsWarning(sidecar, warning) && !validationWarns(targetFile, warning))
            return "neither the file as it was nor its sidecar gives the warning";
        return std::nullopt;
    }
    // "new ExifIFD"
    if (!keysNamed(target, "ExifIFD").empty())
        return "the file holds an ExifIFD of its own";
    return std::nullopt;
}

} // namespace carriedvalues
