/*
 * Checks that a table over a preset makes rows from the entries with known tags, reloads by
 * difference, and follows changes to the preset, also when they come from another thread. The
 * fixture keeps one preset and one base request; tests copy that request, alter the copy, hand it
 * to the table and pump the main queue before comparing notices and content. Where only the making
 * of rows matters, they build a Content directly from a request, with no table or queue involved.
 */
#include "TableFixtures.hpp"

#include "Corvane/Kit/Sources/TagTable/PresetEditionTable.hpp"
#include "Corvane/Support/PresetEntries.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using PresetReloadType = PresetEditionTable::ReloadType;
using PresetRequest = PresetEditionTable::Request;
using PresetKinds = std::vector<std::optional<PresetReloadType>>;

namespace {

using tabletest::editor;
using tabletest::TableTest;

using presettest::entry;

// Lists the rows' tag keys in order. std::get throws if an entry holds something other than a row
// value, so a stray header fails the test.
std::vector<std::string> keys(const PresetEditionTable::Content& content) {
    std::vector<std::string> names;
    for (const auto& row : content.entries)
        names.push_back(std::get<PresetEditionTable::RowValue>(row.value).tagItem.name.key.rawValue);
    return names;
}

// Sets the preset on the request before making the table, because creation already builds the
// first snapshot from it. The notices subscribe last, as they need the table's address.
class PresetEditionTableConcurrency : public TableTest<PresetEditionTable> {
protected:
    void SetUp() override {
        request.presetItem = preset;
        table = PresetEditionTable::make(request);
        notices.emplace(table);
    }

    // Entry positions and row indexes differ: the unknown second entry gives no row, so entries 0,
    // 2 and 3 become rows 0, 1 and 2. Artist appears twice on purpose, to show that duplicates
    // keep their own rows.
    const std::shared_ptr<PresetItem> preset =
        std::make_shared<PresetItem>("P", "",
                                     PresetItem::Entries{entry("EXIF", "Artist", "me"), entry("Bogus", "Unknown", "x"),
                                                         entry("EXIF", "Make", "m"), entry("EXIF", "Artist", "again")});
    PresetRequest request;
};

} // namespace

TEST_F(PresetEditionTableConcurrency, RowsFollowThePresetsKnownEntries) {
    EXPECT_TRUE(PresetEditionTable::Content(PresetRequest()).entries.empty());
    auto selected = request;
    // These are row indexes, not entry positions. There are three rows, so 3 is dropped from the
    // content's selection but stays in its request.
    selected.selection = {1, 2, 3};
    const PresetEditionTable::Content content(selected);
    EXPECT_EQ(keys(content), (std::vector<std::string>{"Artist", "Make", "Artist"}))
        << "an unknown tag gives no row and shifts the rows after it";
    EXPECT_EQ(content.selection, (platform::IndexSet{1, 2}));
    EXPECT_EQ(content.request.selection, (platform::IndexSet{1, 2, 3}));
    EXPECT_TRUE(content.tagSet.entries.empty());
    const auto& first = *content.entries[0].asValue();
    EXPECT_EQ(first.entry, preset->entries()[0]) << "the preset's own entry object";
    EXPECT_EQ(first.edition, preset->entries()[0]->edition());
    EXPECT_EQ(first.isWritable, TagItems::itemEXIFArtist().isWritable);
    EXPECT_FALSE(first.objectValue.has_value());
    EXPECT_FALSE(PresetEditionTable::RowValue::make(entry("Bogus", "Unknown", "x")));
}

TEST_F(PresetEditionTableConcurrency, ThePredicateSeesTheConvertedRow) {
    auto converted = request;
    // The filter below casts the object value to a string, which would throw if the conversion had
    // not run before it. The Make row carries "Make!" and is the one that passes.
    converted.convert = std::make_shared<Identified<PresetRequest::Conversion>>(
        [](const PresetEditionTable::RowValue& row) { return std::any(row.tagItem.name.key.rawValue + "!"); });
    converted.filter = std::make_shared<Identified<PresetRequest::Predicate>>(
        [](const PresetEditionTable::RowValue& row) { return std::any_cast<std::string>(row.objectValue) == "Make!"; });
    EXPECT_EQ(keys(PresetEditionTable::Content(converted)), (std::vector<std::string>{"Make"}));
}

TEST_F(PresetEditionTableConcurrency, RequestsReloadByDifference) {
    table->reload(request);
    auto selected = request;
    selected.selection = {0, 9};
    table->reload(selected);
    table->reload(selected);
    auto boxed = selected;
    // This predicate accepts each row, so the rows stay the same, but a filter where there was
    // none makes the requests differ and costs an entries reload.
    boxed.filter = std::make_shared<Identified<PresetRequest::Predicate>>([](const auto&) { return true; });
    table->reload(boxed);
    auto reboxed = boxed;
    // The copy is a new box around the same function. Boxes compare by identity, so this too
    // counts as a different request and rebuilds the entries.
    reboxed.filter = boxed.filter->copy();
    table->reload(reboxed);
    pumpUntilDids(3);
    // Three cycles are expected from five requests. Draining after the third lets a surplus one
    // show up in the list below.
    mainQueue.drain();
    EXPECT_EQ(notices->kinds(),
              (PresetKinds{PresetReloadType::selection, PresetReloadType::selection, PresetReloadType::entries,
                           PresetReloadType::entries, PresetReloadType::entries, PresetReloadType::entries}));
    for (const auto& notice : notices->notices)
        EXPECT_EQ(notice.isReloading, notice.will);
    EXPECT_EQ(table->content()->selection, (platform::IndexSet{0}));
}

TEST_F(PresetEditionTableConcurrency, EntryChangesOfTheShownPresetRebuildKeepingTheSelection) {
    auto selected = request;
    selected.selection = {2};
    table->reload(selected);
    pumpUntilDids(1);

    // Changes to this preset carry another sender than the one the table shows, so they must not
    // start a cycle.
    const auto other = std::make_shared<PresetItem>("O", "", PresetItem::Entries{entry("EXIF", "Make", "m")});
    other->insertEntries({entry("EXIF", "Artist", "x")}, 0);
    // The name is the right one but the sender is the test itself, which the table must ignore as
    // well.
    platform::NotificationCenter::defaultCenter().post(PresetItem::didChangeEntriesNotification(), this);
    // Takes out the first Artist and leaves the rows Make and Artist. Selected index 2 is now
    // outside, but the stored request keeps it.
    preset->removeEntries({0});
    pumpUntilDids(2);
    table->reload(selected);
    // Adds a row at the front, giving Model, Make, Artist. Index 2 is inside again, so the kept
    // selection comes back as {2}.
    preset->insertEntries({entry("EXIF", "Model", "new")}, 0);
    pumpUntilDids(3);

    EXPECT_EQ(notices->kinds(),
              (PresetKinds{PresetReloadType::selection, PresetReloadType::selection, PresetReloadType::entries,
                           PresetReloadType::entries, PresetReloadType::entries, PresetReloadType::entries}))
        << "other presets and other objects change nothing; the same request after a rebuild neither";
    const auto content = table->content();
    EXPECT_EQ(keys(*content), (std::vector<std::string>{"Model", "Make", "Artist"}));
    EXPECT_EQ(content->selection, (platform::IndexSet{2}));
    EXPECT_EQ(std::get<PresetEdition::UseCustomValueSettings>(
                  std::get<PresetEditionTable::RowValue>(content->entries[0].value).edition.value)
                  .value,
              "new");
}

TEST_F(PresetEditionTableConcurrency, EntriesChangedOnAnotherThreadWhileTheTableRebuilds) {
    using namespace std::chrono_literals;
    // Written by the editing thread and read in the pump's condition on this one, hence atomic.
    std::atomic<bool> done = false;
    std::thread editor([&] {
        // Each round undoes its own insertion, so after a hundred edits the preset is back to its
        // first entries.
        for (int round = 0; round < 50; ++round) {
            preset->insertEntries({entry("EXIF", "Model", std::to_string(round))}, 0);
            preset->removeEntries({0});
        }
        done = true;
    });
    // Pumping instead of joining at once keeps the main loop running while the edits go on, so
    // rebuilds and edits can overlap.
    ASSERT_TRUE(mainQueue.pumpUntil([&] { return done.load(); }, 30s));
    editor.join();
    preset->setEntries({entry("EXIF", "Copyright", "c")});
    // A selection queued after every rebuild tells when the last of them has ended.
    auto selected = request;
    selected.selection = {0};
    table->reload(selected);
    ASSERT_TRUE(mainQueue.pumpUntil(
        [&] {
            // The will-reload already carries the selection kind, so the last kind alone could end
            // the wait in the middle of the cycle; isReloading tells that the did-reload has been
            // reached too.
            return !notices->notices.empty() && notices->kinds().back() == PresetReloadType::selection &&
                   !table->isReloading();
        },
        30s));
    EXPECT_EQ(keys(*table->content()), (std::vector<std::string>{"Copyright"}));
    EXPECT_EQ(table->content()->selection, (platform::IndexSet{0}));
    // How many rebuilds ran depends on timing, so only the order is checked: will at even
    // positions, did at odd ones, which means that cycles never overlap.
    for (std::size_t index = 0; index < notices->notices.size(); ++index)
        EXPECT_EQ(notices->notices[index].will, index % 2 == 0);
}
