/*
 * Decides whether a file meets six criteria and converts the criteria to and from JSON. filter()
 * joins the six tests, taking its values from the file and its editor; passes() serves the four
 * enum criteria, and the string constraints supply their own text tests. The case tables give the
 * names by which the enums are coded, and toJSON() and fromJSON() must keep using the same six
 * keys.
 */
#include "Lumora/FileBrowser/MetadataFileListFilter.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/FileBrowser/CaseCodedEnum.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"

#include <nlohmann/json.hpp>

using platform::JSONDecoding;
using Filter = MetadataFileListFilter;

// The first text of each row is the name written to JSON, so changing one makes stored filters
// unreadable; the second is the key of the title. The same holds for the three tables below.
const std::vector<RawCase<Filter::FileEditionConstraint>>& RawEnumCases<Filter::FileEditionConstraint>::cases() {
    using E = Filter::FileEditionConstraint;
    static const std::vector<RawCase<E>> cases{
        {E::ignore, "ignore", "EditionFileFilterIgnoreFileEditionTitle"},
        {E::edited, "edited", "EditionFileFilterEditedFileEditionTitle"},
        {E::unedited, "unedited", "EditionFileFilterUneditedFileEditionTitle"},
    };
    return cases;
}

const std::vector<RawCase<Filter::FileMediaConstraint>>& RawEnumCases<Filter::FileMediaConstraint>::cases() {
    using E = Filter::FileMediaConstraint;
    static const std::vector<RawCase<E>> cases{
        {E::ignore, "ignore", "EditionFileFilterIgnoreFileMediaTitle"},
        {E::files, "files", "EditionFileFilterFilesMediaTitle"},
        {E::folders, "folders", "EditionFileFilterFoldersMediaTitle"},
    };
    return cases;
}

const std::vector<RawCase<Filter::GpsEditionConstraint>>& RawEnumCases<Filter::GpsEditionConstraint>::cases() {
    using E = Filter::GpsEditionConstraint;
    static const std::vector<RawCase<E>> cases{
        {E::ignore, "ignore", "EditionFileFilterIgnoreGpsEditionTitle"},
        {E::edited, "edited", "EditionFileFilterEditedGpsEditionTitle"},
        {E::unedited, "unedited", "EditionFileFilterUneditedGpsEditionTitle"},
    };
    return cases;
}

const std::vector<RawCase<Filter::GpsValueConstraint>>& RawEnumCases<Filter::GpsValueConstraint>::cases() {
    using E = Filter::GpsValueConstraint;
    static const std::vector<RawCase<E>> cases{
        {E::ignore, "ignore", "EditionFileFilterIgnoreGpsValueTitle"},
        {E::with, "with", "EditionFileFilterWithGpsValueTitle"},
        {E::without, "without", "EditionFileFilterWithoutGpsValueTitle"},
    };
    return cases;
}

namespace {

/// `ignore` passes; the first constrained case needs the property, the second its absence.
template <class E> bool passes(E constraint, bool property) {
    // Relies on the enums declaring ignore, the positive case and the negative case in that order
    // (0, 1, 2). For a file without edits, edited gives true == false and fails, while unedited
    // gives false == false and passes.
    return constraint == E::ignore || (static_cast<int>(constraint) == 1) == property;
}

bool tagValuePasses(const Filter::StringConstraint& constraint, const TagEditor& editor) {
    // This case must return early: the loop below would reject an editor without current values,
    // though nothing is asked of it.
    if (std::holds_alternative<Filter::StringConstraint::None>(constraint.value))
        return true;
    // The test is built once for all tags. Tags without a value are skipped, and the first value
    // that passes ends the search.
    const auto test = constraint.textTest();
    for (const auto& tagName : editor.currentTagNames())
        if (const auto value = editor.currentValue(tagName); value && test(*value))
            return true;
    return false;
}

} // namespace

bool Filter::filter(const MetadataFile& file) const {
    const TagEditor& editor = *file.editor();
    // Evaluation stops at the first failure, so tag values are scanned only for files that passed
    // the name, edition and media tests. The folder flag is negated because files is the first
    // constrained case.
    return filenameConstraint.textTest()(file.filename()) && passes(fileEditionConstraint, editor.isEdited()) &&
           passes(fileMediaConstraint, !file.isFolderReference()) && tagValuePasses(tagValueConstraint, editor) &&
           passes(gpsEditionConstraint, oneOrMoreExifLocationTagsAreEdited(editor)) &&
           passes(gpsValueConstraint, hasOneOrMoreExifLocationValues(editor));
}

bool Filter::isEmpty() const {
    // Compares the criteria, not their effect: a constraint that happens to let every file through
    // still makes the filter non-empty.
    return *this == Filter();
}

nlohmann::ordered_json Filter::toJSON() const {
    // An ordered_json keeps insertion order, so the members are written in the order set here.
    nlohmann::ordered_json json;
    json["filenameConstraint"] = filenameConstraint.toJSON();
    json["fileEditionConstraint"] = encodeCase(fileEditionConstraint);
    json["fileMediaConstraint"] = encodeCase(fileMediaConstraint);
    json["tagValueConstraint"] = tagValueConstraint.toJSON();
    json["gpsEditionConstraint"] = encodeCase(gpsEditionConstraint);
    json["gpsValueConstraint"] = encodeCase(gpsValueConstraint);
    return json;
}

Filter Filter::fromJSON(const nlohmann::json& json) {
    const JSONDecoding::Path root;
    JSONDecoding::object(json, root);
    const auto member = [&](const char* key) -> const nlohmann::json& { return JSONDecoding::member(json, key, root); };
    const auto path = [&](const char* key) { return JSONDecoding::appending(root, key); };
    // The defaults set here do not survive: each of the six fields is overwritten, and a missing
    // member throws instead of falling back to its default.
    Filter filter;
    filter.filenameConstraint = StringConstraint::fromJSON(member("filenameConstraint"), path("filenameConstraint"));
    filter.fileEditionConstraint =
        decodeCase<FileEditionConstraint>(member("fileEditionConstraint"), path("fileEditionConstraint"));
    filter.fileMediaConstraint =
        decodeCase<FileMediaConstraint>(member("fileMediaConstraint"), path("fileMediaConstraint"));
    filter.tagValueConstraint = StringConstraint::fromJSON(member("tagValueConstraint"), path("tagValueConstraint"));
    filter.gpsEditionConstraint =
        decodeCase<GpsEditionConstraint>(member("gpsEditionConstraint"), path("gpsEditionConstraint"));
    filter.gpsValueConstraint =
        decodeCase<GpsValueConstraint>(member("gpsValueConstraint"), path("gpsValueConstraint"));
    return filter;
}
