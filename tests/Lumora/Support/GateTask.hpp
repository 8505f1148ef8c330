/*
 * Gives tests a task that stays in progress for as long as they need. Its work reports the fixed
 * progress, if there is one, and then blocks at the gate. Once the test calls open(), it returns
 * or throws, as chosen when it was made. Open the gate before waiting for the tasks to become
 * idle.
 */
#pragma once

#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Support/Gate.hpp"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace testsupport {

/// A task that waits at a gate until the test opens it, with a known progress or none, failing when asked to.
class GateTask : public AbstractTask {
public:
    static std::shared_ptr<GateTask> make(std::string title, Priority priority = Priority::writing,
                                          std::optional<double> progress = {}, bool fails = false) {
        // The constructor is private, which std::make_shared can't reach, hence the plain new.
        return std::shared_ptr<GateTask>(new GateTask(std::move(title), priority, progress, fails));
    }
    std::string title() const override { return title_; }
    Priority priority() const override { return priority_; }
    // Presence counts, not the value: a progress of 0.0 is still a known one.
    bool isProgressIndeterminate() const override { return !progress_; }
    void open() { gate_.open(); }

protected:
    void internProcess() override {
        if (progress_)
            setProgress(*progress_);
        gate_.pass();
        if (fails_)
            throw std::runtime_error("The file is locked");
    }

private:
    GateTask(std::string title, Priority priority, std::optional<double> progress, bool fails)
        : title_(std::move(title))
        , priority_(priority)
        , progress_(progress)
        , fails_(fails) {}

    std::string title_;
    Priority priority_;
    std::optional<double> progress_;
    bool fails_;
    Gate gate_;
};

} // namespace testsupport
