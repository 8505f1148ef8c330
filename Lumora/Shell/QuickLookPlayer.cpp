/*
 * Plays media through Qt Multimedia behind the QuickLookPlayer interface. make goes through a
 * replaceable factory, so callers do not depend on which player they get.
 */
#include "Lumora/Shell/QuickLookPlayer.hpp"

#include "Lumora/Kestrel/Core/ImageReading.hpp"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

namespace {

class MediaPlayer : public QuickLookPlayer {
public:
    MediaPlayer(const std::filesystem::path& media, QVideoWidget* view) {
        player_.setAudioOutput(&audio_);
        // Without a view no video output is set, and the audio still plays.
        if (view)
            player_.setVideoOutput(view);
        player_.setSource(QUrl::fromLocalFile(qtFileName(media)));
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
            // didPlayToEnd is looked up when the media ends, so it can be set or replaced after
            // construction.
            if (status == QMediaPlayer::EndOfMedia && didPlayToEnd)
                didPlayToEnd();
        });
    }

    bool isAvailable() const { return player_.isAvailable(); }

    void play() override { player_.play(); }
    void pause() override { player_.pause(); }
    void rewind() override { player_.setPosition(0); }
    bool isPlaying() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
    void removeFromView() override { player_.setVideoOutput(nullptr); }

private:
    QMediaPlayer player_;
    QAudioOutput audio_;
};

std::shared_ptr<QuickLookPlayer> mediaPlayer(const std::filesystem::path& media, QVideoWidget* view) {
    auto player = std::make_shared<MediaPlayer>(media, view);
    // Callers get null when Qt has no working media backend.
    return player->isAvailable() ? player : nullptr;
}

QuickLookPlayer::Factory& factory() {
    static QuickLookPlayer::Factory installed = mediaPlayer;
    return installed;
}

} // namespace

std::shared_ptr<QuickLookPlayer> QuickLookPlayer::make(const std::filesystem::path& media, QVideoWidget* view) {
    return factory()(media, view);
}

QuickLookPlayer::Factory QuickLookPlayer::setFactory(Factory replacement) {
    Factory previous = std::move(factory());
    // An empty replacement reinstalls the default, so make always has a factory to call. The
    // previous one is returned for the caller to put back later.
    factory() = replacement ? std::move(replacement) : Factory(mediaPlayer);
    return previous;
}
