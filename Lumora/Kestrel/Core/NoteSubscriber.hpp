#pragma once

#include "Platform/NotificationCenter.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Where a subscriber runs its handler: on the posting thread, at once; on a later turn of the main queue; or on the
/// main thread, at once when posted there and on a later turn of the main queue when posted elsewhere.
enum class NoteDelivery { postingThread, mainQueue, mainThread };

/// Follows one notification (a name, optionally one sender) on a centre and calls a handler with its target for each
/// one, until stopped or destroyed. The target is held weakly: once it is gone the handler is no longer called.
/// A handler queued on the main queue is dropped when the subscriber stops before it runs.
class NoteSubscriber {
public:
    explicit NoteSubscriber(platform::NotificationCenter& center = platform::NotificationCenter::defaultCenter());
    ~NoteSubscriber();
    NoteSubscriber(const NoteSubscriber&) = delete;
    NoteSubscriber& operator=(const NoteSubscriber&) = delete;

    /// Starts following `name` from `sender` (null: any sender), replacing what was followed before.
    template <class Target>
    void subscribe(std::string name, const void* sender, NoteDelivery delivery, const std::shared_ptr<Target>& target,
                   std::function<void(Target&, const platform::Notification&)> handler) {
        start({std::move(name)}, {sender}, delivery, bind(target, std::move(handler)));
    }
    /// The same without a target: the handler lives as long as the subscription.
    void subscribe(std::string name, const void* sender, NoteDelivery delivery,
                   std::function<void(const platform::Notification&)> handler);

    void unsubscribe();
    bool isSubscribed() const { return !subscriptions_.empty(); }

protected:
    using Handler = std::function<void(const platform::Notification&)>;

    template <class Target>
    static Handler bind(const std::shared_ptr<Target>& target,
                        std::function<void(Target&, const platform::Notification&)> handler) {
        return
            [weak = std::weak_ptr<Target>(target), handler = std::move(handler)](const platform::Notification& note) {
                if (const auto strong = weak.lock())
                    handler(*strong, note);
            };
    }

    void start(const std::vector<std::string>& names, const std::vector<const void*>& senders, NoteDelivery delivery,
               Handler handler);

private:
    platform::NotificationCenter& center_;
    std::vector<platform::NotificationCenter::Subscription> subscriptions_;
    std::shared_ptr<bool> alive_;
};

/// A subscriber to several names and several senders at once: the handler runs for each notification of one of the
/// names from one of the senders (no sender: from any sender). Senders are only compared, never held.
class MultiNoteSubscriber : public NoteSubscriber {
public:
    using NoteSubscriber::NoteSubscriber;

    template <class Target>
    void subscribe(std::vector<std::string> names, std::vector<const void*> senders, NoteDelivery delivery,
                   const std::shared_ptr<Target>& target,
                   std::function<void(Target&, const platform::Notification&)> handler) {
        start(names, senders, delivery, bind(target, std::move(handler)));
    }
    void subscribe(std::vector<std::string> names, std::vector<const void*> senders, NoteDelivery delivery,
                   std::function<void(const platform::Notification&)> handler) {
        start(names, senders, delivery, std::move(handler));
    }
};
