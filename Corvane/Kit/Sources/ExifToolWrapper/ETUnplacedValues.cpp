/*
 * Pairs each sidecar with the file it went into, reads all of them together and compares every
 * pair tag by tag. Imports without a readable file drop out before the read, and pairs with either
 * side absent from its result drop out after it. What is lacking is gathered by family 1 group in
 * the order of the sidecar, then shortened to the group's name where nothing compared in it
 * arrived.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETUnplacedValues.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETCopiedTags.hpp"

#include <set>
#include <utility>

namespace {

/// Whether the import left the tag out: by its name, or with all of its kind.
bool isLeftOut(const ETPrintedTag& tag, const std::set<std::string>& exclusions) {
    // Exclusions are matched as whole argument texts: a single tag by its family 1 group
    // ("--IFD0:Make"), a whole kind by family 0 ("--MakerNotes:all").
    return exclusions.contains("--" + tag.family1 + ":" + tag.name) || exclusions.contains("--" + tag.family0 + ":all");
}

/// The names of the sidecar's values the file lacks, a group whose values it lacks all by the group's name.
std::vector<std::string> unplacedOf(const ETCopiedTags& sidecar, const ETCopiedTags& file,
                                    const std::set<std::string>& exclusions) {
    // The map sorts by group name, so this list keeps the order in which the groups first appear.
    std::vector<std::string> groups;
    std::map<std::string, std::pair<std::vector<std::string>, bool>> lacked;
    for (const auto& tag : sidecar.tags()) {
        if (isLeftOut(tag, exclusions))
            continue;
        // The flag starts true and a single held tag clears it for good. Tags left out never get
        // here, so they count neither as held nor as lacking.
        auto [found, isNew] = lacked.try_emplace(tag.family1, std::vector<std::string>(), true);
        if (isNew)
            groups.push_back(tag.family1);
        if (file.holds(tag))
            found->second.second = false;
        else
            found->second.first.push_back(tag.family1 + ":" + tag.name);
    }
    std::vector<std::string> names;
    for (const auto& group : groups) {
        const auto& [tags, isWhole] = lacked.at(group);
        // A group with one lacking tag still names that tag, which tells more than the group
        // would; a group held in full has an empty list and adds nothing.
        if (isWhole && tags.size() > 1)
            names.push_back(group);
        else
            names.insert(names.end(), tags.begin(), tags.end());
    }
    return names;
}

} // namespace

std::map<std::filesystem::path, std::vector<std::string>> ETUnplacedValues::find(const std::vector<Import>& imports) {
    std::vector<std::pair<const Import*, std::filesystem::path>> reads;
    std::vector<std::filesystem::path> files;
    for (const auto& import : imports)
        if (const auto file = ETCopiedTags::readableFile(*import.storage)) {
            // Points into the caller's vector, which outlives this call.
            reads.emplace_back(&import, *file);
            files.insert(files.end(), {import.sidecar, *file});
        }
    if (files.empty())
        return {};
    const auto read = ETCopiedTags::read(files);
    std::map<std::filesystem::path, std::vector<std::string>> unplaced;
    for (const auto& [import, file] : reads) {
        const auto* sidecar = ETCopiedTags::find(read, import->sidecar);
        const auto* held = ETCopiedTags::find(read, file);
        if (!sidecar || !held)
            continue;
        // The exclusions of all blocks go into one set, since each text names its own group.
        std::set<std::string> exclusions;
        if (import->restated)
            for (const auto& [block, tags] : import->restated->exclusions)
                exclusions.insert(tags.begin(), tags.end());
        // Keyed by the storage's source path; if two imports share one, emplace keeps the names
        // found first.
        if (auto names = unplacedOf(*sidecar, *held, exclusions); !names.empty())
            unplaced.emplace(import->storage->source().url(), std::move(names));
    }
    return unplaced;
}
