#include "Platform/Pasteboard.hpp"

#include <mutex>

namespace platform {

namespace {

struct GeneralPasteboard {
    std::mutex mutex;
    std::shared_ptr<Pasteboard> pasteboard = std::make_shared<MemoryPasteboard>();
};

GeneralPasteboard& generalPasteboard() {
    static auto* const general = new GeneralPasteboard();
    return *general;
}

} // namespace

std::shared_ptr<Pasteboard> Pasteboard::general() {
    auto& general = generalPasteboard();
    std::lock_guard lock(general.mutex);
    return general.pasteboard;
}

std::shared_ptr<Pasteboard> Pasteboard::installGeneral(std::shared_ptr<Pasteboard> pasteboard) {
    auto& general = generalPasteboard();
    std::lock_guard lock(general.mutex);
    std::swap(general.pasteboard, pasteboard);
    return pasteboard;
}

std::vector<std::string> MemoryPasteboard::readStrings() const {
    std::vector<std::string> strings;
    for (const auto& [type, data] : objects_)
        if (type == stringType)
            strings.push_back(data);
    return strings;
}

} // namespace platform
