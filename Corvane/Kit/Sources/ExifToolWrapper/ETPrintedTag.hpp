#pragma once

#include <optional>
#include <string>

/// One tag as the tool prints it with "-G0:1": its groups of family 0 and 1, its name and its value.
struct ETPrintedTag {
    std::string family0;
    std::string family1;
    std::string name;
    std::string value;

    /// The tag of a printed name ("EXIF:IFD0:Make"; "IPTC:Keywords" where both families are one); none for a name
    /// without a group.
    static std::optional<ETPrintedTag> parse(const std::string& key, const std::string& value);
};
