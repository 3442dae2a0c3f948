#pragma once
// The video widget: a node that plays one video file, pictures and sound.
//
// The file is decoded on a worker thread (VideoDecoder); each frame the widget shows the picture due at its
// playback clock in one texture, fitted into its content box with the picture's aspect kept over a dark
// panel. The clock is the sound the device has played when the mixer's device is open and the file has
// sound; otherwise (headless, or a silent file) it moves by each frame's step, and the widget waits for the
// decoder, so the picture at time t is always the last whose time is ≤ t and screenshots repeat exactly.
// The clock moves only in the widget's own per-frame update, so only while its scene runs and the director
// is not paused. The length is the file's (or setPlaybackLengthForTesting's).
//
// Events go to the one listener, synchronously, from the call or the frame that causes them:
//   PLAYING    play() started or resume() continued the video
//   PAUSED     pause() while playing
//   STOPPED    stop() while playing or paused
//   COMPLETED  the playback length was reached
//   ERROR      play() with no file name or a file that does not exist or cannot be opened as a video; or,
//              in a later frame, a file in which no picture can be decoded. One log line each; the widget
//              is stopped and shows no picture
// Like an action, playback started (or resumed) during a frame takes its first step in the next frame, so
// a 5 s video started in frame k completes in frame k + 300.
// The first video to play while no other is open (VideoModule::isReady is false) would load FFmpeg inside
// the frame of play(): instead the module loads on a worker (from play(), or when the widget enters the
// running scene if it is not in it yet) and the file opens in the widget's next update, which waits for the
// load, so no picture is later than it would be. A file that cannot be opened as a video then gives its
// ERROR in that update, not from play().
// Game thread only.
#include "platform/base/RefPtr.h"
#include "platform/engine/Node.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {

class Texture2D;
class VideoDecoder;

class VideoPlayer : public Node {
public:
    enum class EventType { PLAYING, PAUSED, STOPPED, COMPLETED, ERROR };
    using EventCallback = std::function<void(Ref* sender, EventType event)>;

    // A new stopped widget without a file (autoreleased).
    ENG_CREATE_FUNC(VideoPlayer)
    bool init() override;
    VideoPlayer();
    ~VideoPlayer() override;

    // The file to play: a full path, a name found through the asset search paths when played, or else a path
    // from the working directory. A name other than the current one stops playback without an event and
    // rewinds to the start.
    void setFileName(const std::string& fileName);
    const std::string& getFileName() const { return fileName_; }

    // Starts the video from the start (from where it was paused, when paused); PLAYING. Already playing:
    // nothing. A missing or unopenable file: ERROR and one log line naming it.
    void play();
    // Holds the video where it is; PAUSED. Not playing: nothing. (Also the node's own pause when its scene
    // exits, which only holds the update and sends no event.)
    void pause() override;
    // Continues a paused video; PLAYING. Not paused: nothing.
    void resume() override;
    // Stops and rewinds; STOPPED. Neither playing nor paused: nothing.
    void stop();
    // Moves to `seconds` (clamped to 0..length) without changing the state; reaching the end while playing
    // completes at the next frame.
    void seekTo(float seconds);

    // True while playing (not paused, stopped or completed).
    bool isPlaying() const { return state_ == State::Playing; }
    // True while paused.
    bool isPaused() const { return state_ == State::Paused; }
    // True after COMPLETED until the next play or stop.
    bool isCompleted() const { return state_ == State::Completed; }
    // Seconds played of the current file.
    double getCurrentTime() const { return position_; }
    // The playback length of the current file in seconds: the file's own, 0 when it cannot be opened.
    double getPlaybackLength() const;
    // The texture showing the current picture; nullptr before the first picture and after stop.
    Texture2D* getFrameTexture() const { return texture_.get(); }
    // The loudest sample (0..1) of the sound that played during the last frame; 0 for a silent file.
    float getAudioLevel() const { return audioLevel_; }

    // Full screen draws over the whole design area instead of the content box. The picture always keeps
    // its aspect; the aspect flag is kept for the familiar widget shape.
    void setFullScreenEnabled(bool enabled) { fullScreen_ = enabled; }
    bool isFullScreenEnabled() const { return fullScreen_; }
    void setKeepAspectRatioEnabled(bool enabled) { keepAspectRatio_ = enabled; }
    bool isKeepAspectRatioEnabled() const { return keepAspectRatio_; }

    // Sets the one event listener (replacing the previous one; an empty function removes it).
    void addEventListener(const EventCallback& callback) { callback_ = callback; }

    // This widget plays for `seconds` whatever its file's length (≤ 0 removes the override); past the end of
    // the file it holds the last picture.
    void setPlaybackLengthForTesting(double seconds) { lengthOverride_ = seconds; }

    // Starts the per-frame update when the widget enters the running scene.
    void onEnter() override;
    void onExit() override;
    // Also closes the file: the widget is stopped, without an event (its scene has gone, or it was removed
    // with cleanup), and FFmpeg is unloaded at once when no other video is open.
    void cleanup() override;
    // Advances a playing video by `dt` and shows the picture due; sends COMPLETED at the end.
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    enum class State { Stopped, Playing, Paused, Completed };

    void startPlaying();
    bool openDecoder();
    void closeDecoder();
    // Closes the file (and drops an open waiting for the module): stopped at the start, no picture.
    void stopAndRewind();
    void holdModule();
    void dropPendingOpen();
    bool openPendingFile();
    void fail(const std::string& why);
    void advanceClock(float dt);
    void showDuePicture();
    void send(EventType event);

    std::string fileName_;
    State state_ = State::Stopped;
    double position_ = 0;
    uint64_t startedFrame_ = 0;  // the frame playback (re)started in: no time passes in it
    double lengthOverride_ = 0;
    bool fullScreen_ = false;
    bool keepAspectRatio_ = false;
    bool treeChange_ = false;    // inside onEnter/onExit: pause()/resume() are the node's own
    EventCallback callback_;
    std::unique_ptr<VideoDecoder> decoder_;  // while playing or paused
    bool openPending_ = false;   // played before the module was ready: the file opens in the next update
    bool moduleHeld_ = false;    // a load ahead of the module is held for the pending open
    bool deviceClock_ = false;   // the device's sound is the clock
    double clockBase_ = 0;       // position_ when the device's count started
    uint64_t audioRead_ = 0;     // headless: audio frames taken, against the clock
    int audioRate_ = 44100;
    int audioChannels_ = 2;
    float audioLevel_ = 0;
    RefPtr<Texture2D> texture_;
    mutable std::string probedFile_;  // the file getPlaybackLength last opened, and its length
    mutable double probedLength_ = 0;
};

} // namespace eng
