#pragma once

#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskProcessError.hpp"

#include <filesystem>
#include <string>
#include <vector>

/// Adds files to the Photos library as new items, images as photos and movies as videos, all in one change of the
/// library; other files are passed over. Asks for the permission to add items when it was not decided yet.
class FileExportToPhotosTask : public AbstractTask {
public:
    struct Settings {
        explicit Settings(std::vector<std::filesystem::path> urls)
            : urls(std::move(urls)) {}

        std::vector<std::filesystem::path> urls;
    };

    class ProcessError : public TaskProcessError<ProcessError> {
    private:
        using TaskProcessError::TaskProcessError;
    };

    explicit FileExportToPhotosTask(Settings settings)
        : settings_(std::move(settings)) {}

    const Settings& settings() const { return settings_; }

    std::string title() const override;

protected:
    void internProcess() override;

private:
    const Settings settings_;
};
