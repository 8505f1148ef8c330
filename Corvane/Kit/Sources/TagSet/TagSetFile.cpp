/*
 * Reads and writes a tag set wrapped in a document with a description, leaving the set itself to
 * TagSet and the text and file handling to DocumentJSON.
 */
#include "Corvane/Kit/Sources/TagSet/TagSetFile.hpp"

#include "Corvane/Kit/Sources/Utilities/DocumentJSON.hpp"

#include <nlohmann/json.hpp>

TagSetFile TagSetFile::from(const std::filesystem::path& jsonURL) {
    return fromJSONData(DocumentJSON::readFile(jsonURL));
}

TagSetFile TagSetFile::fromJSONData(const std::string& jsonData) {
    const auto document = DocumentJSON::parse(jsonData);
    // Read ahead of the set because both returns below use it, also when the document turns out to
    // be a bare set.
    const auto description = DocumentJSON::optionalString(document, "description");
    if (document.is_object()) {
        try {
            // If "tag_set" is present but cannot be decoded, its error is dropped and the whole
            // document is tried as a set instead.
            if (const auto found = document.find("tag_set"); found != document.end())
                return {description, TagSet::fromJSON(*found)};
        } catch (const std::exception&) {
            // Not the document object: the bare set follows.
        }
    }
    return {description, TagSet::fromJSON(document)};
}

std::string TagSetFile::jsonData() const {
    return DocumentJSON::dump({{"description", description.value_or("")}, {"tag_set", tagSet.toJSON()}});
}

void TagSetFile::exportTo(const std::filesystem::path& url) const {
    DocumentJSON::writeFile(url, jsonData());
}
