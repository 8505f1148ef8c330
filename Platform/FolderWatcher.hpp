#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace platform {

/// Watches a folder tree through inotify on a thread of its own: once something in the tree changes, it gathers
/// the events for a while and then calls the handler once. Folders beyond the depth bound, dot folders and links
/// are not watched.
class FolderWatcher {
public:
    /// Starts watching; throws std::system_error when inotify is not available.
    FolderWatcher(std::filesystem::path root, int maximumDepth, std::chrono::milliseconds gathering,
                  std::function<void()> handler);
    /// Stops the thread; no handler runs once this returns.
    ~FolderWatcher();
    FolderWatcher(const FolderWatcher&) = delete;
    FolderWatcher& operator=(const FolderWatcher&) = delete;

private:
    void run(std::stop_token stop);
    void watchTree();

    const std::filesystem::path root_;
    const int maximumDepth_;
    const std::chrono::milliseconds gathering_;
    const std::function<void()> handler_;
    int inotify_ = -1;
    int wakeup_ = -1;
    std::jthread thread_;
};

} // namespace platform
