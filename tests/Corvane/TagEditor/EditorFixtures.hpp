#pragma once

#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

/// The tag name written as "Stream:Key", which must be valid.
TagName tag(const std::string& raw);
/// The editor's current value of the tag named by its text form.
std::optional<std::string> current(const TagEditor& editor, const std::string& name);

/// A storage of the path holding the values as read from the source.
TagStorage storageWithValues(const std::filesystem::path& path,
                             const std::vector<std::pair<TagName, std::string>>& values);

using RawValues = std::vector<std::pair<std::string, std::string>>;
/// An editor of a file that need not exist, below a folder that does not, holding the values (by the text forms of
/// their names) as read.
std::shared_ptr<ETTagEditor> editorWithValues(const std::string& filename, const RawValues& values);

/// An editor of the file as the tool storage reader reads it for editing.
std::shared_ptr<ETTagEditor> readToolEditor(const std::filesystem::path& path);
/// Writes the editor's changes into its file with the tool storage writer.
void saveWithTool(TagEditor& editor);
/// The file's tags as the tool prints them with -n, by "Group:Tag".
nlohmann::json toolTags(const std::filesystem::path& path);

} // namespace testsupport
