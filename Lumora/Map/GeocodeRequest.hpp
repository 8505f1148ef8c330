#pragma once

#include <atomic>

/// One question put to a geocoder; cancelling it (on the main thread) means its answer never comes.
class GeocodeRequest {
public:
    void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }

private:
    std::atomic<bool> cancelled_ = false;
};
