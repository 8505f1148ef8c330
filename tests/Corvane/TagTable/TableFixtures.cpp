#include "TableFixtures.hpp"

#include "Corvane/TagEditor/EditorFixtures.hpp"

namespace tabletest {

std::shared_ptr<TagEditor> editor(const std::string& filename,
                                  const std::vector<std::pair<TagName, std::string>>& values) {
    return ETTagEditor::make(testsupport::storageWithValues(std::filesystem::path("/nonexistent") / filename, values));
}

void setTagSet(TagSetManager::Domain domain, std::vector<TagSet::FlatEntry> entries) {
    TagSetManager::shared().edit(domain, [&](const TagSet&) { return TagSet(entries); });
}

TagSet::FlatEntry section(const std::string& name) {
    return TagSet::FlatEntry::section(TagSection(name));
}

TagSet::FlatEntry name(const TagItem& item) {
    return TagSet::FlatEntry::name(item.name);
}

TagItem item(const std::string& stream, const std::string& key, const std::string& localizedKey,
             std::vector<std::string> choices, std::vector<std::string> labels) {
    TagItem made(0, TagName(stream, key), TagType::string, std::move(choices), 1, false, true, false, false, false,
                 "Test");
    made.localizedKey = localizedKey;
    made.localizedChoices = std::move(labels);
    return made;
}

std::vector<std::string> rowNames(const TagValueTable::Content& content) {
    std::vector<std::string> names;
    for (const auto& entry : content.entries)
        names.push_back(entry.asSection() ? "#" + entry.asSection()->rawValue
                                          : entry.asValue()->tagItem.name.rawValue());
    return names;
}

TableNotices::TableNotices(const std::shared_ptr<TagValueTable>& table) {
    auto& center = platform::NotificationCenter::defaultCenter();
    for (const auto* name : {&TagValueTable::willReloadNotification(), &TagValueTable::didReloadNotification()})
        subscriptions.push_back(center.subscribe(*name, table.get(), [this, table = table.get()](const auto& note) {
            notices.push_back({note.name == TagValueTable::willReloadNotification(), TagValueTable::reloadType(note),
                               table->isReloading()});
        }));
}

std::size_t TableNotices::dids() const {
    std::size_t count = 0;
    for (const auto& notice : notices)
        count += notice.will ? 0 : 1;
    return count;
}

} // namespace tabletest
