#include "EditorFixtures.hpp"

namespace testsupport {

TagStorage storageWithValues(const std::filesystem::path& path,
                             const std::vector<std::pair<TagName, std::string>>& values) {
    TagStorage storage(TagStorageSource(path, nullptr, std::nullopt));
    for (const auto& [name, value] : values) {
        storage.addOriginalStream(name.stream);
        storage.fillOriginalValue(name, value);
    }
    return storage;
}

} // namespace testsupport
