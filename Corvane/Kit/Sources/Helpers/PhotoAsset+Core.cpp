/*
 * Looks up library items by identifier and finds the files behind them. The file lookup is
 * asynchronous in the library, so all requests go out first, each handler stores its result under
 * a mutex, and a semaphore counts the answers until the finished map can be returned.
 */
#include "Corvane/Kit/Sources/Helpers/PhotoAsset+Core.hpp"

#include "Corvane/Kit/Sources/Helpers/PhotoContentEditingInput+Core.hpp"

#include <mutex>
#include <semaphore>

std::map<std::string, std::shared_ptr<const platform::PhotoAsset>>
fetchAssets(const platform::PhotoLibrary& library, const std::vector<std::string>& localIdentifiers) {
    std::map<std::string, std::shared_ptr<const platform::PhotoAsset>> assets;
    for (auto& asset : library.fetchAssets(localIdentifiers, true))
        assets.insert_or_assign(asset->localIdentifier, asset);
    return assets;
}

std::map<std::string, std::filesystem::path>
urls(platform::PhotoLibrary& library, const std::vector<std::shared_ptr<const platform::PhotoAsset>>& assets) {
    struct Answers {
        std::mutex mutex;
        std::map<std::string, std::filesystem::path> urls;
        std::counting_semaphore<> answered{0};
    };
    // Shared with the handlers: an answer that comes late still has somewhere to go.
    const auto answers = std::make_shared<Answers>();
    for (const auto& asset : assets) {
        library.requestContentEditingInput(
            asset, true,
            [answers, identifier = asset->localIdentifier](std::optional<platform::PhotoContentEditingInput> input) {
                {
                    std::lock_guard lock(answers->mutex);
                    // An item without input or without a file loses any entry stored for its
                    // identifier, so the last answer decides.
                    const auto url = input ? sourceFileURL(*input) : std::nullopt;
                    if (url)
                        answers->urls.insert_or_assign(identifier, *url);
                    else
                        answers->urls.erase(identifier);
                }
                answers->answered.release();
            });
    }
    // Takes one permit per request, in whatever order the answers come; an empty list does not
    // wait. Each handler must therefore release once, file or not.
    for (std::size_t count = 0; count < assets.size(); ++count)
        answers->answered.acquire();
    std::lock_guard lock(answers->mutex);
    return answers->urls;
}
