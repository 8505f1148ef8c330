/*
 * Connects one handler to a notification centre for each pair of name and sender, and picks the
 * thread it runs on. `start` does the work for every `subscribe`, ending the previous
 * subscriptions first. Blocks queued on the main queue watch `alive_` weakly, so resetting it in
 * `unsubscribe` cancels them.
 */
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"

#include "Platform/MainQueue.hpp"

NoteSubscriber::NoteSubscriber(platform::NotificationCenter& center)
    : center_(center) {}

NoteSubscriber::~NoteSubscriber() {
    unsubscribe();
}

void NoteSubscriber::subscribe(std::string name, const void* sender, NoteDelivery delivery,
                               std::function<void(const platform::Notification&)> handler) {
    start({std::move(name)}, {sender}, delivery, std::move(handler));
}

void NoteSubscriber::unsubscribe() {
    subscriptions_.clear();
    alive_.reset();
}

void NoteSubscriber::start(const std::vector<std::string>& names, const std::vector<const void*>& senders,
                           NoteDelivery delivery, Handler handler) {
    unsubscribe();
    // A new token for each start: blocks queued under an earlier one stay dropped after
    // subscribing again.
    alive_ = std::make_shared<bool>(true);
    // Shared, so that the copies of `deliver` and the queued blocks use one handler object.
    auto shared = std::make_shared<Handler>(std::move(handler));
    platform::NotificationCenter::Handler deliver;
    if (delivery == NoteDelivery::postingThread)
        deliver = [shared](const platform::Notification& note) { (*shared)(note); };
    else
        deliver = [shared, alive = std::weak_ptr<bool>(alive_), delivery](const platform::Notification& note) {
            if (delivery == NoteDelivery::mainThread && platform::MainQueue::isMain()) {
                (*shared)(note);
                return;
            }
            platform::MainQueue::async([shared, alive, note] {
                if (alive.lock())
                    (*shared)(note);
            });
        };
    // Two names with no sender make two subscriptions; with three senders, six.
    const std::vector<const void*> anySender{nullptr};
    for (const auto& name : names)
        for (const void* sender : senders.empty() ? anySender : senders)
            subscriptions_.push_back(center_.subscribe(name, sender, deliver));
}
