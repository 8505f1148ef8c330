#include "Platform/NotificationCenter.hpp"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

struct NotificationCenter::Subscription::Entry {
    Entry(std::string n, const void* s, Handler h)
        : name(std::move(n))
        , sender(s)
        , handler(std::move(h)) {}

    const std::string name;
    const void* const sender;

    std::mutex mutex;
    std::condition_variable idle;
    Handler handler; // cleared once the subscription ends
    bool active = true;
    int deliveries = 0; // handler calls in progress, on any thread
};

struct NotificationCenter::Subscription::Registry {
    std::mutex mutex;
    std::multimap<std::string, std::shared_ptr<Entry>> entries; // equal names keep the order subscribed

    void remove(const std::shared_ptr<Entry>& entry) {
        std::lock_guard lock(mutex);
        auto [first, last] = entries.equal_range(entry->name);
        for (auto it = first; it != last; ++it)
            if (it->second == entry) {
                entries.erase(it);
                return;
            }
    }
};

namespace {

using Entry = NotificationCenter::Subscription::Entry;

// The entries whose handler runs on this thread right now, innermost last.
thread_local std::vector<const Entry*> deliveringHere;

void deliver(Entry& entry, const Notification& notification) {
    {
        std::lock_guard lock(entry.mutex);
        if (!entry.active)
            return;
        ++entry.deliveries;
    }
    deliveringHere.push_back(&entry);
    struct Finish {
        Entry& entry;
        ~Finish() {
            deliveringHere.pop_back();
            std::lock_guard lock(entry.mutex);
            --entry.deliveries;
            entry.idle.notify_all();
        }
    } finish{entry};
    entry.handler(notification);
}

void end(Entry& entry) {
    const auto here = static_cast<int>(std::count(deliveringHere.begin(), deliveringHere.end(), &entry));
    NotificationCenter::Handler handler;
    {
        std::unique_lock lock(entry.mutex);
        entry.active = false;
        entry.idle.wait(lock, [&] { return entry.deliveries == here; });
        if (here == 0)
            handler = std::move(entry.handler); // destroyed below, outside the lock
    }
}

} // namespace

NotificationCenter::Subscription::Subscription(std::weak_ptr<Registry> registry, std::shared_ptr<Entry> entry)
    : registry_(std::move(registry))
    , entry_(std::move(entry)) {}

NotificationCenter::Subscription::~Subscription() {
    reset();
}

NotificationCenter::Subscription::Subscription(Subscription&& other) noexcept
    : registry_(std::move(other.registry_))
    , entry_(std::move(other.entry_)) {}

NotificationCenter::Subscription& NotificationCenter::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        registry_ = std::move(other.registry_);
        entry_ = std::move(other.entry_);
    }
    return *this;
}

void NotificationCenter::Subscription::reset() {
    auto entry = std::move(entry_);
    auto registry = std::exchange(registry_, {}).lock();
    if (!entry)
        return;
    if (registry)
        registry->remove(entry);
    end(*entry);
}

NotificationCenter::NotificationCenter()
    : registry_(std::make_shared<Subscription::Registry>()) {}

NotificationCenter::~NotificationCenter() = default;

NotificationCenter& NotificationCenter::defaultCenter() {
    static auto* center = new NotificationCenter; // never destroyed: threads may still post while the process exits
    return *center;
}

NotificationCenter::Subscription NotificationCenter::subscribe(std::string name, const void* sender, Handler handler) {
    auto entry = std::make_shared<Subscription::Entry>(std::move(name), sender, std::move(handler));
    {
        std::lock_guard lock(registry_->mutex);
        registry_->entries.emplace(entry->name, entry);
    }
    return Subscription(registry_, std::move(entry));
}

void NotificationCenter::post(const Notification& notification) {
    std::vector<std::shared_ptr<Subscription::Entry>> targets;
    {
        std::lock_guard lock(registry_->mutex);
        auto [first, last] = registry_->entries.equal_range(notification.name);
        for (auto it = first; it != last; ++it)
            if (!it->second->sender || it->second->sender == notification.sender)
                targets.push_back(it->second);
    }
    for (const auto& target : targets)
        deliver(*target, notification);
}

void NotificationCenter::post(std::string name, const void* sender, UserInfo userInfo) {
    post(Notification{std::move(name), sender, std::move(userInfo)});
}

} // namespace platform
