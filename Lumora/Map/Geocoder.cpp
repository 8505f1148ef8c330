/*
 * Keeps the program's one geocoder behind a lock, decides which texts are worth searching and
 * carries answers to the main queue.
 */
#include "Lumora/Map/Geocoder.hpp"

#include "Corvane/Kit/Sources/Helpers/RegularExpression.hpp"
#include "Lumora/Map/GazetteerGeocoder.hpp"
#include "Platform/MainQueue.hpp"

#include <mutex>

namespace {

std::mutex& sharedLock() {
    static std::mutex lock;
    return lock;
}

std::shared_ptr<Geocoder>& sharedGeocoder() {
    static std::shared_ptr<Geocoder> geocoder;
    return geocoder;
}

} // namespace

// The letters need not be adjacent: "St 4 B" passes and "N 12" does not.
bool Geocoder::canName(const std::string& text) {
    static const auto& threeLetters = RegularExpression::constant(R"(\p{L}[\s\S]*\p{L}[\s\S]*\p{L})");
    return threeLetters.matches(text);
}

// The shared pointer is copied under the lock, so a geocoder in use survives setShared().
std::shared_ptr<Geocoder> Geocoder::shared() {
    std::lock_guard guard(sharedLock());
    auto& geocoder = sharedGeocoder();
    if (!geocoder)
        geocoder = std::make_shared<GazetteerGeocoder>();
    return geocoder;
}

void Geocoder::setShared(std::shared_ptr<Geocoder> geocoder) {
    std::lock_guard guard(sharedLock());
    sharedGeocoder() = std::move(geocoder);
}

void Geocoder::deliver(const std::shared_ptr<GeocodeRequest>& request, Completion completion, GeocodeResult result) {
    platform::MainQueue::async([request, completion = std::move(completion), result = std::move(result)] {
        // Tested here, on the main queue, where requests are also cancelled, so no cancellation
        // can slip in between the test and the call.
        if (!request->isCancelled() && completion)
            completion(result);
    });
}
