/*
 * Supplies a small table for tests of the reload machinery, whose rows are just the numbers from 0
 * up, so a snapshot can be matched to its request at a glance. A Request goes into the Table,
 * which builds a Content from it; a Gate in the request can hold that build back until the test
 * opens it. Observed records the notifications sent around each reload together with the table's
 * state at that moment.
 */
#pragma once

#include "Corvane/Kit/Sources/TagTable/ExtendedGenericTable.hpp"
#include "Corvane/Kit/Sources/TagTable/GenericTable.hpp"

#include "Platform/NotificationCenter.hpp"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace countingtable {

/// Holds a content build until opened, so a test can look at the table while a cycle is half done.
class Gate {
public:
    // The flag is set under the lock, so a waiting thread can't miss it, and the notice is sent
    // after the lock is released. A gate never closes again.
    void open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    void pass() {
        std::unique_lock lock(mutex_);
        // The condition lets a thread through at once if the gate was opened earlier, and sends it
        // back to waiting after a wake-up without cause.
        opened_.wait(lock, [&] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

struct Request {
    enum class Field { rows, gate, selection };

    int rows = 0;
    std::shared_ptr<Gate> gate;
    platform::IndexSet selection;

    std::set<Field> diff(const Request& other) const {
        std::set<Field> fields;
        if (rows != other.rows)
            fields.insert(Field::rows);
        // Gates are compared by pointer, so a request with a new gate differs even when rows and
        // selection are the same.
        if (gate != other.gate)
            fields.insert(Field::gate);
        if (selection != other.selection)
            fields.insert(Field::selection);
        return fields;
    }
};

/// Rows 0 to `rows` - 1; the selection is the request's inside the rows.
struct Content {
    using TableRequest = Request;
    using TableEntry = int;

    explicit Content(Request request_)
        : request(std::move(request_)) {
        // Waits before any row is made, on the thread that builds the content. It reads the
        // member, because the parameter has been moved from.
        if (request.gate)
            request.gate->pass();
        entries.resize(static_cast<std::size_t>(request.rows));
        std::iota(entries.begin(), entries.end(), 0);
        reloadSelection();
    }

    // Changes the selection without passing the gate or making the rows again. The request in the
    // copy changes too, so that it agrees with the selection.
    Content with(const platform::IndexSet& indexes) const {
        auto copy = *this;
        copy.request.selection = indexes;
        copy.reloadSelection();
        return copy;
    }

    Request request;
    std::vector<int> entries;
    platform::IndexSet selection;

private:
    void reloadSelection() {
        selection.clear();
        // Indexes past the last row are dropped here but stay in the request: with 3 rows, a
        // request for 1 and 5 selects only 1.
        for (const auto index : request.selection)
            if (index < entries.size())
                selection.insert(index);
    }
};

enum class ReloadType { entries, selection };

class Table : public ExtendedGenericTable<Table, Content, ReloadType> {
public:
    static std::shared_ptr<Table> make(Request request) {
        // The constructor is private, which std::make_shared could not call.
        return std::shared_ptr<Table>(new Table(std::move(request)));
    }

    // The name is a static, so references and pointers to it stay valid; Observed keeps such a
    // pointer while it subscribes.
    static const std::string& willReloadNotification() {
        static const std::string name = "CountingTableWillReloadNotification";
        return name;
    }
    static const std::string& didReloadNotification() {
        static const std::string name = "CountingTableDidReloadNotification";
        return name;
    }

    void fullReload(const Request& request) { addFullReloadToQueue(request); }

private:
    explicit Table(Request request)
        : ExtendedGenericTable(std::move(request), ReloadType::entries, ReloadType::selection) {}
};

static_assert(GenericTable<Table>);

/// The table's notifications in main-thread order, each with what an observer saw at that moment.
struct Observed {
    struct Notice {
        bool will;
        std::optional<ReloadType> type;
        bool isReloading;
        int contentRows;
    };

    // The callbacks hold `this` and a bare table pointer, so an Observed must stay where it was
    // built and the table must outlive its subscriptions.
    explicit Observed(const std::shared_ptr<Table>& table) {
        auto& center = platform::NotificationCenter::defaultCenter();
        for (const auto* name : {&Table::willReloadNotification(), &Table::didReloadNotification()})
            subscriptions.push_back(center.subscribe(*name, table.get(), [this, table = table.get()](const auto& note) {
                notices.push_back({note.name == Table::willReloadNotification(), Table::reloadType(note),
                                   table->isReloading(), table->content()->request.rows});
            }));
    }

    std::size_t dids() const {
        std::size_t count = 0;
        for (const auto& notice : notices)
            count += notice.will ? 0 : 1;
        return count;
    }

    std::vector<Notice> notices;
    // Declared after the notices, so it is destroyed before the list its callbacks write to.
    std::vector<platform::NotificationCenter::Subscription> subscriptions;
};

} // namespace countingtable
