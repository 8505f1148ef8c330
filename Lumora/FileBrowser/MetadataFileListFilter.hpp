#pragma once

#include "Corvane/Kit/Sources/TagTable/TagValueTableFilter.hpp"
#include "Lumora/Kestrel/Core/RawEnum.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class MetadataFile;

/// Six independent criteria that a file of the editor window either meets or does not: its name, whether it has
/// unsaved edits, whether it is a file or a folder, its current tag values, whether its EXIF location tags are
/// edited and whether it has EXIF location values. The window selects the files that meet them; the default filter
/// is met by every file. A plain value: copied, never shared.
///
/// JSON, as "LastFileSelection" stores it: {"filenameConstraint": C, "fileEditionConstraint": {"ignore"|"edited"|
/// "unedited": {}}, "fileMediaConstraint": {"ignore"|"files"|"folders": {}}, "tagValueConstraint": C,
/// "gpsEditionConstraint": {"ignore"|"edited"|"unedited": {}}, "gpsValueConstraint": {"ignore"|"with"|"without":
/// {}}}, C being a string constraint coded as the tag filter codes it ({"none": {}}, {"contains": {"_0": text}},
/// {"matches": {"_0": pattern}}).
struct MetadataFileListFilter {
    /// `contains`: every white-space-separated word occurs in order, ignoring case, diacritic marks and width;
    /// `matches`: the ICU regular expression is found somewhere (an invalid one never is).
    using StringConstraint = TagValueTableFilter::StringConstraint;
    // The cases' raw texts are their coded names; `enumAllCases<E>()` lists them in the order the filter sheet
    // shows them and `localizedDescription(value)` gives their titles.
    enum class FileEditionConstraint { ignore, edited, unedited };
    enum class FileMediaConstraint { ignore, files, folders };
    enum class GpsEditionConstraint { ignore, edited, unedited };
    enum class GpsValueConstraint { ignore, with, without };

    StringConstraint filenameConstraint = StringConstraint::none();
    FileEditionConstraint fileEditionConstraint = FileEditionConstraint::ignore;
    FileMediaConstraint fileMediaConstraint = FileMediaConstraint::ignore;
    /// Met by a file one of whose current tags, of any stream, has a value that passes; never by a file without
    /// current tags.
    StringConstraint tagValueConstraint = StringConstraint::none();
    GpsEditionConstraint gpsEditionConstraint = GpsEditionConstraint::ignore;
    GpsValueConstraint gpsValueConstraint = GpsValueConstraint::ignore;

    /// Whether the file meets all six, tested in the order of the fields; reads only the file's editor, through
    /// its own synchronised accessors, so any thread may ask.
    bool filter(const MetadataFile& file) const;
    /// All six are their defaults.
    bool isEmpty() const;

    bool operator==(const MetadataFileListFilter&) const = default;

    nlohmann::ordered_json toJSON() const;
    /// All six members are required; throws platform::DecodingError.
    static MetadataFileListFilter fromJSON(const nlohmann::json& json);
};

#define LUMORA_FILE_FILTER_ENUM(E)                                                                                     \
    template <> struct RawEnumCases<MetadataFileListFilter::E> {                                                       \
        static const std::vector<RawCase<MetadataFileListFilter::E>>& cases();                                         \
    }
LUMORA_FILE_FILTER_ENUM(FileEditionConstraint);
LUMORA_FILE_FILTER_ENUM(FileMediaConstraint);
LUMORA_FILE_FILTER_ENUM(GpsEditionConstraint);
LUMORA_FILE_FILTER_ENUM(GpsValueConstraint);
#undef LUMORA_FILE_FILTER_ENUM
