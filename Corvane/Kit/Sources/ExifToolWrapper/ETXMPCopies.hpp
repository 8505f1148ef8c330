#pragma once

#include "Corvane/Kit/Sources/TagStorages/HeldXMPCopies.hpp"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// The XMP values of a file as the tool lists them with "-a", each copy of a tag the file holds more than once
/// included: a tag of two XMP packets, of a packet and its extended part, or of a property given twice. The tool keeps
/// one value of such a tag when it writes the XMP again. Values are the JSON the tool prints for a storage's read
/// ("-n"), so that a listing compares with the copies that read found (`HeldXMPCopies`).
class ETXMPCopies {
public:
    /// A tag held more than once, and what a later listing of the file holds of it.
    struct Loss {
        /// The family 1 group and name ("XMP-dc:Title").
        std::string tag;
        /// The value of each copy as the tool prints it, in the tool's order.
        std::vector<std::string> held;
        std::vector<std::string> left;
    };

    ETXMPCopies() = default;
    /// The tags a read found held more than once, without the file's other XMP values.
    explicit ETXMPCopies(const HeldXMPCopies& held);

    /// The listings of the files, by the path the tool names each with (absolute), read by one tool job, or with
    /// `spread` by one job per share of the files (`ETBatchShares`) at once; a file the tool printed nothing of is
    /// left out.
    static std::map<std::string, ETXMPCopies> read(const std::vector<std::filesystem::path>& files, bool spread);
    /// Whether a group is the tool's family 4 name of a copy ("Copy1").
    static bool isCopyGroup(std::string_view group);

    /// Whether the file holds a tag more than once.
    bool hasCopies() const;
    /// The tags held more than once, but those named (by name, "Title"), whose copies `later` (a listing of the file
    /// written again) does not all hold.
    std::vector<Loss> lostIn(const ETXMPCopies& later, const std::set<std::string>& names) const;

private:
    /// The JSON of each value of each tag, by family 1 group and name.
    std::map<std::string, std::vector<std::string>> values_;
};
