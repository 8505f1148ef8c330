/*
 * Keeps at most one geocoder request running for the field's text. Starting a search drops the old
 * request, and the answer then updates the response and its first place, each reported through its
 * own callback.
 */
#include "Lumora/Map/SearchLocationField.hpp"

#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Map/Geocoder.hpp"

SearchLocationField::SearchLocationField(QWidget* parent)
    : QLineEdit(parent) {
    setClearButtonEnabled(true);
    QObject::connect(this, &QLineEdit::returnPressed, this, &SearchLocationField::searchLocation);
}

SearchLocationField::~SearchLocationField() {
    if (localSearch_)
        localSearch_->cancel();
}

void SearchLocationField::searchLocation() {
    startSearch(text().toStdString());
}

void SearchLocationField::startSearch(const std::string& search) {
    if (localSearch_)
        localSearch_->cancel();
    // Dropped before the blank check, so a blank text leaves no request and no processing state,
    // while the former response and place stay.
    localSearch_.reset();
    isProcessing_ = false;
    stateChanged();
    if (!nonBlank(search))
        return;
    // A cancelled request never answers, so the completion only ever sees this field alive.
    localSearch_ = Geocoder::shared()->search(search, [this](const GeocodeResult& result) {
        isProcessing_ = false;
        searchResponse_ = result.error ? std::nullopt : std::optional(result);
        stateChanged();
        // Set after stateChanged(), so an onStateChange handler still reads the previous place
        // here.
        selectedMapItem_ = searchResponse_ && !searchResponse_->placemarks.empty()
                               ? std::optional(searchResponse_->placemarks.front())
                               : std::nullopt;
        if (onSelectionChange)
            onSelectionChange(*this);
    });
    isProcessing_ = true;
    stateChanged();
}

void SearchLocationField::stateChanged() {
    if (onStateChange)
        onStateChange(*this);
}
