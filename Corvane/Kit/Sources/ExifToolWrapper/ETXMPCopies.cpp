/*
 * Listings of a file's XMP values are built here from the tool's output and compared, to find
 * repeated values that a later listing no longer holds. `read` splits the files into ranges, runs
 * one tool read per range and merges the results under keys that `tagOf` has freed of their copy
 * group, so that the copies of one tag gather in one vector. `lostIn` compares these vectors as
 * raw JSON and makes readable text only of the losses it reports.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETXMPCopies.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETBatchShares.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETJSONValue.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETPrintedText.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETPrintedValues.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETShareRun.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <iterator>

namespace {

/// The family 1 group and name of a key of "-G1:4" ("XMP-dc:Copy1:Title" is "XMP-dc:Title").
std::string tagOf(const std::string& key) {
    // The last colon starts the name, and the group before it goes only if it is a copy group:
    // "XMP-dc:Title" has no second colon and stays as it is.
    const auto last = key.rfind(':');
    if (last == std::string::npos)
        return key;
    const auto group = std::string_view(key).substr(0, last);
    const auto colon = group.rfind(':');
    if (colon == std::string_view::npos || !ETXMPCopies::isCopyGroup(group.substr(colon + 1)))
        return key;
    return key.substr(0, colon) + key.substr(last);
}

/// A value's JSON as the tool shows it.
std::string shown(const std::string& json) {
    // JSON that does not parse, or holds other than one value, is shown raw, so a loss can be
    // reported all the same.
    try {
        const auto values = ETJSONValue::parseSequence(json);
        return values.size() == 1 ? printedText(values.front(), false) : json;
    } catch (const std::exception&) {
        return json;
    }
}

std::vector<std::string> shownAll(const std::vector<std::string>& values) {
    std::vector<std::string> texts;
    std::transform(values.begin(), values.end(), std::back_inserter(texts), shown);
    return texts;
}

} // namespace

ETXMPCopies::ETXMPCopies(const HeldXMPCopies& held)
    : values_(held.values) {}

bool ETXMPCopies::isCopyGroup(std::string_view group) {
    // At least one digit must follow, so "Copy" alone is no copy group.
    return group.size() > 4 && group.starts_with("Copy") && std::all_of(group.begin() + 4, group.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           });
}

std::map<std::string, ETXMPCopies> ETXMPCopies::read(const std::vector<std::filesystem::path>& files, bool spread) {
    const auto ranges = ETBatchShares::split(files.size(), spread ? ETBatchShares::processCount(files.size()) : 1);
    std::vector<std::size_t> sizes;
    for (const auto& [begin, end] : ranges)
        sizes.push_back(end - begin);
    // One slot per share, sized before the run: each job writes its own element and none of them
    // moves.
    std::vector<std::map<std::string, ETPrintedValues::Tags>> printed(ranges.size());
    ETShareRun shares(sizes, {});
    const auto failures = shares.run(0, ranges.size(), [&](std::size_t share) {
        const auto [begin, end] = ranges[share];
        const std::vector<std::filesystem::path> part(files.begin() + static_cast<std::ptrdiff_t>(begin),
                                                      files.begin() + static_cast<std::ptrdiff_t>(end));
        // Each copy in a group of its own: the tool prints a repeated tag once in JSON.
        printed[share] = ETPrintedValues::read(part, {"-a", "-G1:4", "-n", "-XMP:all"});
    });
    // A failed share ends the read before anything is merged, so a caller gets no partial
    // listings.
    for (const auto& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    std::map<std::string, ETXMPCopies> listings;
    for (const auto& share : printed)
        for (const auto& [file, tags] : share) {
            auto& listing = listings[file];
            // "XMP-dc:Title" and "XMP-dc:Copy1:Title" both land under "XMP-dc:Title", which then
            // has two values and counts as copied.
            for (const auto& [key, value] : tags)
                listing.values_[tagOf(key)].push_back(value);
        }
    return listings;
}

bool ETXMPCopies::hasCopies() const {
    return std::any_of(values_.begin(), values_.end(), [](const auto& tag) { return tag.second.size() > 1; });
}

std::vector<ETXMPCopies::Loss> ETXMPCopies::lostIn(const ETXMPCopies& later, const std::set<std::string>& names) const {
    std::vector<Loss> losses;
    for (const auto& [tag, values] : values_) {
        if (values.size() < 2 || names.contains(tag.substr(tag.rfind(':') + 1)))
            continue;
        const auto found = later.values_.find(tag);
        const auto left = found == later.values_.end() ? std::vector<std::string>() : found->second;
        // std::includes needs sorted ranges; the copies are sorted so that the loss keeps the
        // tool's order. Repeats count: "a" held twice and left once is a loss, while a new order
        // or an added value is none.
        auto held = values;
        auto kept = left;
        std::sort(held.begin(), held.end());
        std::sort(kept.begin(), kept.end());
        if (!std::includes(kept.begin(), kept.end(), held.begin(), held.end()))
            losses.push_back({tag, shownAll(values), shownAll(left)});
    }
    return losses;
}
