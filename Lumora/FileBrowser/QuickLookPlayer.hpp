#pragma once

#include <filesystem>
#include <functional>
#include <memory>

class QuickLookVideoView;

/// The player of a sound or video in the Quick Look window: Qt Multimedia's, shown in the window's video view, or a
/// test's. Main thread only.
class QuickLookPlayer {
public:
    /// Makes the player of a file drawing into `view`; none when no player can play it (no multimedia backend).
    using Factory = std::function<std::shared_ptr<QuickLookPlayer>(const std::filesystem::path&, QuickLookVideoView*)>;

    virtual ~QuickLookPlayer() = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    /// Goes back to the start.
    virtual void rewind() = 0;
    virtual bool isPlaying() const = 0;
    /// Detaches the player from its view.
    virtual void removeFromView() = 0;

    /// Runs when the media has played to its end.
    std::function<void()> didPlayToEnd;

    /// A player over Qt Multimedia, unless a test installed another factory.
    static std::shared_ptr<QuickLookPlayer> make(const std::filesystem::path& media, QuickLookVideoView* view);
    /// Replaces the factory (none: Qt Multimedia's); gives back the previous one.
    static Factory setFactory(Factory factory);
};
