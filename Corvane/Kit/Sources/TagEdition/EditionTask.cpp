/*
 * Wraps an edit in a session and hands it to the task machinery. The per-editor constructor builds
 * one closure over the list and delegates to the labelled constructor, so `internProcess` runs
 * both kinds alike.
 */
#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/TagEdition/EditionSession.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Platform/ConcurrentLoop.hpp"

#include <utility>

EditionTask::EditionTask(std::optional<std::string> label, std::function<void()> edition)
    : label_(std::move(label))
    , edition_(std::move(edition)) {}

// The closure captures `this` for `failable`, so a copy obtained through `edition()` must not be
// run after the task is gone.
EditionTask::EditionTask(std::vector<std::shared_ptr<TagEditor>> editors,
                         std::function<void(const std::shared_ptr<TagEditor>&)> edition)
    : EditionTask(std::nullopt, [this, editors = std::move(editors), edition = std::move(edition)] {
        // Nested in the session of `internProcess`: closing it takes the count from 2 to 1, which
        // flushes nothing.
        EditionSession session;
        // Each file's failure is its own error; the others are edited all the same.
        platform::parallelFor(editors.size(), 0,
                              [&](std::size_t index) { failable([&] { edition(editors[index]); }); });
    }) {}

void EditionTask::queue(std::function<void()> edition) {
    TaskManager::shared().addTask(std::make_shared<EditionTask>(std::nullopt, std::move(edition)));
}

std::string EditionTask::title() const {
    return label_ ? *label_ : TL("UntitledEditionTask");
}

void EditionTask::internProcess() {
    EditionSession session;
    edition_();
}
