#pragma once

#include "Platform/Notification.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// Delivers posted notifications synchronously, on the posting thread, to every subscription whose name matches
/// and whose sender is the notification's or null. Posting, subscribing and unsubscribing are safe from any
/// thread, also from inside a handler.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    /// Ends its subscription when destroyed or reset: after that returns, the handler is never called again (a
    /// delivery running on another thread is waited for; one running on this thread, i.e. the handler ending its
    /// own subscription, simply finishes).
    class Subscription {
    public:
        Subscription() = default;
        ~Subscription();
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

        void reset();
        explicit operator bool() const { return entry_ != nullptr; }

        struct Entry;

    private:
        friend class NotificationCenter;
        struct Registry;
        Subscription(std::weak_ptr<Registry> registry, std::shared_ptr<Entry> entry);
        std::weak_ptr<Registry> registry_;
        std::shared_ptr<Entry> entry_;
    };

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    /// The centre shared by the whole process.
    static NotificationCenter& defaultCenter();

    /// Calls `handler` for each notification named `name` from `sender` (null: from any sender).
    [[nodiscard]] Subscription subscribe(std::string name, const void* sender, Handler handler);

    void post(const Notification& notification);
    void post(std::string name, const void* sender = nullptr, UserInfo userInfo = {});

private:
    std::shared_ptr<Subscription::Registry> registry_;
};

} // namespace platform
