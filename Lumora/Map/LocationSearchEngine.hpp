#pragma once

#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"
#include "Corvane/Kit/Sources/ValueModels/Location.hpp"
#include "Platform/Placemark.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Turns a typed text into a place through the program's geocoder: a text that reads as a coordinate (ISO 6709,
/// decimal degrees, degrees and minutes, degrees minutes seconds) asks for the place there, or finds nothing when
/// it lies beyond the globe; a text of three letters or more that is not half a coordinate is searched by name, and
/// any other finds nothing without a search. It keeps the last text, whether a search runs and what
/// it found, and tells its owner through two callbacks: the state one, then the placemark one, when a result comes.
/// Only the newest search's result is delivered; an older one that answers later is dropped. Main thread only; the
/// searches start from a queue of the engine's own.
class LocationSearchEngine {
public:
    using Callback = std::function<void()>;

    LocationSearchEngine();
    ~LocationSearchEngine();
    LocationSearchEngine(const LocationSearchEngine&) = delete;
    LocationSearchEngine& operator=(const LocationSearchEngine&) = delete;

    /// The last text searched; none before the first, never cleared.
    const std::optional<std::string>& userInput() const;
    /// The place of the last result; none when it found nothing (or failed).
    const std::optional<platform::Placemark>& placemark() const;
    /// The coordinate the text of the last result reads as; none when that text was a name.
    const std::optional<Coordinate>& searchedCoordinate() const;
    /// True from the start of a search until its result is delivered.
    bool isSearching() const;
    /// True when the text of the last result reads as a coordinate beyond ±90° of latitude or ±180° of longitude.
    bool isOutOfRange() const;
    /// True when the text of the last result is neither a coordinate nor a name searched: one or two letters, or a
    /// latitude or longitude alone.
    bool isIncomplete() const;

    /// The places of the last name search that bear the found place's name, in the geocoder's order; fewer than two
    /// when there is nothing to choose among.
    const std::vector<platform::Placemark>& namesakes() const;
    /// The index in `namesakes()` of the place taken, the first until another is chosen.
    std::size_t chosenNamesake() const;
    /// Takes the namesake at the index as the place found, and tells the owner through the placemark callback;
    /// nothing for an index out of range.
    void chooseNamesake(std::size_t index);

    /// The location the last result stands for: the place found (its address; after a coordinate, at that
    /// coordinate), else the searched coordinate alone, else none.
    std::optional<Location> foundLocation() const;

    /// Each replaces the callback stored before.
    void registerOnStateChange(Callback callback);
    void registerOnPlacemarkChange(Callback callback);

    /// Searches the text, unless it is blank or equal to the last one searched (whatever that one found).
    void reloadPlacemark(const std::string& search);

private:
    struct State;
    std::shared_ptr<State> state_;
};
