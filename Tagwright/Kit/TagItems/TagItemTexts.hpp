#pragma once

#include <mutex>
#include <string>
#include <vector>

struct TagItem;

/// The localised description and choice labels of one item and of every copy of it: looked up in the
/// localisation tables on their first use, once, so that building items reads no table. Constant-initialised, so
/// the records of the generated catalogue cost nothing at load time.
class TagItemTexts {
public:
    constexpr TagItemTexts() = default;
    /// Texts given as they are; nothing is looked up.
    TagItemTexts(std::string key, std::vector<std::string> choices);

    TagItemTexts(const TagItemTexts&) = delete;
    TagItemTexts& operator=(const TagItemTexts&) = delete;

    const std::string& key(const TagItem& item);
    const std::vector<std::string>& choices(const TagItem& item);

private:
    void lookUp(const TagItem& item);

    std::once_flag once_;
    std::string key_;
    std::vector<std::string> choices_;
};
