#pragma once

#include "Lumora/Photos/PhotoImageSource.hpp"

#include <QColor>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace photostest {

/// An image source that keeps every request until the test answers it (or answers at once, when told to), so that
/// the order of answers is the test's.
class ScriptedImageSource : public PhotoImageSource {
public:
    struct Asked {
        Request request;
        std::shared_ptr<const std::atomic<bool>> cancelled;
        Completion completion;
        bool answered = false;

        std::string identifier() const { return request.asset ? request.asset->localIdentifier : std::string(); }
        bool isCancelled() const { return *cancelled; }
    };

    void requestImage(const Request& request, std::shared_ptr<const std::atomic<bool>> cancelled,
                      Completion completion) override;

    /// Answers the request at `position` (in the order asked) with a picture of its target size in `colour` (none:
    /// no picture), from another thread when `fromThread`.
    void answer(std::size_t position, std::optional<QColor> colour, bool fromThread = false);
    /// Answers every later request at once with a picture of its size in `colour` (none: ask the test again).
    void answerAutomatically(std::optional<QColor> colour) { automatic_ = colour; }

    const std::vector<Asked>& asked() const { return asked_; }
    /// The requests not answered yet.
    std::vector<std::size_t> unanswered() const;

    /// A picture of `size` in `colour`.
    static QImage picture(QSize size, const QColor& colour);

private:
    std::vector<Asked> asked_;
    std::optional<QColor> automatic_;
};

} // namespace photostest
