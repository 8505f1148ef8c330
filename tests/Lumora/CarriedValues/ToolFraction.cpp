#include "ToolFraction.hpp"

#include "Support/Command.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <tuple>

namespace carriedvalues {

std::optional<std::vector<std::string>> ToolFraction::texts(const std::filesystem::path& file, const std::string& tag,
                                                            const std::string& number) {
    // A number, or a list of them as the JSON text of the tool's listing gives it ("0.64 0.33").
    static const std::regex plainNumber(R"((-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?)|"-?[0-9.]+( -?[0-9.]+)+")");
    if (!std::regex_match(number, plainNumber))
        return std::nullopt;
    const auto written = number.front() == '"' ? number.substr(1, number.size() - 2) : number;
    const bool asNumber = tag.back() == '#';
    const auto base = asNumber ? tag.substr(0, tag.size() - 1) : tag;
    // One copy per file, tag and number: the check asks each a few times.
    static std::map<std::tuple<std::filesystem::path, std::string, std::string>, ToolListing> copies;
    auto found = copies.find({file, base, number});
    if (found == copies.end()) {
        const testsupport::TempDir folder;
        const auto copy = folder / ("copy" + file.extension().string());
        std::filesystem::copy_file(file, copy);
        // A minor error of the file (a raw file's undersized strips) does not keep the tool from writing, as in a save.
        testsupport::exiftool({"-m", "-overwrite_original", "-" + base + "#=" + written, copy.string()});
        found = copies.emplace(std::make_tuple(file, base, number), ToolListing::read({copy}).at(copy)).first;
    }
    const auto texts = found->second.tags.find(tag);
    if (texts == found->second.tags.end())
        return std::nullopt;
    return texts->second;
}

} // namespace carriedvalues
