#pragma once

#include <functional>
#include <vector>

namespace platform {

/// A history of undoable changes: each change registers the action that takes it back; `undo` runs the latest one,
/// and what that action registers becomes the redo, which `redo` runs the same way. Used from one thread.
class UndoManager {
public:
    /// Records how to take back the change just made. A new change forgets the redo history; while undoing the
    /// action goes to the redo history, while redoing to the undo history.
    void registerUndo(std::function<void()> action);

    bool canUndo() const { return !undoActions_.empty(); }
    bool canRedo() const { return !redoActions_.empty(); }
    /// Runs the latest undo (redo) action; nothing when there is none.
    void undo();
    void redo();
    /// Forgets both histories.
    void removeAllActions();

private:
    enum class State { idle, undoing, redoing };
    static void runLatest(std::vector<std::function<void()>>& actions, State& state, State running);

    std::vector<std::function<void()>> undoActions_;
    std::vector<std::function<void()>> redoActions_;
    State state_ = State::idle;
};

} // namespace platform
