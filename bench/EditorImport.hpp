#pragma once

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Platform/ManualMainQueue.hpp"

#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

// Tasks of the benchmark run on its own thread, and the editors of its files.
namespace bench {

/// Runs the task on this thread with the engines given and delivers its announcements; reports its errors.
template <class Task> std::shared_ptr<Task> performed(typename Task::Settings settings, EngineOption engines) {
    platform::ManualMainQueue mainQueue;
    KitSettings::shared().setEngineOption(engines);
    auto task = std::make_shared<Task>(std::move(settings));
    task->perform();
    mainQueue.drain();
    const auto errors = task->errors();
    if (!errors.empty())
        std::cerr << "bench: " << task->title() << ": " << errors.size()
                  << " errors, the first: " << AbstractTask::localizedDescription(errors.front()) << "\n";
    return task;
}

/// The editors an import made, in the order of the files; throws std::runtime_error when one is missing.
TagEditorList importEditors(const std::vector<std::filesystem::path>& files, EngineOption engines);

} // namespace bench
