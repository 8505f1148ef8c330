/*
 * Drives the shared edition manager through sessions and registrations, then checks the begin,
 * flush and end notices it posts and the histories they carry. The fixture records notices as they
 * are delivered, and the manual main queue holds them back until a test drains it. A test
 * therefore acts first, drains, and only then compares the recorded order. The manager outlives
 * each test, so every session opened here must be closed and its registrations flushed, or they
 * would leak into the next test. The last two tests use histories and notices built by hand and
 * need no manager state.
 */
#include "Corvane/Kit/Sources/TagEdition/EditionManager.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagEdition/EditorIdentity.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Platform/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Distinct editor identities for the history, which only compares and hashes the pointers.
using testsupport::editorIdentity;

using testtags::make;
using testtags::model;

// What the manager announced, in main-thread order.
struct Announcements {
    // The history stays empty for a notice that carries none, which is how the tests tell a flush
    // from a begin or an end.
    struct Notice {
        std::string name;
        std::optional<HistoryEdition> history;
    };

    // The callbacks capture this, so the object must stay where it was built while the
    // subscriptions are held.
    Announcements() {
        auto& center = platform::NotificationCenter::defaultCenter();
        for (const char* name :
             {EditionManager::didBeginSessionNotification, EditionManager::didFlushHistoryNotification,
              EditionManager::didEndSessionNotification})
            subscriptions.push_back(center.subscribe(name, &EditionManager::shared(), [this](const auto& note) {
                notices.push_back({note.name, EditionManager::history(note)});
            }));
    }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& notice : notices)
            result.push_back(notice.name);
        return result;
    }

    std::vector<Notice> notices;
    // Declared after the notices, so these handles are destroyed first, while the vector their
    // callbacks push into still exists.
    std::vector<platform::NotificationCenter::Subscription> subscriptions;
};

class EditionManagerTest : public ::testing::Test {
protected:
    // Comes first so that the queue is in place before anything subscribes and is destroyed last.
    platform::ManualMainQueue mainQueue;
    Announcements announced;
    EditionManager& manager = EditionManager::shared();
};

const std::string begin = EditionManager::didBeginSessionNotification;
const std::string flush = EditionManager::didFlushHistoryNotification;
const std::string end = EditionManager::didEndSessionNotification;

} // namespace

TEST_F(EditionManagerTest, EmptySessionFlushesAnEmptyHistoryBetweenBeginAndEnd) {
    manager.beginSession();
    EXPECT_TRUE(manager.isInSession());
    manager.endSession();
    EXPECT_FALSE(manager.isInSession());
    // Both sessions calls have returned, yet nothing is recorded, because delivery needs the drain
    // below.
    EXPECT_TRUE(announced.notices.empty()) << "announcements wait for the main loop";
    mainQueue.drain();
    ASSERT_EQ(announced.names(), (std::vector<std::string>{begin, flush, end}));
    // Must be an ASSERT, since the next line dereferences the history.
    ASSERT_TRUE(announced.notices[1].history);
    EXPECT_FALSE(announced.notices[1].history->hasEditions());
    EXPECT_FALSE(announced.notices[0].history) << "a begin notice carries no history";
    EXPECT_FALSE(announced.notices[2].history);
}

TEST_F(EditionManagerTest, NestedSessionsAnnounceOnceWithEveryRegistration) {
    manager.beginSession();
    manager.beginSession();
    manager.register_(editorIdentity(0), make);
    manager.endSession();
    mainQueue.drain();
    // Two begins and one end leave the session open, so the registration made so far is held back
    // and goes out with the outer end.
    EXPECT_EQ(announced.names(), std::vector<std::string>{begin}) << "the inner end flushes nothing";
    manager.register_(editorIdentity(1), model);
    manager.register_(editorIdentity(0), make);
    manager.endSession();
    mainQueue.drain();
    ASSERT_EQ(announced.names(), (std::vector<std::string>{begin, flush, end}));
    const auto& history = *announced.notices[1].history;
    EXPECT_EQ(history.values.size(), 2u);
    // The tag was registered for this editor both inside and after the inner session, yet it
    // appears once. Asking for two editors gives the union of their tags.
    EXPECT_EQ(history.tagNames({editorIdentity(0)}), HistoryEdition::TagNames{make});
    EXPECT_EQ(history.tagNames({editorIdentity(0), editorIdentity(1)}), (HistoryEdition::TagNames{make, model}));
}

TEST_F(EditionManagerTest, TheHundredAndFirstRegistrationFlushesAtOnce) {
    manager.beginSession();
    // Alternating indexes give 51 registrations to editor 0 and 50 to editor 1. The last one, at i
    // = 100, triggers a flush while the session is still open.
    for (int i = 0; i < 101; ++i)
        manager.register_(editorIdentity(i % 2), make);
    // These fall after the early flush, so they belong to a new history that the end of the
    // session flushes.
    for (int i = 0; i < 3; ++i)
        manager.register_(editorIdentity(2), model);
    manager.endSession();
    mainQueue.drain();
    ASSERT_EQ(announced.names(), (std::vector<std::string>{begin, flush, flush, end}));
    const auto& early = *announced.notices[1].history;
    EXPECT_EQ(early.values.size(), 2u) << "the early flush holds the first 101 registrations";
    EXPECT_FALSE(early.hasEditions({editorIdentity(2)}));
    const auto& last = *announced.notices[2].history;
    // One editor only: the early flush emptied the history, so editors 0 and 1 are not announced
    // twice.
    EXPECT_EQ(last.values.size(), 1u);
    EXPECT_EQ(last.tagNames({editorIdentity(2)}), HistoryEdition::TagNames{model});
}

TEST_F(EditionManagerTest, RegistrationOutsideASessionWaitsForTheNextFlush) {
    manager.register_(editorIdentity(3), make);
    mainQueue.drain();
    // Without a session the registration is kept but not announced. The empty session below then
    // carries it out.
    EXPECT_TRUE(announced.notices.empty());
    manager.beginSession();
    manager.endSession();
    mainQueue.drain();
    ASSERT_EQ(announced.names(), (std::vector<std::string>{begin, flush, end}));
    EXPECT_TRUE(announced.notices[1].history->hasEditions({editorIdentity(3)}));
}

TEST(HistoryEditionTest, Queries) {
    HistoryEdition history;
    EXPECT_FALSE(history.hasEditions());
    const TagName city{"IPTC", "City"};
    const TagName dateTimeOriginal{"EXIF", "DateTimeOriginal"};
    history.register_(editorIdentity(0), city);
    history.register_(editorIdentity(0), city);
    history.register_(editorIdentity(1), dateTimeOriginal);
    EXPECT_TRUE(history.hasEditions());
    // The second registration of the same tag for the same editor adds nothing, so the set holds
    // one name.
    EXPECT_EQ(history.values.at(editorIdentity(0)).size(), 1u);
    EXPECT_TRUE(history.hasLocationEditions({editorIdentity(0)}));
    EXPECT_FALSE(history.hasLocationEditions({editorIdentity(1)}));
    // One matching tag is enough: editor 1 has no Make but has the date, so the answer is true.
    // Editor 0 has neither, so it is false although it has an edition of City.
    EXPECT_TRUE(history.hasEditions({editorIdentity(1)}, {make, dateTimeOriginal}));
    EXPECT_FALSE(history.hasEditions({editorIdentity(0)}, {make, dateTimeOriginal}));
    EXPECT_FALSE(history.hasEditions({editorIdentity(4)}));
    // Editors that were never registered give an empty set, not a failure.
    EXPECT_TRUE(history.tagNames({editorIdentity(4), editorIdentity(5)}).empty());
}

TEST(HistoryEditionTest, HistoryOfANoticeWithoutItIsNone) {
    EXPECT_FALSE(EditionManager::history(platform::Notification{flush, nullptr, {}}));
    // A value of another type under the right key counts as no history, whereas an empty history,
    // as below, still counts as one.
    EXPECT_FALSE(EditionManager::history(platform::Notification{flush, nullptr, {{"HistoryEdition", 3}}}));
    EXPECT_TRUE(
        EditionManager::history(platform::Notification{flush, nullptr, {{"HistoryEdition", HistoryEdition()}}}));
}
