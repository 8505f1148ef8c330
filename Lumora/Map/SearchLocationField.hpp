#pragma once

#include "Lumora/Map/GeocodeRequest.hpp"
#include "Lumora/Map/GeocodeResult.hpp"
#include "Platform/Placemark.hpp"

#include <QLineEdit>

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// A search field that looks up the places its own text names (Return searches it) through the program's geocoder
/// and publishes the answer and its first place. A new search cancels the running one, whose answer is then never
/// delivered. Main thread only.
class SearchLocationField : public QLineEdit {
public:
    using Callback = std::function<void(SearchLocationField&)>;

    explicit SearchLocationField(QWidget* parent = nullptr);
    /// Cancels the running search.
    ~SearchLocationField() override;

    /// True while its search runs.
    bool isProcessing() const { return isProcessing_; }
    /// The running search, kept after it answered until the next one starts; none before the first.
    const std::shared_ptr<GeocodeRequest>& localSearch() const { return localSearch_; }
    /// The last answer; none after a failed search.
    const std::optional<GeocodeResult>& searchResponse() const { return searchResponse_; }
    /// The first place of the last answer; none without one.
    const std::optional<platform::Placemark>& selectedMapItem() const { return selectedMapItem_; }

    /// Called whenever `isProcessing` or `searchResponse` may have changed.
    Callback onStateChange;
    /// Called after `selectedMapItem` is set.
    Callback onSelectionChange;

    /// Cancels the running search, then searches the text unless it is blank.
    void startSearch(const std::string& text);
    /// The field's action: searches its current text.
    void searchLocation();

private:
    void stateChanged();

    bool isProcessing_ = false;
    std::shared_ptr<GeocodeRequest> localSearch_;
    std::optional<GeocodeResult> searchResponse_;
    std::optional<platform::Placemark> selectedMapItem_;
};
