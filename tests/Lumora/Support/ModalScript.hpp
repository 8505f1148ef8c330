#pragma once

#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Platform/NotificationCenter.hpp"

#include <deque>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

/// The answers a test gives, in order, to the sheets, alerts and panels its code shows. Each modal window is
/// answered on the turn after it is shown, as a user would; one that comes unexpected, or of another kind than the
/// next answer, fails the test and is cancelled. Answers left unused fail the test at its end.
class ModalScript {
public:
    /// The script of the running test (every test starts with an empty one).
    static ModalScript& current();

    /// A sheet: `before` may fill its controls, then it ends with `code`.
    ModalScript& sheet(int code, std::function<void(QWidget&)> before = {});
    /// An alert: the button answering `response` (1000 …) is pressed; with `message`, the alert must show it (in
    /// a text or its detail text). `before` sees the alert's window first.
    ModalScript& alert(int response, std::string message = {}, std::function<void(QWidget&)> before = {});
    /// An open panel choosing these files (or folders); `before` sees the panel first.
    ModalScript& openPanel(std::vector<std::filesystem::path> paths, std::function<void(QWidget&)> before = {});
    /// A save panel choosing this file; `before` sees the panel first.
    ModalScript& savePanel(std::filesystem::path path, std::function<void(QWidget&)> before = {});
    /// A panel of either kind, cancelled.
    ModalScript& cancelPanel();

    /// Modal windows answered so far.
    int answered() const { return answered_; }
    /// The answers not given yet, and the last ones given while their modal window has not ended (its completion,
    /// and the work it starts, not run) and no other modal window has been shown since: zero once every answer has
    /// had its effect.
    std::size_t remaining() const { return steps_.size() + ending_.size(); }
    /// The answers not given yet.
    std::size_t unused() const { return steps_.size(); }
    /// Forgets the answers left (the harness does so after each test, failing it when some were left).
    void reset();

    /// Answers one modal window just shown (the harness installs this as the modal observer).
    void handle(ModalKind kind, QWidget* window);

private:
    struct Step {
        ModalKind kind;
        std::string description;
        std::function<void(QWidget&)> answer;
    };
    ModalScript& add(ModalKind kind, std::string description, std::function<void(QWidget&)> answer);

    ModalScript();

    std::deque<Step> steps_;
    int answered_ = 0;
    /// The answered modal windows whose end has not been announced yet.
    std::set<const void*> ending_;
    platform::NotificationCenter::Subscription endings_;
};

} // namespace testsupport
