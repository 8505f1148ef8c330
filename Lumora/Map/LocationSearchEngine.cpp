/*
 * Runs one place search at a time and keeps its result for the owner. reloadPlacemark() parses the
 * text on a serial queue, then hops to the main queue, where State::start() either ends the search
 * at once or asks the geocoder; both ways end in State::deliver(). Each search carries a
 * generation number that is checked after each hop, so a superseded search cannot touch the state.
 * The result accessors read fields that change only in start(), deliver() and chooseNamesake().
 */
#include "Lumora/Map/LocationSearchEngine.hpp"

#include "Corvane/Kit/Sources/ValueModels/CoordinateParser.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateRange.hpp"
#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Map/Geocoder.hpp"
#include "Lumora/Map/LookupLocation.hpp"
#include "Platform/MainQueue.hpp"
#include "Platform/OperationQueue.hpp"

namespace {

// Whether a text that is no coordinate is searched by name: one that can name a place and is not half a coordinate
// (a latitude or a longitude alone, "48°51′29.9″N").
bool isSearchedName(const std::string& text) {
    // Without the latitude and longitude tests, a half-typed coordinate would go to the geocoder
    // as if it were a place name.
    return Geocoder::canName(text) && !CoordinateParser::latitude(text) && !CoordinateParser::longitude(text);
}

} // namespace

// Shared ownership lets queued work and geocoder callbacks hold weak pointers: once the engine is
// gone their lock fails and they do nothing.
struct LocationSearchEngine::State : std::enable_shared_from_this<State> {
    using Placemarks = std::vector<platform::Placemark>;

    bool privateIsSearching = false;
    std::optional<std::string> privateUserInput;
    std::optional<platform::Placemark> privatePlacemark;
    std::optional<Coordinate> privateCoordinate;
    Callback privateOnStateChange;
    Callback privateOnPlacemarkChange;
    platform::OperationQueue privateQueue{1, "LocationSearchEngine"};
    /// Counts the searches; a result of any but the newest is dropped.
    std::uint64_t generation = 0;
    // Set while the geocoder is being asked, so that a newer search or the destructor can cancel
    // it; deliver() clears it.
    std::shared_ptr<GeocodeRequest> request;

    bool privateIsOutOfRange = false;
    bool privateIsIncomplete = false;
    Placemarks privateNamesakes;
    std::size_t privateChosenNamesake = 0;

    // The places bearing the first one's name, in their order.
    static Placemarks namesakesOf(const Placemarks& placemarks) {
        // For results with localities Springfield, Shelbyville, Springfield this keeps the first
        // and third. If the first has no locality the list is empty, because a present locality
        // never equals an absent one. With no placemarks the loop does not run, so front() is not
        // reached.
        Placemarks same;
        for (const auto& placemark : placemarks)
            if (placemark.locality && placemark.locality == placemarks.front().locality)
                same.push_back(placemark);
        return same;
    }

    void start(std::uint64_t search, const std::string& text, const std::optional<Coordinate>& coordinate,
               bool isName) {
        // Cancelling the queue does not recall a block already posted to the main queue, so a
        // stale search can still arrive here.
        if (search != generation)
            return;
        // At most one of the two flags is set: the first needs a coordinate, the second needs
        // none. Both are rewritten for each search, which clears what an earlier text left.
        privateIsOutOfRange = coordinate && !isOnTheGlobe(*coordinate);
        privateIsIncomplete = !coordinate && !isName;
        if (privateIsOutOfRange || privateIsIncomplete) {
            // Delivering nothing still ends the search: it clears the searching flag, drops the
            // previous place and runs both callbacks.
            deliver(std::nullopt, std::nullopt);
            return;
        }
        auto completion = [weak = weak_from_this(), search, coordinate](const GeocodeResult& result) {
            // The generation is compared again because another search may have started while the
            // geocoder worked. A coordinate search passes no namesakes, since its position is
            // already settled.
            if (const auto state = weak.lock(); state && search == state->generation)
                state->deliver(result.placemarks.empty() ? std::nullopt : std::optional(result.placemarks.front()),
                               coordinate, coordinate ? Placemarks() : namesakesOf(result.placemarks));
        };
        const auto geocoder = Geocoder::shared();
        request = coordinate ? geocoder->reverseGeocode(coordinate->locationCoordinate2D(), std::move(completion))
                             : geocoder->search(text, std::move(completion));
    }

    // The searching flag falls before the state callback, but the place, coordinate and namesakes
    // change only after it. An owner must therefore read the new result from the placemark
    // callback; in the state callback it still sees the previous one.
    void deliver(std::optional<platform::Placemark> placemark, std::optional<Coordinate> coordinate,
                 Placemarks namesakes = {}) {
        request.reset();
        privateIsSearching = false;
        if (privateOnStateChange)
            privateOnStateChange();
        privatePlacemark = std::move(placemark);
        privateCoordinate = std::move(coordinate);
        privateNamesakes = std::move(namesakes);
        privateChosenNamesake = 0;
        if (privateOnPlacemarkChange)
            privateOnPlacemarkChange();
    }
};

LocationSearchEngine::LocationSearchEngine()
    : state_(std::make_shared<State>()) {}

// Stops a geocoder request still under way; a completion that arrives anyway finds the state gone.
LocationSearchEngine::~LocationSearchEngine() {
    if (state_->request)
        state_->request->cancel();
}

const std::optional<std::string>& LocationSearchEngine::userInput() const {
    return state_->privateUserInput;
}

const std::optional<platform::Placemark>& LocationSearchEngine::placemark() const {
    return state_->privatePlacemark;
}

const std::optional<Coordinate>& LocationSearchEngine::searchedCoordinate() const {
    return state_->privateCoordinate;
}

bool LocationSearchEngine::isSearching() const {
    return state_->privateIsSearching;
}

bool LocationSearchEngine::isOutOfRange() const {
    return state_->privateIsOutOfRange;
}

bool LocationSearchEngine::isIncomplete() const {
    return state_->privateIsIncomplete;
}

const std::vector<platform::Placemark>& LocationSearchEngine::namesakes() const {
    return state_->privateNamesakes;
}

std::size_t LocationSearchEngine::chosenNamesake() const {
    return state_->privateChosenNamesake;
}

void LocationSearchEngine::chooseNamesake(std::size_t index) {
    auto& state = *state_;
    // This also covers the empty list, for which each index is out of range.
    if (index >= state.privateNamesakes.size())
        return;
    state.privateChosenNamesake = index;
    // The searched coordinate needs no change: namesakes come only from a name search, which
    // leaves it empty.
    state.privatePlacemark = state.privateNamesakes[index];
    if (state.privateOnPlacemarkChange)
        state.privateOnPlacemarkChange();
}

std::optional<Location> LocationSearchEngine::foundLocation() const {
    const auto& coordinate = state_->privateCoordinate;
    // A place without a position gives no location here, so control falls through to the searched
    // coordinate, if there is one.
    if (state_->privatePlacemark)
        if (auto found = lookupLocation(*state_->privatePlacemark,
                                        coordinate ? std::optional(coordinate->locationCoordinate2D()) : std::nullopt))
            return found;
    if (coordinate)
        return Location(*coordinate);
    return std::nullopt;
}

void LocationSearchEngine::registerOnStateChange(Callback callback) {
    state_->privateOnStateChange = std::move(callback);
}

void LocationSearchEngine::registerOnPlacemarkChange(Callback callback) {
    state_->privateOnPlacemarkChange = std::move(callback);
}

void LocationSearchEngine::reloadPlacemark(const std::string& search) {
    if (!nonBlank(search))
        return;
    auto& state = *state_;
    // Before the first search the stored text is absent and equals no string. Afterwards the same
    // text is ignored even if its search is still running or found nothing.
    if (state.privateUserInput == search)
        return;
    // Cancelling saves work, but the raised generation is what guarantees that late results are
    // dropped.
    state.privateQueue.cancelAllOperations();
    if (state.request)
        state.request->cancel();
    state.request.reset();
    const auto generation = ++state.generation;
    // The previous result stays readable while the new search runs; deliver() replaces it.
    state.privateUserInput = search;
    state.privateIsSearching = true;
    if (state.privateOnStateChange)
        state.privateOnStateChange();
    // The text is read on the queue; the geocoder is asked on the main thread, as it wants.
    state.privateQueue.addOperation([weak = std::weak_ptr(state_), generation, search] {
        auto coordinate = CoordinateParser::coordinate(search);
        const bool isName = !coordinate && isSearchedName(search);
        // Only values and a weak pointer cross the threads; the state itself is locked and changed
        // on the main queue.
        platform::MainQueue::async([weak, generation, search, coordinate = std::move(coordinate), isName] {
            if (const auto strong = weak.lock())
                strong->start(generation, search, coordinate, isName);
        });
    });
}
