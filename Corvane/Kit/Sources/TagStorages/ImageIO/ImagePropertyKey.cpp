/*
 * Presents the engine's property table as plain keys and answers, by a lookup in that same table,
 * whether one property can be read or written, so that the list and both answers agree.
 */
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImagePropertyKey.hpp"

#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivProperty.hpp"

const std::vector<ImagePropertyKey>& ImagePropertyKeys() {
    // Built once, on the first call; later calls return a reference to the same vector.
    static const std::vector<ImagePropertyKey> keys = [] {
        std::vector<ImagePropertyKey> result;
        for (const auto& property : ExivProperties())
            result.push_back({std::string(property.dictionary), std::string(property.key), true, property.isWritable});
        return result;
    }();
    return keys;
}

bool isReadableImageProperty(const std::string& dictionary, const std::string& key) {
    return exivProperty(dictionary, key) != nullptr;
}

bool isWritableImageProperty(const std::string& dictionary, const std::string& key) {
    const auto* property = exivProperty(dictionary, key);
    return property && property->isWritable;
}
