/*
 * Plays one media file through QMediaPlayer and passes its video frames from a QVideoSink to the
 * Quick Look view. Players are made by a replaceable factory, whose default returns null when
 * QMediaPlayer reports itself unavailable.
 */
#include "Lumora/FileBrowser/QuickLookPlayer.hpp"

#include "Lumora/FileBrowser/QuickLookVideoView.hpp"
#include "Lumora/Kestrel/Core/ImageReading.hpp"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <QVideoSink>

namespace {

class MediaPlayer : public QuickLookPlayer {
public:
    MediaPlayer(const std::filesystem::path& media, QuickLookVideoView* view)
        : view_(view) {
        player_.setAudioOutput(&audio_);
        if (view) {
            // The view is the connection's context object, so Qt ends the connection when the view
            // is destroyed and the captured pointer is not used after that.
            frames_ = QObject::connect(&sink_, &QVideoSink::videoFrameChanged, view,
                                       [view](const QVideoFrame& frame) { view->setFrame(frame); });
            player_.setVideoSink(&sink_);
        }
        player_.setSource(QUrl::fromLocalFile(qtFileName(media)));
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
            // The callback is looked up when the media ends, so it can be set or replaced after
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
    void removeFromView() override {
        // Frames are cut off before the view is cleared; a later frame would otherwise bring the
        // old picture back.
        QObject::disconnect(frames_);
        if (view_)
            view_->setFrame({});
    }

private:
    QPointer<QuickLookVideoView> view_;
    QMediaPlayer player_;
    QAudioOutput audio_;
    QVideoSink sink_;
    QMetaObject::Connection frames_;
};

std::shared_ptr<QuickLookPlayer> mediaPlayer(const std::filesystem::path& media, QuickLookVideoView* view) {
    auto player = std::make_shared<MediaPlayer>(media, view);
    return player->isAvailable() ? player : nullptr;
}

QuickLookPlayer::Factory& playerFactory() {
    static QuickLookPlayer::Factory installed = mediaPlayer;
    return installed;
}

} // namespace

std::shared_ptr<QuickLookPlayer> QuickLookPlayer::make(const std::filesystem::path& media, QuickLookVideoView* view) {
    return playerFactory()(media, view);
}

QuickLookPlayer::Factory QuickLookPlayer::setFactory(Factory replacement) {
    Factory previous = std::move(playerFactory());
    // An empty replacement becomes mediaPlayer, so make() can call the factory without checking
    // it.
    playerFactory() = replacement ? std::move(replacement) : Factory(mediaPlayer);
    return previous;
}
