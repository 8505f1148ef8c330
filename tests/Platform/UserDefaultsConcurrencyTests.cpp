/*
 * Checks that writes to one suite are neither lost nor hidden when several processes or threads
 * make them at once. Forked children open their own UserDefaults on the same folder and report
 * through their exit status, which the parent collects with waitpid. Each writer has its own key
 * names, so every expected value is known whatever the order of the writes.
 */
#include "Platform/UserDefaults.hpp"

#include "GroupSuite.hpp"
#include "Support/TempDir.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using platform::UserDefaults;
using testsupport::TempDir;

namespace {


/// Runs `body` in a forked child and gives its exit status (the body's answer: 0 for success).
template <class F> pid_t startChild(F body) {
    const pid_t child = fork();
    // _exit skips the exit handlers and the flushing of stdio buffers, both of which the child has
    // copied from the test process.
    if (child == 0)
        _exit(body());
    return child;
}

int exitStatus(pid_t child) {
    int status = 0;
    // -1 stands for a failed wait or a child ended by a signal; real exit codes run from 0 to 255,
    // so the two cannot be confused.
    if (waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string keyName(int writer, int index) {
    return "Writer" + std::to_string(writer) + "Key" + std::to_string(index);
}

} // namespace

TEST(UserDefaultsConcurrency, AValueWrittenByOneProcessIsReadByAnother) {
    TempDir dir;
    UserDefaults defaults(groupSuite, dir.path());
    EXPECT_FALSE(defaults.stringForKey("FromChild")); // read (and cached) before the child writes
    ASSERT_TRUE(defaults.setString("FromParent", "hello"));

    // A failed expectation in the child would not reach the parent's test result, so each step
    // that can fail has its own code: 2 for the read, 3 for the write.
    const pid_t child = startChild([&] {
        const UserDefaults mine(groupSuite, dir.path());
        if (mine.stringForKey("FromParent") != "hello")
            return 2;
        UserDefaults writer(groupSuite, dir.path());
        return writer.setString("FromChild", "hi there") ? 0 : 3;
    });
    ASSERT_GT(child, 0);
    ASSERT_EQ(exitStatus(child), 0);
    // The earlier read found nothing under this key, so the object has to notice that another
    // process has changed the file since.
    EXPECT_EQ(defaults.stringForKey("FromChild"), "hi there");
    EXPECT_EQ(defaults.stringForKey("FromParent"), "hello");
}

TEST(UserDefaultsConcurrency, ProcessesWritingDifferentKeysLoseNone) {
    TempDir dir;
    constexpr int writers = 4, keys = 40;
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int w = 1; w <= writers; ++w)
        children.push_back(startChild([&, w] {
            // Without this the child's own copy of the write end would keep the pipe open, and its
            // read would wait for ever.
            close(start[1]);
            char go;
            if (read(start[0], &go, 1) != 0) // returns 0 once the parent closes its end: all start together
                return 4;
            UserDefaults defaults(groupSuite, dir.path());
            for (int k = 0; k < keys; ++k)
                if (!defaults.setInteger(keyName(w, k), k))
                    return 5;
            return 0;
        }));
    close(start[0]);
    // Closing the parent's write end releases the waiting children. The parent then writes as
    // writer 0 while they do.
    close(start[1]);
    UserDefaults defaults(groupSuite, dir.path());
    for (int k = 0; k < keys; ++k)
        ASSERT_TRUE(defaults.setInteger(keyName(0, k), k));
    for (const auto child : children)
        EXPECT_EQ(exitStatus(child), 0);

    // Opened after all writers have ended, so its values come from the file; the older object must
    // show the same ones.
    const UserDefaults fresh(groupSuite, dir.path());
    for (const UserDefaults* reader : {static_cast<const UserDefaults*>(&defaults), &fresh})
        for (int w = 0; w <= writers; ++w)
            for (int k = 0; k < keys; ++k)
                EXPECT_EQ(reader->integerForKey(keyName(w, k)), k) << keyName(w, k);
    // Five writers with 40 keys each make 200 entries, so no extra key may appear either.
    EXPECT_EQ(fresh.dictionaryRepresentation().size(), static_cast<std::size_t>((writers + 1) * keys));
}

TEST(UserDefaultsConcurrency, ThreadsSharingASuiteLoseNoWrite) {
    TempDir dir;
    constexpr int threads = 6, keys = 30;
    auto shared = std::make_shared<UserDefaults>(groupSuite, dir.path());
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            // Half the threads share one object, the others each open their own.
            auto own = t % 2 ? std::make_shared<UserDefaults>(groupSuite, dir.path()) : shared;
            for (int k = 0; k < keys; ++k) {
                EXPECT_TRUE(own->setString(keyName(t, k), "v"));
                // No other thread writes this key, so the value just set must be there whatever
                // the others do meanwhile.
                EXPECT_EQ(own->stringForKey(keyName(t, k)), "v");
                (void)shared->dictionaryRepresentation();
            }
        });
    for (auto& worker : workers)
        worker.join();
    // The shared object must also show what threads 1, 3 and 5 wrote through objects of their own.
    for (int t = 0; t < threads; ++t)
        for (int k = 0; k < keys; ++k)
            EXPECT_EQ(shared->stringForKey(keyName(t, k)), "v") << keyName(t, k);
}
