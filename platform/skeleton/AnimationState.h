#pragma once
#include "platform/base/RefPtr.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"

#include <string_view>
#include <vector>

namespace eng {

class Skeleton;

// Plays animations on numbered tracks (higher tracks are applied over lower ones). Each track has a
// current entry and a queue. Switching is immediate (no cross-fade): what the previous animation keyed
// and the new one does not goes back to the set-up pose. A finished non-looping entry stays current and
// holds its last frame. Times within 1e-6 s of a switch point count as reached.
// Game thread only.
class AnimationState {
public:
    // Animations are looked up by name in `data` (retained; must not be null).
    explicit AnimationState(SkeletonData* data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // The data animations are looked up in.
    SkeletonData* getData() const { return data_.get(); }

    // Advances every track by `dt` seconds (× the time scales) and switches to queued entries whose
    // time has come.
    void update(float dt);
    // Poses `skeleton` with each track's current entry (entries still waiting out a delay are
    // skipped). Only keyed properties are written; on a track whose animation changed since the last
    // apply, those keyed only by the animation applied there before are first set back to the set-up
    // pose (before any track applies, so another track keying them still wins).
    void apply(Skeleton& skeleton);

    // Plays the animation now on `track`, dropping the current entry and everything queued. Returns
    // the new entry; an unknown name logs "Animation not found: NAME", changes nothing and returns
    // nullptr (a negative track or null animation also returns nullptr).
    TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    TrackEntry* setAnimation(int track, const AnimationClip* animation, bool loop);
    // Queues the animation after the last entry of `track` (constant time). On an empty track it plays
    // at once, after `delay` seconds if positive. Otherwise `delay` > 0 is the previous entry's track time at which
    // the new one starts; `delay` <= 0 starts it when the previous entry completes (for a looping one:
    // at the end of the loop it is in when queued), earlier by −delay. Unknown names as setAnimation.
    TrackEntry* addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    TrackEntry* addAnimation(int track, const AnimationClip* animation, bool loop, float delay = 0);
    // Empties `track` (its current and queued entries); the skeleton keeps its pose, also when the track
    // plays again.
    void clearTrack(int track);
    // Empties every track.
    void clearTracks();
    // The entry playing on `track`, or nullptr.
    TrackEntry* getCurrent(int track) const;
    // One slot per track used so far (empty tracks hold null).
    const std::vector<RefPtr<TrackEntry>>& getTracks() const { return tracks_; }

    // Multiplies every dt given to update; 1 by default.
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

private:
    const AnimationClip* findOrLog(std::string_view name) const;
    // Drops everything queued after `entry`, one at a time (queues can be long).
    static void discardQueue(TrackEntry& entry);

    // Grows the per-track lists to hold `track`.
    void ensureTrack(std::size_t track);
    // Empties a track: no entry, nothing queued, no animation to set back.
    void emptyTrack(std::size_t track);

    RefPtr<SkeletonData> data_;
    // Per track, all the same length: the current entry, the last entry of its queue (the current one
    // when nothing is queued), and the animation last applied there.
    std::vector<RefPtr<TrackEntry>> tracks_;
    std::vector<TrackEntry*> lastQueued_;
    std::vector<const AnimationClip*> applied_;
    float timeScale_ = 1;
};

} // namespace eng
