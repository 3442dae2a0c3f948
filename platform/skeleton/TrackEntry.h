#pragma once
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"

namespace eng {

class AnimationClip;

// One animation played (or waiting to play) on a track of an AnimationState. The state owns its
// entries: a pointer it hands out stays valid while the entry is current or queued (retain it to
// keep it longer). Times are seconds. Game thread only.
class TrackEntry : public Ref {
public:
    // An entry at the start of `animation` (not null; owned by its skeleton data).
    TrackEntry(int trackIndex, const AnimationClip* animation, bool loop);

    // What plays, on which track, looped or not.
    const AnimationClip* getAnimation() const { return animation_; }
    int getTrackIndex() const { return trackIndex_; }
    bool getLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Track time still to wait before this entry plays (an empty track's entry), or — for a queued
    // entry — the time of the entry before it at which this one takes over.
    float getDelay() const { return float(delay_); }
    void setDelay(float delay) { delay_ = delay; }
    // Time since the entry became current (scaled); writing it seeks.
    float getTrackTime() const { return float(trackTime_); }
    void setTrackTime(float time) { trackTime_ = time; }
    // Track time at the last time the entry was applied; −1 before the first time.
    float getTrackLast() const { return float(trackLast_); }
    float getAnimationStart() const { return animationStart_; }
    void setAnimationStart(float time) { animationStart_ = time; }
    // The animation's duration unless changed.
    float getAnimationEnd() const { return animationEnd_; }
    void setAnimationEnd(float time) { animationEnd_ = time; }
    // Track time at which an entry with nothing queued after it leaves its track; never by default.
    float getTrackEnd() const { return float(trackEnd_); }
    void setTrackEnd(float time) { trackEnd_ = time; }
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    // The entry queued after this one, or nullptr.
    TrackEntry* getNext() const { return next_.get(); }

    // Time within the animation: looping wraps into [start, end); otherwise it stops at the end and
    // holds the last frame.
    float getAnimationTime() const;
    // True once the animation has played through at least once.
    bool isComplete() const;

private:
    friend class AnimationState;

    const AnimationClip* animation_;
    int trackIndex_;
    bool loop_;
    // Track times accumulate in double so that n frames of dt add up to n·dt without drift.
    double delay_ = 0;
    double trackTime_ = 0;
    double trackLast_ = -1;
    double trackEnd_;
    float animationStart_ = 0;
    float animationEnd_;
    float timeScale_ = 1;
    RefPtr<TrackEntry> next_;
};

} // namespace eng
