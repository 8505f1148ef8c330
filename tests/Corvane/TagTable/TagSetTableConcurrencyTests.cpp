#include "TableFixtures.hpp"

#include "Corvane/Kit/Sources/TagTable/TagSetTable.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <chrono>

using namespace tabletest;
using namespace std::chrono_literals;
using ReloadType = TagSetTable::ReloadType;
using Request = TagSetTable::Request;
using Kinds = std::vector<std::optional<ReloadType>>;

namespace {

const auto domain = TagSetManager::Domain::vellum;
const TagItem& make = TagItems::itemEXIFMake();
const TagItem& artist = TagItems::itemEXIFArtist();

std::vector<std::string> tagNames(const TagSetTable::Content& content) {
    std::vector<std::string> names;
    for (const auto& entry : content.entries)
        names.push_back(std::get<TagItem>(entry.value).name.rawValue());
    return names;
}

Request::Filter filterOf(Request::Predicate predicate) {
    return std::make_shared<Identified<Request::Predicate>>(std::move(predicate));
}

class TagSetTableConcurrency : public TableTest<TagSetTable> {
protected:
    void SetUp() override {
        setTagSet(domain, {section("Camera"), name(make), TagSet::FlatEntry::name(TagName("Bogus", "Unknown")),
                           section("Author"), name(artist), name(make)});
        table = TagSetTable::make(Request(domain));
        notices.emplace(table);
    }

    Request request(platform::IndexSet selection) const {
        auto made = table->latestRequest();
        made.selection = std::move(selection);
        return made;
    }
};

} // namespace

TEST_F(TagSetTableConcurrency, ContentListsTheKnownTagsOnly) {
    const auto content = table->content();
    EXPECT_EQ(tagNames(*content), (std::vector<std::string>{"EXIF:Make", "EXIF:Artist", "EXIF:Make"}))
        << "no headers, no unknown tag; a tag named twice gives two rows";
    EXPECT_EQ(content->tagSet.entries.size(), 6u);

    auto filtered = Request(domain);
    filtered.filter = filterOf([](const TagItem& item) { return item.name.key.rawValue == "Make"; });
    filtered.selection = {1, 2};
    const TagSetTable::Content onlyMake(filtered);
    EXPECT_EQ(tagNames(onlyMake), (std::vector<std::string>{"EXIF:Make", "EXIF:Make"}));
    EXPECT_EQ(onlyMake.selection, (platform::IndexSet{1}));

    filtered.filter = filterOf([](const TagItem&) { return false; });
    EXPECT_TRUE(TagSetTable::Content(filtered).entries.empty());
    EXPECT_TRUE(TagSetTable::Content(filtered).selection.empty());
}

TEST_F(TagSetTableConcurrency, RequestsReloadByDifference) {
    table->reload(Request(domain));
    table->reload(request({0, 2, 7}));
    auto hidden = request({0, 2, 7});
    hidden.showSections = false;
    table->reload(hidden);
    auto filtered = hidden;
    filtered.filter = filterOf([](const TagItem&) { return true; });
    table->reload(filtered);
    auto refiltered = filtered;
    refiltered.filter = filtered.filter->copy();
    table->reload(refiltered);
    pumpUntilDids(4);
    mainQueue.drain();
    EXPECT_EQ(notices->kinds(),
              (Kinds{ReloadType::selection, ReloadType::selection, ReloadType::entries, ReloadType::entries,
                     ReloadType::entries, ReloadType::entries, ReloadType::entries, ReloadType::entries}));
    for (const auto& notice : notices->notices)
        EXPECT_EQ(notice.isReloading, notice.will);
    const auto content = table->content();
    EXPECT_EQ(tagNames(*content), (std::vector<std::string>{"EXIF:Make", "EXIF:Artist", "EXIF:Make"}))
        << "showSections alone leaves the rows as they were";
    EXPECT_EQ(content->selection, (platform::IndexSet{0, 2}));
    EXPECT_EQ(content->request.selection, (platform::IndexSet{0, 2, 7}));
}

TEST_F(TagSetTableConcurrency, TagSetEditsOfItsDomainRebuildWithAnEmptySelection) {
    table->reload(request({1}));
    pumpUntilDids(1);
    auto& center = platform::NotificationCenter::defaultCenter();
    center.post(TagSetManager::didEditSetsNotification(), &TagSetManager::shared(), {});
    setTagSet(TagSetManager::Domain::application, {name(make)});
    setTagSet(domain, {name(artist)});
    pumpUntilDids(2);
    table->reload(request({0}));
    pumpUntilDids(3);
    EXPECT_EQ(notices->kinds(), (Kinds{ReloadType::selection, ReloadType::selection, ReloadType::entries,
                                       ReloadType::entries, ReloadType::selection, ReloadType::selection}));
    EXPECT_EQ(tagNames(*table->content()), (std::vector<std::string>{"EXIF:Artist"}));
}

TEST_F(TagSetTableConcurrency, TheLatestRequestKeepsItsSelectionThroughATagSetEdit) {
    table->reload(request({1}));
    pumpUntilDids(1);
    setTagSet(domain, {name(artist), name(make)});
    pumpUntilDids(2);
    EXPECT_TRUE(table->content()->selection.empty());
    EXPECT_EQ(table->latestRequest().selection, (platform::IndexSet{1}));
}
