/*
 * Records image requests in the order they come and completes them when the test says so, by their
 * position in that order. With an automatic colour set, a request is answered before requestImage
 * returns.
 */
#include "ScriptedImageSource.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace photostest {

void ScriptedImageSource::requestImage(const Request& request, std::shared_ptr<const std::atomic<bool>> cancelled,
                                       Completion completion) {
    // Recorded before any automatic answer, which finds the request as the last position.
    asked_.push_back({request, std::move(cancelled), std::move(completion)});
    if (automatic_)
        answer(asked_.size() - 1, automatic_);
}

void ScriptedImageSource::answer(std::size_t position, std::optional<QColor> colour, bool fromThread) {
    ASSERT_LT(position, asked_.size());
    Asked& asked = asked_[position];
    ASSERT_FALSE(asked.answered) << "request " << position << " is answered once";
    // Marked before the completion runs, so unanswered() called from there leaves it out.
    asked.answered = true;
    const QImage image = colour ? picture(asked.request.targetSize, *colour) : QImage();
    // Joined at once: the completion has run when answer() returns, just on another thread.
    if (fromThread)
        std::thread([completion = asked.completion, image] { completion(image); }).join();
    else
        asked.completion(image);
}

std::vector<std::size_t> ScriptedImageSource::unanswered() const {
    std::vector<std::size_t> positions;
    for (std::size_t position = 0; position < asked_.size(); ++position)
        if (!asked_[position].answered)
            positions.push_back(position);
    return positions;
}

QImage ScriptedImageSource::picture(QSize size, const QColor& colour) {
    // An empty size still gives one pixel, since a null image means no picture.
    QImage image(size.isEmpty() ? QSize(1, 1) : size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

} // namespace photostest
