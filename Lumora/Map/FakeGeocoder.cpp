/*
 * Answers geocoding calls with prepared results and records each call and its request. Both kinds
 * of call go through answer, which delivers the result at once or, while holding, keeps it until
 * release.
 */
#include "Lumora/Map/FakeGeocoder.hpp"

std::shared_ptr<GeocodeRequest> FakeGeocoder::reverseGeocode(const platform::LocationCoordinate2D& coordinate,
                                                             Completion completion) {
    return answer({coordinate, std::nullopt}, std::move(completion));
}

std::shared_ptr<GeocodeRequest> FakeGeocoder::search(const std::string& text, Completion completion) {
    return answer({std::nullopt, text}, std::move(completion));
}

void FakeGeocoder::script(GeocodeResult result) {
    scripted_.push_back(std::move(result));
}

void FakeGeocoder::setResponder(std::function<GeocodeResult(const Call&)> responder) {
    responder_ = std::move(responder);
}

void FakeGeocoder::setHolding(bool holding) {
    holding_ = holding;
}

void FakeGeocoder::release(std::size_t index) {
    if (index >= held_.size())
        return;
    // Taken off the list before delivery, so the list is already consistent if the completion uses
    // this geocoder again.
    Held held = std::move(held_[index]);
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
    deliver(held.request, std::move(held.completion), std::move(held.result));
}

void FakeGeocoder::releaseAll() {
    while (!held_.empty())
        release(0);
}

std::shared_ptr<GeocodeRequest> FakeGeocoder::answer(Call call, Completion completion) {
    GeocodeResult result;
    // Scripted results are used up first, in order; then the responder is asked; with neither, a
    // default result is given.
    if (!scripted_.empty()) {
        result = std::move(scripted_.front());
        scripted_.pop_front();
    } else if (responder_) {
        result = responder_(call);
    }
    auto request = std::make_shared<GeocodeRequest>();
    // Moved only now, because the responder needed the call above.
    calls_.push_back(std::move(call));
    requests_.push_back(request);
    if (holding_)
        held_.push_back({request, std::move(completion), std::move(result)});
    else
        deliver(request, std::move(completion), std::move(result));
    return request;
}
