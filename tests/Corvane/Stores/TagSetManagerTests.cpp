/*
 * Exercises a manager that keeps one tag set per domain, edits it by index, and loads it from or
 * saves it to the kit's defaults. Each edit is announced by a "will" and a "did" notification,
 * which EditLog turns into short strings so that a test can compare their order and number. A
 * registered default comes into force only through a reload that finds nothing stored or through a
 * restore. The last test appends from several threads while the main thread pumps the queue on
 * which the notifications arrive.
 */
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"

#include "Corvane/Stores/StoreTestSupport.hpp"
#include "Corvane/Support/TagSetEntries.hpp"
#include "Platform/ManualMainQueue.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using Domain = TagSetManager::Domain;
using Entry = TagSet::FlatEntry;

namespace {

using tagsettest::section;

Entry entryNamed(const std::string& key) {
    return Entry::name(TagName("EXIF", key));
}

/// Records "will"/"did" with the domain of each notification of one manager, and the thread it came on.
struct EditLog {
    explicit EditLog(const TagSetManager& manager)
        : will(subscribe(manager, TagSetManager::willEditSetsNotification(), "will"))
        , did(subscribe(manager, TagSetManager::didEditSetsNotification(), "did")) {}

    // The handler captures this, so a log has to stay at its address for as long as its
    // subscriptions live.
    platform::NotificationCenter::Subscription subscribe(const TagSetManager& manager, const std::string& name,
                                                         std::string word) {
        return platform::NotificationCenter::defaultCenter().subscribe(
            name, &manager, [this, word](const platform::Notification& note) {
                const auto domain = TagSetManager::domain(note);
                // The domain is optional, and an empty one compares unequal to vellum, so a
                // notification without a domain would be logged as "application".
                events.push_back(word + (domain == Domain::vellum ? " vellum" : " application"));
                if (std::this_thread::get_id() != mainThread)
                    ++offMain;
            });
    }
    std::vector<std::string> events;
    std::thread::id mainThread = std::this_thread::get_id();
    int offMain = 0;
    // Declared last: the handlers write to the fields above, which must exist before the
    // subscriptions begin and outlive them on destruction.
    platform::NotificationCenter::Subscription will, did;
};

} // namespace

TEST(TagSetManager, DomainsAndDefaults) {
    EXPECT_EQ(TagSetManager::userDefaultsKey(Domain::vellum), "LUKTagSetVellum");
    EXPECT_EQ(TagSetManager::label(Domain::application), "Application");
    EXPECT_EQ(TagSetManagerDomainFromRaw(1), Domain::vellum);
    EXPECT_EQ(TagSetManagerDomainFromRaw(2), std::nullopt);
    // The number 1 is vellum as a raw value, yet this notification yields no domain.
    EXPECT_EQ(TagSetManager::domain(platform::Notification{"x", nullptr, {{"DomainKey", 1}}}), std::nullopt);

    storetest::ScopedKitDefaults defaults;
    TagSetManager manager;
    EditLog log(manager);
    manager.registerDefault(Domain::application, TagSet({section("A")}));
    EXPECT_TRUE(manager.tagSet(Domain::application).isEmpty()) << "no fallback before a reload";
    EXPECT_TRUE(log.events.empty());
    manager.save(Domain::application);
    EXPECT_FALSE(defaults.defaults->dataForKey("LUKTagSetApplication")) << "a domain never loaded saves nothing";
    defaults.defaults->setData("LUKTagSetApplication", "");
    // The reload puts the registered default in force and counts as an edit, hence one will and
    // one did, whereas registering it posted nothing.
    manager.reload(Domain::application);
    EXPECT_EQ(manager.tagSet(Domain::application), TagSet({section("A")})) << "zero bytes count as nothing stored";
    EXPECT_EQ(log.events, (std::vector<std::string>{"will application", "did application"}));
}

TEST(TagSetManager, EditsAndTheirNotifications) {
    TagSetManager manager;
    manager.append(Domain::vellum, {section("S"), entryNamed("A"), entryNamed("B"), entryNamed("C")});
    EditLog log(manager);
    manager.insert(Domain::vellum, {}, 0);
    manager.append(Domain::vellum, {});
    manager.remove(Domain::vellum, {});
    manager.move(Domain::vellum, {}, 0);
    EXPECT_TRUE(log.events.empty()) << "empty input posts nothing";

    // Neither of the first two renames changes anything: index 9 is past the end and index 1 holds
    // a name, not a section. Likewise the first entry cannot move up. Only "S" to "T" and the step
    // of B over A take effect.
    manager.rename(Domain::vellum, 9, "x");
    manager.rename(Domain::vellum, 1, "x");
    manager.rename(Domain::vellum, 0, "T");
    manager.moveUp(Domain::vellum, 0);
    manager.moveUp(Domain::vellum, 2);
    EXPECT_EQ(manager.tagSet(Domain::vellum).entries,
              (std::vector<Entry>{section("T"), entryNamed("B"), entryNamed("A"), entryNamed("C")}));
    manager.moveDown(Domain::vellum, 3);
    manager.moveDown(Domain::vellum, 0);
    // The destination is counted in the list as it is before the moved entries are taken out. From
    // B, T, A, C, moving index 0 to 3 gives T, A, B, C: B lands before C, the entry that stood at
    // 3. Counting after the removal would put B last, and the final list would differ.
    manager.move(Domain::vellum, {0}, 3);
    manager.replace(Domain::vellum, entryNamed("Z"), 0);
    manager.insert(Domain::vellum, {entryNamed("Y")}, 4);
    manager.remove(Domain::vellum, {1});
    EXPECT_EQ(manager.tagSet(Domain::vellum).entries,
              (std::vector<Entry>{entryNamed("Z"), entryNamed("B"), entryNamed("C"), entryNamed("Y")}));
    // Eleven calls since the log began, two events each. The four that change nothing (two
    // renames, one moveUp, one moveDown) post their pair as well; only empty input is silent.
    EXPECT_EQ(log.events.size(), 22u);
    EXPECT_EQ(log.events.front(), "will vellum");
    EXPECT_TRUE(manager.tagSet(Domain::application).isEmpty());

    // An insert past the end throws, unlike the rename at index 9 above, which is ignored.
    EXPECT_THROW(manager.insert(Domain::vellum, {entryNamed("Q")}, 9), std::out_of_range);
    EXPECT_EQ(log.events.back(), "did vellum") << "a refused edit still closes its will-edit";
    EXPECT_EQ(manager.tagSet(Domain::vellum).entries.size(), 4u);
}

TEST(TagSetManager, StoresAndRestores) {
    storetest::ScopedKitDefaults defaults;
    TagSetManager manager;
    manager.registerDefault(Domain::application, TagSet::forImages());
    // This is the form keyed by stream, with the section titled without its stream. Reading
    // flattens it to "EXIF Camera", and the save below writes the flat form with "entries".
    defaults.defaults->setData("LUKTagSetApplication", R"({"EXIF":[{"type":"sec","value":"Camera"}]})");
    manager.reload(Domain::application);
    EXPECT_EQ(manager.tagSet(Domain::application), TagSet({section("EXIF Camera")}));
    manager.save(Domain::application);
    EXPECT_EQ(storetest::parsed(*defaults.defaults->dataForKey("LUKTagSetApplication"))["entries"][0]["value"],
              "EXIF Camera");

    defaults.defaults->setData("LUKTagSetApplication", "[1]");
    EditLog log(manager);
    // The stored value is decoded before the edit is announced, so a failure leaves both the set
    // in memory and the observers untouched.
    EXPECT_THROW(manager.reload(Domain::application), std::exception);
    EXPECT_TRUE(log.events.empty()) << "a damaged value posts nothing";
    EXPECT_EQ(manager.tagSet(Domain::application), TagSet({section("EXIF Camera")}));

    manager.restore(Domain::application);
    EXPECT_EQ(manager.tagSet(Domain::application), TagSet::forImages());
    manager.save(Domain::application);
    // Saving over a value that could not be read does not lose it: its bytes are kept as a copy.
    EXPECT_EQ(storetest::damagedCopies(defaults.dir.path(), "LUKTagSetApplication"), std::vector<std::string>{"[1]"});

    // A new process shares no memory with this one, and its manager has no registered default, so
    // an equal set can only have come from what was stored.
    ASSERT_TRUE(storetest::inChildProcess([] {
        TagSetManager reader;
        reader.reload(Domain::application);
        return reader.tagSet(Domain::application) == TagSet::forImages();
    }));
}

TEST(TagSetManagerConcurrency, ConcurrentAppendsLoseNothingAndAnnounceOnTheMainQueue) {
    platform::ManualMainQueue mainQueue;
    TagSetManager manager;
    EditLog log(manager);
    constexpr int threads = 6;
    constexpr int appendsPerThread = 40;
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int thread = 0; thread < threads; ++thread)
        workers.emplace_back([&, thread] {
            for (int append = 0; append < appendsPerThread; ++append) {
                manager.append(Domain::application,
                               {entryNamed(std::to_string(thread) + "-" + std::to_string(append))});
                // The result is dropped; the call is there to mix reads with the appends of the
                // other threads.
                manager.tagSet(Domain::application);
            }
            ++finished;
        });
    // The main thread has to pump here, before it joins, because the notifications of the workers'
    // appends are delivered through this queue. EditLog has no lock and relies on its handlers all
    // running on this one thread.
    EXPECT_TRUE(mainQueue.pumpUntil([&] { return finished == threads; }, std::chrono::seconds(60)));
    for (auto& worker : workers)
        worker.join();

    const auto entries = manager.tagSet(Domain::application).entries;
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(threads * appendsPerThread));
    // How the threads interleave is left open, but the appends of one thread must keep their
    // order: thread 2 has to show up as "2-0", "2-1" and so on to "2-39".
    for (int thread = 0; thread < threads; ++thread) {
        std::vector<std::string> own;
        for (const auto& entry : entries) {
            const auto key = std::get<TagName>(entry.value).key.rawValue;
            // Searching backwards from position 0 tests for a prefix. The hyphen belongs to it, so
            // that thread 1 would not claim keys of a thread 10 if the count were raised.
            if (key.rfind(std::to_string(thread) + "-", 0) == 0)
                own.push_back(key);
        }
        ASSERT_EQ(own.size(), static_cast<std::size_t>(appendsPerThread));
        for (int append = 0; append < appendsPerThread; ++append)
            EXPECT_EQ(own[static_cast<std::size_t>(append)], std::to_string(thread) + "-" + std::to_string(append));
    }
    // 6 threads with 40 appends make 240 edits and 480 events, so no edits are merged into one
    // announcement.
    EXPECT_EQ(log.events.size(), static_cast<std::size_t>(2 * threads * appendsPerThread));
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "will application"), threads * appendsPerThread);
    EXPECT_EQ(log.offMain, 0) << "every notification arrives on the main thread";
}
