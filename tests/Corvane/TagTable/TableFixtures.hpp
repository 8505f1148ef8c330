#pragma once

#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"

#include "Corvane/Support/TagSetEntries.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tabletest {

/// Catalogue items the tables show.
inline const TagItem& makeItem = TagItems::itemEXIFMake();
inline const TagItem& modelItem = TagItems::itemEXIFModel();
inline const TagItem& artistItem = TagItems::itemEXIFArtist();
inline const TagItem& copyrightItem = TagItems::itemEXIFCopyright();

/// An editor of a JPEG path (nothing on disk) holding the values as read from the file.
std::shared_ptr<TagEditor> editor(const std::string& filename,
                                  const std::vector<std::pair<TagName, std::string>>& values);

/// Makes the domain's user tag set of the shared manager; the did-edit notification goes out on the main thread.
void setTagSet(TagSetManager::Domain domain, std::vector<TagSet::FlatEntry> entries);

using tagsettest::section;
TagSet::FlatEntry name(const TagItem& item);

/// A catalogue-like item of its own: the stream, key, description, choices and labels given.
TagItem item(const std::string& stream, const std::string& key, const std::string& localizedKey,
             std::vector<std::string> choices = {}, std::vector<std::string> labels = {});

/// The tag names of the content's rows, "#Section" for a header.
std::vector<std::string> rowNames(const TagValueTable::Content& content);
/// The tag row at the index; throws for a header or an index outside.
const TagValueTable::RowValue& rowAt(const TagValueTable::Content& content, std::size_t index);

/// A table's notifications in main-thread order, with the kind each carried and what observers saw.
template <class Table> struct TableNotices {
    struct Notice {
        bool will;
        std::optional<typename Table::ReloadType> type;
        bool isReloading;
    };

    explicit TableNotices(const std::shared_ptr<Table>& table) {
        auto& center = platform::NotificationCenter::defaultCenter();
        for (const auto* name : {&Table::willReloadNotification(), &Table::didReloadNotification()})
            subscriptions.push_back(center.subscribe(*name, table.get(), [this, table = table.get()](const auto& note) {
                notices.push_back(
                    {note.name == Table::willReloadNotification(), Table::reloadType(note), table->isReloading()});
            }));
    }

    std::size_t dids() const {
        std::size_t count = 0;
        for (const auto& notice : notices)
            count += notice.will ? 0 : 1;
        return count;
    }

    std::vector<std::optional<typename Table::ReloadType>> kinds() const {
        std::vector<std::optional<typename Table::ReloadType>> result;
        for (const auto& notice : notices)
            result.push_back(notice.type);
        return result;
    }

    std::vector<Notice> notices;
    std::vector<platform::NotificationCenter::Subscription> subscriptions;
};

/// A test of one table with the main loop run by hand.
template <class Table> class TableTest : public ::testing::Test {
protected:
    /// Lets the last reload release the table, so that it cannot take notifications of the next test.
    void TearDown() override {
        const std::weak_ptr<Table> weak = table;
        notices.reset();
        table.reset();
        EXPECT_TRUE(mainQueue.pumpUntil([&] { return weak.expired(); }, std::chrono::seconds(20)));
    }

    /// Runs the main loop until the table has posted `count` did-reload notifications in all.
    void pumpUntilDids(std::size_t count) {
        ASSERT_TRUE(mainQueue.pumpUntil([&] { return notices->dids() >= count; }, std::chrono::seconds(20)));
    }

    platform::ManualMainQueue mainQueue;
    std::shared_ptr<Table> table;
    std::optional<TableNotices<Table>> notices;
};

} // namespace tabletest
