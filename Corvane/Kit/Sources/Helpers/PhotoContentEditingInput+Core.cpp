/*
 * Chooses the file of an editing input, the video's before the image's.
 */
#include "Corvane/Kit/Sources/Helpers/PhotoContentEditingInput+Core.hpp"

std::optional<std::filesystem::path> sourceFileURL(const platform::PhotoContentEditingInput& input) {
    if (input.audiovisualAssetURL)
        return input.audiovisualAssetURL;
    return input.fullSizeImageURL;
}
