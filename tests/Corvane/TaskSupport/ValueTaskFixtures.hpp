#pragma once

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace valuetasktest {

/// An editor of a source that nothing was read from.
inline std::shared_ptr<TagEditor> emptyEditor(const std::filesystem::path& path) {
    return ETTagEditor::make(TagStorage(storagetest::source(path)));
}

using testtags::artist;
using testtags::keywords;
using testtags::xmpTitle;
inline const TagName modifyDate("File", "FileModifyDate");

/// Sets the kit's engines for one scope, such as the run of a task that reads them.
class ScopedEngines {
public:
    explicit ScopedEngines(EngineOption option)
        : previous_(KitSettings::shared().engineOption()) {
        KitSettings::shared().setEngineOption(option);
    }
    ~ScopedEngines() { KitSettings::shared().setEngineOption(previous_); }
    ScopedEngines(const ScopedEngines&) = delete;
    ScopedEngines& operator=(const ScopedEngines&) = delete;

private:
    EngineOption previous_;
};

} // namespace valuetasktest
