/*
 * Checks the start and end notifications that a SplitViewTracker posts for a real QSplitter while
 * the mouse button is scripted as held or released. The fixture subscribes to both notifications
 * for its own splitter and appends a word to one list per notification, so the tests compare order
 * and number together. A table of step sequences covers short drags, and a second test covers a
 * longer run of resizes. An end arrives some time after the release, so the tests that expect one
 * keep the event loop running before they compare.
 */
#include "Lumora/Kestrel/Views/CurrentEvent.hpp"
#include "Lumora/SharedViews/SplitViewTracker.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Platform/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

using testsupport::pumpUntil;

/// A splitter with its tracker, and the notifications it posts, in order.
struct Tracked {
    // Members are destroyed in reverse order, so the subscriptions go before the list their
    // callbacks append to, and the tracker goes before the splitter it was made for.
    QSplitter splitter;
    std::shared_ptr<SplitViewTracker> tracker;
    std::vector<std::string> posted;
    platform::NotificationCenter::Subscription starts;
    platform::NotificationCenter::Subscription ends;

    Tracked() {
        splitter.addWidget(new QLabel("left"));
        splitter.addWidget(new QLabel("right"));
        splitter.resize(400, 200);
        splitter.show();
        // Showing a widget delivers resize events. They are run here, before the tracker and the
        // subscriptions exist, so that they can't appear in the recorded list.
        testsupport::pumpEvents();
        tracker = SplitViewTracker::make(&splitter);
        auto& center = platform::NotificationCenter::defaultCenter();
        starts = center.subscribe(SplitViewTracker::willStartResizingNotification(), &splitter,
                                  [this](const platform::Notification&) { posted.push_back("start"); });
        ends = center.subscribe(SplitViewTracker::didEndResizingNotification(), &splitter,
                                [this](const platform::Notification&) { posted.push_back("end"); });
    }

    // One pixel wider is enough, but the size has to change: Qt sends no resize event for a size
    // the widget already has.
    void resize() { splitter.resize(splitter.width() + 1, splitter.height()); }
    void drag(bool held) {
        CurrentEvent::scriptMouseButtons(held ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons());
    }
};

TEST(SplitViewTracker, ADragPostsOneStartAndOneEndAfterTheMouseIsReleased) {
    struct Step {
        enum Kind { press, release, resize, moveDivider, wait } kind;
    };
    struct Case {
        std::string name;
        std::vector<Step::Kind> steps;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"a resize by code", {Step::resize, Step::wait}, {}},
        {"a dragged divider",
         {Step::press, Step::moveDivider, Step::moveDivider, Step::moveDivider, Step::release, Step::wait},
         {"start", "end"}},
        {"a window edge dragged",
         {Step::press, Step::resize, Step::resize, Step::release, Step::wait},
         {"start", "end"}},
        {"a drag held still", {Step::press, Step::resize, Step::wait, Step::wait}, {"start"}},
        {"a resize without drag while resizing",
         {Step::press, Step::resize, Step::release, Step::resize},
         {"start", "start"}},
    };
    for (const Case& c : cases) {
        Tracked tracked;
        for (const auto step : c.steps)
            switch (step) {
            case Step::press:
                tracked.drag(true);
                break;
            case Step::release:
                tracked.drag(false);
                break;
            case Step::resize:
                tracked.resize();
                testsupport::pumpEvents();
                break;
            case Step::moveDivider:
                // The signal is emitted directly with a position and a handle index, so the
                // divider itself stays where it is and no resize event is mixed in.
                emit tracked.splitter.splitterMoved(100, 1);
                break;
            case Step::wait: {
                // Long enough for any end check to have run (or re-armed).
                const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
                pumpUntil([&] { return std::chrono::steady_clock::now() >= until; });
                break;
            }
            }
        EXPECT_EQ(tracked.posted, c.expected) << c.name;
        // Resizing should still be reported just when a lone start was posted. {"start"} gives
        // true; {"start", "end"} has "end" last and {"start", "start"} has two entries, so both
        // give false, as does an empty list.
        EXPECT_EQ(tracked.tracker->isResizingSplitView(),
                  !c.expected.empty() && c.expected.back() == "start" && c.expected.size() == 1)
            << c.name;
        // A case may finish with the button held or an end still due. Releasing and pumping for up
        // to two seconds lets that end arrive while the fixture still exists.
        tracked.drag(false);
        pumpUntil([&] { return !tracked.tracker->isResizingSplitView() || tracked.posted.size() > 2; },
                  std::chrono::seconds(2));
    }
}

TEST(SplitViewTracker, TheEndComesOnlyAfterTheLastResize) {
    Tracked tracked;
    tracked.drag(true);
    for (int step = 0; step < 5; ++step) {
        tracked.resize();
        testsupport::pumpEvents();
    }
    tracked.drag(false);
    // Five resizes in one drag must still give two entries; a start for each resize would reach a
    // size of two too early and fail the comparison below.
    ASSERT_TRUE(pumpUntil([&] { return tracked.posted.size() == 2; }));
    EXPECT_EQ(tracked.posted, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(tracked.tracker->isResizingSplitView());
}

} // namespace
