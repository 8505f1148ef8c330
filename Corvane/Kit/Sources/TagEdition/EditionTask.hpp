#pragma once

#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TagEditor;

/// Applies one edit in the background, on the edition queue, inside one edition session: the interface receives
/// the whole edit as one flushed history.
class EditionTask : public AbstractTask {
public:
    EditionTask(std::optional<std::string> label, std::function<void()> edition);
    /// An untitled task that runs `edition` once per editor, concurrently, inside one more session; each editor's
    /// failure is collected as one error.
    EditionTask(std::vector<std::shared_ptr<TagEditor>> editors,
                std::function<void(const std::shared_ptr<TagEditor>&)> edition);

    /// Adds an untitled task running `edition` to the shared task manager.
    static void queue(std::function<void()> edition);

    const std::optional<std::string>& label() const { return label_; }
    const std::function<void()>& edition() const { return edition_; }

    Priority priority() const override { return Priority::edition; }
    /// The label, or the untitled text.
    std::string title() const override;

protected:
    void internProcess() override;

private:
    const std::optional<std::string> label_;
    const std::function<void()> edition_;
};
