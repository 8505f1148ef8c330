#pragma once

#include "Lumora/Map/Geocoder.hpp"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A geocoder for tests: it records each request and answers it (on the main queue, like any geocoder) with the
/// next scripted result, else with what the responder gives, else with no place. While held, answers wait until
/// the test releases them, in any order.
class FakeGeocoder : public Geocoder {
public:
    /// One request: a coordinate for a reverse lookup, a text for a search.
    struct Call {
        std::optional<platform::LocationCoordinate2D> coordinate;
        std::optional<std::string> text;
    };

    std::shared_ptr<GeocodeRequest> reverseGeocode(const platform::LocationCoordinate2D& coordinate,
                                                   Completion completion) override;
    std::shared_ptr<GeocodeRequest> search(const std::string& text, Completion completion) override;

    /// The answer of the next request not yet scripted.
    void script(GeocodeResult result);
    void setResponder(std::function<GeocodeResult(const Call&)> responder);

    void setHolding(bool holding);
    /// Answers waiting while held.
    std::size_t heldCount() const { return held_.size(); }
    /// Posts the held answer at `index` (0: the oldest waiting).
    void release(std::size_t index = 0);
    void releaseAll();

    const std::vector<Call>& calls() const { return calls_; }
    const std::vector<std::shared_ptr<GeocodeRequest>>& requests() const { return requests_; }

private:
    struct Held {
        std::shared_ptr<GeocodeRequest> request;
        Completion completion;
        GeocodeResult result;
    };

    std::shared_ptr<GeocodeRequest> answer(Call call, Completion completion);

    std::deque<GeocodeResult> scripted_;
    std::function<GeocodeResult(const Call&)> responder_;
    bool holding_ = false;
    std::deque<Held> held_;
    std::vector<Call> calls_;
    std::vector<std::shared_ptr<GeocodeRequest>> requests_;
};
