#include "Corvane/Kit/Sources/ExifToolWrapper/ETDerivedValueCopies.hpp"

#include "Tagwright/Kit/Generated/StreamItems/PentaxItems.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// A derived value, by its tool name (the editor does not read it), and the dates the tool derives it from.
struct DerivedValue {
    const char* toolName;
    std::array<const TagItem*, 2> dates;
};

const std::array<DerivedValue, 1>& derivedValues() {
    static const std::array<DerivedValue, 1> values{{
        {"Pentax:ShutterCount", {&TagItems::itemPentaxDate(), &TagItems::itemPentaxTime()}},
    }};
    return values;
}

} // namespace

std::vector<std::string> ETDerivedValueCopies::of(const TagStorage& storage) {
    const auto& written = storage.writtenValues();
    std::vector<std::string> copies;
    // A date written empty leaves nothing to derive the value from.
    const auto changes = [&](const TagItem* date) { return written.contains(date->name); };
    const auto removes = [&](const TagItem* date) {
        const auto value = written.find(date->name);
        return value != written.end() && value->second.empty();
    };
    for (const auto& [toolName, dates] : derivedValues())
        if (std::any_of(dates.begin(), dates.end(), changes) && std::none_of(dates.begin(), dates.end(), removes))
            copies.push_back(std::string("-") + toolName + "<" + toolName);
    return copies;
}
