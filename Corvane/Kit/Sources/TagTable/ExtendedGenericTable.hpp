#pragma once

#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/Kit/SingleOperationQueue.hpp"
#include "Corvane/Kit/Sources/TagTable/GenericTableContent.hpp"

#include "Platform/IndexSet.hpp"
#include "Platform/Notification.hpp"
#include "Platform/NotificationCenter.hpp"

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

/// A content whose request tells which of its fields differ from another request's, and which can take a new
/// selection without rebuilding its rows: what the difference reload of a table needs.
template <class C>
concept DiffableTableContent = GenericTableContent<C> && requires(const C& content, const platform::IndexSet& indexes) {
    typename C::TableRequest::Field;
    C::TableRequest::Field::selection;
    { content.request.diff(content.request) } -> std::same_as<std::set<typename C::TableRequest::Field>>;
    { content.with(indexes) } -> std::same_as<C>;
};

/// The shared body of the table models (`Table` derives from it): the guarded request and snapshot, the one-wide
/// reload queue, and the reload cycle. A cycle runs on the queue and hops to the main thread three times, waiting
/// each time: to announce the reload (will-reload), to store the new snapshot, and to announce its end
/// (did-reload); the snapshot is built on the queue in between. Nothing on the main thread ever waits for the
/// queue. Tables are held by std::shared_ptr; a queued reload keeps its table alive until it ends.
///
/// `Table` provides the static `willReloadNotification()` and `didReloadNotification()`.
template <class Table, DiffableTableContent Content, std::copyable ReloadType>
class ExtendedGenericTable : public std::enable_shared_from_this<Table> {
public:
    using TableContent = Content;
    using TableReloadType = ReloadType;
    using Request = typename Content::TableRequest;

    ExtendedGenericTable(const ExtendedGenericTable&) = delete;
    ExtendedGenericTable& operator=(const ExtendedGenericTable&) = delete;

    /// The current snapshot, shared: it is never changed once stored, a reload stores a new one. From any thread.
    std::shared_ptr<const Content> content() const {
        return atomic.read([this] { return nonAtomicContent; });
    }
    /// The last request handed in (or the one the table was made with); from any thread.
    Request latestRequest() const {
        return atomic.read([this] { return nonAtomicRequest; });
    }
    /// Stores the request and queues a difference reload for it; returns at once. From any thread.
    void reload(const Request& request) {
        atomic.write([&] {
            nonAtomicRequest = request;
            addDiffReloadToQueue(request);
        });
    }
    /// Between a cycle's will-reload and did-reload notifications; main thread only.
    bool isReloading() const { return processCount > 0; }
    /// Whether a reload is queued or still running (its snapshot may be stored already); from any thread.
    bool hasPendingReloads() const { return queue.operationCount() > 0; }

    /// The user-information key of the reload kind in both notifications.
    static const std::string& reloadTypeKey() {
        static const std::string key = "ReloadType";
        return key;
    }
    /// The reload kind of either notification of this table's kind; none without one of this table's type.
    static std::optional<ReloadType> reloadType(const platform::Notification& note) {
        if (const auto* type = note.value<ReloadType>(reloadTypeKey()))
            return *type;
        return std::nullopt;
    }

protected:
    /// Builds the first snapshot on the calling thread; posts nothing. `entriesKind` and `selectionKind` are the
    /// kinds of a rebuild of the rows and of a change of the selection alone.
    ExtendedGenericTable(Request request, ReloadType entriesKind, ReloadType selectionKind)
        : nonAtomicRequest(std::move(request))
        , nonAtomicContent(std::make_shared<const Content>(nonAtomicRequest))
        , entriesKind_(std::move(entriesKind))
        , selectionKind_(std::move(selectionKind)) {}
    ~ExtendedGenericTable() = default;

    /// Replaces the snapshot whole; the reload cycle calls it on the main thread.
    void setContent(Content content) {
        auto stored = std::make_shared<const Content>(std::move(content));
        // The old snapshot is let go of after the barrier.
        atomic.write([&] { nonAtomicContent.swap(stored); });
    }

    /// Post the table's notification synchronously on the calling thread, with the table as sender.
    void informsWillReload(const ReloadType& type) const { inform(Table::willReloadNotification(), type); }
    void informsDidReload(const ReloadType& type) const { inform(Table::didReloadNotification(), type); }

    /// Queues a cycle of the rows' kind with the snapshot built from the request, whatever the current one is.
    void addFullReloadToQueue(const Request& request) {
        addOperation([request](ExtendedGenericTable& table) {
            table.runCycle(table.entriesKind_, [&] { return std::pair(Content(request), table.entriesKind_); });
        });
    }

    /// Queues a reload that compares the request with the current snapshot's: nothing when they agree; a selection
    /// cycle keeping the rows when only the selection differs; otherwise a cycle rebuilding the snapshot.
    void addDiffReloadToQueue(const Request& request) {
        addOperation([request](ExtendedGenericTable& table) {
            const auto current = table.content();
            const auto difference = current->request.diff(request);
            if (difference.empty())
                return;
            if (difference == std::set{Request::Field::selection})
                table.runCycle(table.selectionKind_,
                               [&] { return std::pair(current->with(request.selection), table.selectionKind_); });
            else
                table.runCycle(table.entriesKind_, [&] { return std::pair(Content(request), table.entriesKind_); });
        });
    }

    /// In one barrier: when `reloadRequest` makes a request of the latest one, queues a full reload of it. The
    /// stored request stays as it is.
    void addFullReloadOfLatestRequest(const std::function<std::optional<Request>(const Request&)>& reloadRequest) {
        atomic.write([&] {
            if (const auto request = reloadRequest(nonAtomicRequest))
                addFullReloadToQueue(*request);
        });
    }

    /// Hands each notification of the name from the sender (null: any) to the table's member, on the posting
    /// thread, for as long as the subscription and the table live; the subscription does not keep the table.
    platform::NotificationCenter::Subscription observe(const std::string& name, const void* sender,
                                                       void (Table::*handler)(const platform::Notification&)) {
        return platform::NotificationCenter::defaultCenter().subscribe(
            name, sender, [weak = this->weak_from_this(), handler](const platform::Notification& note) {
                if (const auto table = weak.lock())
                    (table.get()->*handler)(note);
            });
    }

    /// Queues an operation that runs with the table kept alive.
    void addOperation(std::function<void(Table&)> operation) {
        queue.addOperation([self = this->shared_from_this(), operation = std::move(operation)] { operation(*self); });
    }

    /// Steps of one cycle, on the queue's thread: announce `willType` on the main thread; build the new snapshot
    /// and the kind to close with; store the snapshot on the main thread; announce the closing kind there. When
    /// the build throws, the cycle is closed with `willType` and the old snapshot, and the error passed on.
    template <class Build> void runCycle(const ReloadType& willType, Build&& build) {
        AtomicPropertyQueue::mainSync([&] {
            ++processCount;
            informsWillReload(willType);
        });
        std::optional<std::pair<Content, ReloadType>> built;
        try {
            built.emplace(build());
        } catch (...) {
            AtomicPropertyQueue::mainSync([&] {
                --processCount;
                informsDidReload(willType);
            });
            throw;
        }
        AtomicPropertyQueue::mainSync([&] { setContent(std::move(built->first)); });
        AtomicPropertyQueue::mainSync([&] {
            --processCount;
            informsDidReload(built->second);
        });
    }

    const AtomicPropertyQueue atomic;
    SingleOperationQueue queue;
    Request nonAtomicRequest;
    std::shared_ptr<const Content> nonAtomicContent;

private:
    void inform(const std::string& name, const ReloadType& type) const {
        platform::NotificationCenter::defaultCenter().post(
            name, static_cast<const void*>(static_cast<const Table*>(this)), {{reloadTypeKey(), std::any(type)}});
    }

    int processCount = 0;
    const ReloadType entriesKind_;
    const ReloadType selectionKind_;
};
