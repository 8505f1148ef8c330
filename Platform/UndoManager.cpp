/*
 * Keeps two stacks of actions and uses the current state to decide which one a newly registered
 * action joins. Undo and redo share one routine that takes the latest action off its stack and
 * runs it, while whatever that action registers lands on the opposite stack.
 */
#include "Platform/UndoManager.hpp"

#include <utility>

namespace platform {

void UndoManager::registerUndo(std::function<void()> action) {
    switch (state_) {
    case State::undoing:
        redoActions_.push_back(std::move(action));
        break;
    case State::redoing:
        undoActions_.push_back(std::move(action));
        break;
    case State::idle:
        undoActions_.push_back(std::move(action));
        redoActions_.clear();
        break;
    }
}

// Calls made from inside a running action do nothing, because the state is not idle then.
void UndoManager::runLatest(std::vector<std::function<void()>>& actions, State& state, State running) {
    if (actions.empty() || state != State::idle)
        return;
    // Taken off the stack before it runs, so the action may change or clear the stacks; one that
    // throws is not put back.
    auto action = std::move(actions.back());
    actions.pop_back();
    state = running;
    try {
        action();
    } catch (...) {
        // Without this reset, every later undo and redo would be ignored.
        state = State::idle;
        throw;
    }
    state = State::idle;
}

void UndoManager::undo() {
    runLatest(undoActions_, state_, State::undoing);
}

void UndoManager::redo() {
    runLatest(redoActions_, state_, State::redoing);
}

void UndoManager::removeAllActions() {
    undoActions_.clear();
    redoActions_.clear();
}

} // namespace platform
