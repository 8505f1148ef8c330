#pragma once

#include "ActionsWorld.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace locationtest {

/// The tag's values in the file as `exiftool -n` reads them, one per tag ("" for a tag the file lacks).
std::vector<std::string> storedValues(const std::filesystem::path& file, const std::vector<std::string>& tags);

/// Selects the file at the index, performs the action (which must be enabled), waits for the tasks and the table.
void performOn(actionstest::ActionsWorld& world, std::size_t index, const Selector& action);

/// Waits until the script's answers are used and their completions have run.
void waitUntilAnswered();

/// Performs the import action on the selected files, chooses the file in its panel and waits until what it read is
/// set.
void importFrom(actionstest::ActionsWorld& world, const std::filesystem::path& file, const Selector& action);

/// Saves every edited file and waits for the save.
void saveAll(actionstest::ActionsWorld& world);

/// The EXIF GPS position of the Eiffel tower's tests.
const std::vector<std::string>& eiffelTowerArguments();

} // namespace locationtest
