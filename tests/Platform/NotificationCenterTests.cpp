/*
 * Exercises delivery of named notifications to subscribed handlers: matching, order, lifetime and
 * use from several threads. post runs the matching handlers before it returns. A Subscription owns
 * its registration, and resetting or destroying it ends the calls. The tests rely on this to free
 * what a handler captured straight after the reset, even while other threads are posting.
 */
#include "Platform/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using platform::Notification;
using platform::NotificationCenter;

namespace {

// Only the addresses matter: they stand for two distinct senders although both hold 0.
const int senderA = 0, senderB = 0;

} // namespace

TEST(NotificationCenterConcurrency, DeliversByNameAndSender) {
    struct Case {
        const char* subscribedName;
        const void* subscribedSender;
        const char* postedName;
        const void* postedSender;
        bool delivered;
    };
    // A null sender in the subscription accepts any sender, while a given one accepts just that
    // address, so a post without a sender does not reach it. Names are compared with their letter
    // case.
    const Case cases[] = {
        {"Changed", nullptr, "Changed", nullptr, true},   {"Changed", nullptr, "Changed", &senderA, true},
        {"Changed", &senderA, "Changed", &senderA, true}, {"Changed", &senderA, "Changed", &senderB, false},
        {"Changed", &senderA, "Changed", nullptr, false}, {"Changed", nullptr, "Other", nullptr, false},
        {"Changed", nullptr, "changed", nullptr, false},
    };
    for (const auto& c : cases) {
        NotificationCenter center;
        std::optional<Notification> received;
        auto subscription =
            center.subscribe(c.subscribedName, c.subscribedSender, [&](const Notification& note) { received = note; });
        center.post(c.postedName, c.postedSender, {{"key", std::string("value")}});
        ASSERT_EQ(received.has_value(), c.delivered) << c.subscribedName << " / " << c.postedName;
        if (received) {
            EXPECT_EQ(received->sender, c.postedSender);
            // The lookup gives null both for a missing key and for a value of another type, so the
            // pointer is checked before use and a lost value fails the test instead of crashing
            // it.
            const std::string* value = received->value<std::string>("key");
            EXPECT_EQ(value ? *value : "(none)", "value");
            EXPECT_EQ(received->value<int>("key"), nullptr);
            EXPECT_EQ(received->value<std::string>("missing"), nullptr);
        }
    }
}

TEST(NotificationCenterConcurrency, HandlersRunInTheOrderSubscribed) {
    NotificationCenter center;
    std::vector<int> order;
    // The subscriptions must be kept: a dropped return value would end its registration at once.
    std::vector<NotificationCenter::Subscription> subscriptions;
    for (int i = 0; i < 5; ++i)
        subscriptions.push_back(
            center.subscribe("Ping", nullptr, [&order, i](const Notification&) { order.push_back(i); }));
    center.post("Ping");
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(NotificationCenterConcurrency, ASubscriptionEndsWithItsOwner) {
    struct Listener {
        int count = 0;
        // Declared after the count, so it is destroyed first and no handler can run on a listener
        // whose count is already gone. The handler holds the listener's address, so a listener
        // must not be copied or moved.
        NotificationCenter::Subscription subscription;
        explicit Listener(NotificationCenter& center)
            : subscription(center.subscribe("Ping", nullptr, [this](const Notification&) { ++count; })) {}
    };
    NotificationCenter center;
    auto listener = std::make_unique<Listener>(center);
    center.post("Ping");
    EXPECT_EQ(listener->count, 1);
    listener.reset();
    center.post("Ping"); // would touch the freed listener (ASan) if still subscribed

    int moved = 0;
    NotificationCenter::Subscription target;
    {
        auto source = center.subscribe("Ping", nullptr, [&](const Notification&) { ++moved; });
        // The registration moves to the target, so the end of the emptied source at the closing
        // brace must not unsubscribe it. The post below therefore still raises the count to 1.
        target = std::move(source);
    }
    center.post("Ping");
    EXPECT_EQ(moved, 1);
    target.reset();
    EXPECT_FALSE(target);
    center.post("Ping");
    EXPECT_EQ(moved, 1);
}

TEST(NotificationCenterConcurrency, NoHandlerCallAfterTheSubscriptionIsGone) {
    NotificationCenter center;
    std::atomic<bool> stop{false};
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t)
        posters.emplace_back([&] {
            while (!stop)
                center.post("Tick");
        });
    for (int round = 0; round < 200; ++round) {
        auto state = std::make_unique<std::atomic<int>>(0);
        std::atomic<bool> ended{false};
        std::atomic<bool> calledAfterEnd{false};
        // The handler keeps a raw pointer on purpose of ownership: the state belongs to this round
        // and is freed below while the posters are still running.
        auto subscription = center.subscribe("Tick", nullptr, [&, counter = state.get()](const Notification&) {
            if (ended)
                calledAfterEnd = true;
            ++*counter;
        });
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        // The reset must wait for a handler running on another poster thread. If it returned
        // early, that handler could see the ended flag or write to the freed counter.
        subscription.reset();
        ended = true;
        state.reset(); // a late call would write freed memory
        EXPECT_FALSE(calledAfterEnd);
    }
    stop = true;
    for (auto& poster : posters)
        poster.join();
}

TEST(NotificationCenterConcurrency, HandlersMayPostAndUnsubscribeDuringDelivery) {
    NotificationCenter center;
    std::vector<std::string> log;
    // Declared after the center and the log, so the subscriptions end before either is destroyed.
    NotificationCenter::Subscription self, other, echo;
    self = center.subscribe("First", nullptr, [&](const Notification&) {
        log.push_back("self");
        center.post("Second"); // nested delivery
        // A reset from inside the handler cannot wait for that same handler to finish, so here it
        // has to return while the handler still runs.
        self.reset();          // ends its own subscription while running
        other.reset();         // and another one due later in this delivery
    });
    other = center.subscribe("First", nullptr, [&](const Notification&) { log.push_back("other"); });
    echo = center.subscribe("Second", nullptr, [&](const Notification&) {
        log.push_back("echo");
        // Subscribed during a delivery of the same name, this one is not called by that delivery,
        // and it ends when the handler returns.
        auto late = center.subscribe("Second", nullptr, [&](const Notification&) { log.push_back("late"); });
    });
    // The first post logs self, then echo from the nested post, and skips the other handler, which
    // was ended before its turn. The second post finds no one subscribed to First, so the log
    // stays at two entries.
    center.post("First");
    center.post("First");
    EXPECT_EQ(log, (std::vector<std::string>{"self", "echo"}));

    // A lock left held by the earlier deliveries would make this post from another thread hang.
    std::thread([&] { center.post("Second"); }).join();
    EXPECT_EQ(log.back(), "echo");
}
