#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"
#include "Tagwright/Kit/ExifTool/ETInput.hpp"

#include <cstddef>
#include <functional>
#include <vector>

/// The request of a one-shot tool job: one executed command per source (its path and password), each then changed
/// by `configure` (given the source's position), with the run description as the end handler.
ETInput makeSourceCommands(const std::vector<TagStorageSource>& sources,
                           const std::function<void(std::size_t, ETInput::ArgumentsMaker&)>& configure);
