#pragma once

#include "Platform/PhotoAdjustmentData.hpp"
#include "Platform/PhotoContentEditingInput.hpp"
#include "Platform/PhotoContentEditingOutput.hpp"

#include <QImage>

#include <functional>
#include <optional>

/// What a photo library asks of the controller of an editing program it opens on one item, all on the main thread:
/// start with the item's input and a placeholder picture, finish (handing back an output to save, or none), cancel,
/// and whether it can take up an earlier edit or wants cancelling confirmed.
class PhotoContentEditingController {
public:
    using EditingCompletion = std::function<void(std::optional<platform::PhotoContentEditingOutput>)>;

    virtual ~PhotoContentEditingController() = default;

    /// A null placeholder: the library has no picture to offer.
    virtual void startContentEditing(const platform::PhotoContentEditingInput& input,
                                     const QImage& placeholderImage) = 0;
    virtual void finishContentEditing(EditingCompletion completionHandler) = 0;
    virtual bool canHandle(const platform::PhotoAdjustmentData& adjustmentData) const = 0;
    virtual bool shouldShowCancelConfirmation() const = 0;
    virtual void cancelContentEditing() = 0;
};
