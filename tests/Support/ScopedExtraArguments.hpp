#pragma once

#include "Tagwright/Kit/ExifTool/ETSettings.hpp"

#include <string>
#include <vector>

namespace testsupport {

/// Sets the tool's shared extra arguments for one scope and puts the old ones back afterwards.
class ScopedExtraArguments {
public:
    explicit ScopedExtraArguments(std::vector<std::string> extra)
        : previous_(ETSettings::shared().extraArguments()) {
        ETSettings::shared().setExtraArguments(std::move(extra));
    }
    ~ScopedExtraArguments() { ETSettings::shared().setExtraArguments(previous_); }
    ScopedExtraArguments(const ScopedExtraArguments&) = delete;
    ScopedExtraArguments& operator=(const ScopedExtraArguments&) = delete;

private:
    std::vector<std::string> previous_;
};

} // namespace testsupport
