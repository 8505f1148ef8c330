#pragma once

#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"

#include "Platform/NotificationCenter.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tabletest {

/// An editor of a JPEG path (nothing on disk) holding the values as read from the file.
std::shared_ptr<TagEditor> editor(const std::string& filename,
                                  const std::vector<std::pair<TagName, std::string>>& values);

/// Makes the domain's user tag set of the shared manager; the did-edit notification goes out on the main thread.
void setTagSet(TagSetManager::Domain domain, std::vector<TagSet::FlatEntry> entries);

TagSet::FlatEntry section(const std::string& name);
TagSet::FlatEntry name(const TagItem& item);

/// A catalogue-like item of its own: the stream, key, description, choices and labels given.
TagItem item(const std::string& stream, const std::string& key, const std::string& localizedKey,
             std::vector<std::string> choices = {}, std::vector<std::string> labels = {});

/// The tag names of the content's rows, "#Section" for a header.
std::vector<std::string> rowNames(const TagValueTable::Content& content);

/// A table's notifications in main-thread order, with the kind each carried and what observers saw.
struct TableNotices {
    struct Notice {
        bool will;
        std::optional<TagValueTable::ReloadType> type;
        bool isReloading;
    };

    explicit TableNotices(const std::shared_ptr<TagValueTable>& table);

    std::size_t dids() const;

    std::vector<Notice> notices;
    std::vector<platform::NotificationCenter::Subscription> subscriptions;
};

} // namespace tabletest
