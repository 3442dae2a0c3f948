#pragma once
// The video widget: a node that plays one video file.
//
// There is no video decoding here. The widget "plays" for a playback length, advanced by its own per-frame
// update (so it moves only while its scene runs and the director is not paused), and then completes.
// The length comes from, in order: setPlaybackLengthForTesting on this widget; setPlaybackLengthForFile
// for the file's name; a "video-lengths.tsv" table (lines `name<TAB>seconds`) in the file's directory;
// the default length (5 s unless setDefaultPlaybackLength).
// Drawn, it shows a dark panel over its content box with the file's name and a progress bar.
//
// Events go to the one listener, synchronously, from the call or the frame that causes them:
//   PLAYING    play() started or resume() continued the video
//   PAUSED     pause() while playing
//   STOPPED    stop() while playing or paused
//   COMPLETED  the playback length was reached
//   ERROR      play() with no file name or a file that does not exist (also logged); nothing plays
// Like an action, playback started (or resumed) during a frame takes its first step in the next frame, so
// a 5 s video started in frame k completes in frame k + 300.
// Game thread only.
#include "platform/base/RefPtr.h"
#include "platform/engine/Node.h"

#include <functional>
#include <string>

namespace eng {

class Label;

class VideoPlayer : public Node {
public:
    enum class EventType { PLAYING, PAUSED, STOPPED, COMPLETED, ERROR };
    using EventCallback = std::function<void(Ref* sender, EventType event)>;

    // A new stopped widget without a file (autoreleased).
    ENG_CREATE_FUNC(VideoPlayer)
    bool init() override;
    VideoPlayer();
    ~VideoPlayer() override;

    // The file to play: a full path, or a name found through the asset search paths when played. A name
    // other than the current one stops playback without an event and rewinds to the start.
    void setFileName(const std::string& fileName);
    const std::string& getFileName() const { return fileName_; }

    // Starts the video from the start (from where it was paused, when paused); PLAYING. Already playing:
    // nothing. A missing file: ERROR and one log line naming it.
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
    // The playback length of the current file in seconds (see the file comment).
    double getPlaybackLength() const;

    // Kept for the familiar widget shape; they change no timing. Full screen draws the panel over the whole
    // design area instead of the content box.
    void setFullScreenEnabled(bool enabled) { fullScreen_ = enabled; }
    bool isFullScreenEnabled() const { return fullScreen_; }
    void setKeepAspectRatioEnabled(bool enabled) { keepAspectRatio_ = enabled; }
    bool isKeepAspectRatioEnabled() const { return keepAspectRatio_; }

    // Sets the one event listener (replacing the previous one; an empty function removes it).
    void addEventListener(const EventCallback& callback) { callback_ = callback; }

    // This widget plays for `seconds` whatever its file (≤ 0 removes the override).
    void setPlaybackLengthForTesting(double seconds) { lengthOverride_ = seconds; }
    // Every widget playing a file whose last path component is `name` plays for `seconds` (≤ 0 removes it).
    static void setPlaybackLengthForFile(const std::string& name, double seconds);
    // The length of files nothing else gives a length to (default 5 s; ≤ 0 restores 5 s).
    static void setDefaultPlaybackLength(double seconds);
    // Forgets every per-file length and table, and restores the 5 s default.
    static void resetPlaybackLengths();

    // Starts the per-frame update when the widget enters the running scene.
    void onEnter() override;
    void onExit() override;
    // Advances a playing video by `dt`; sends COMPLETED at the end.
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    enum class State { Stopped, Playing, Paused, Completed };

    void startPlaying();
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
    RefPtr<Label> label_;        // the file's name when drawn; made at the first draw
    std::string labelText_;
};

} // namespace eng
