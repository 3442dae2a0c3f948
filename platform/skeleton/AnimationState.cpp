/*
 * Runs a queue of animations on each track and poses a skeleton from the current entries. A frame
 * calls update, which moves the times on and switches entries, and then apply, which writes the
 * pose and records in trackLast_ the time it showed. The next update decides by that recorded
 * time, so the two calls work as a pair. Each entry owns the one queued after it, and the track
 * owns the first.
 */
#include "platform/skeleton/AnimationState.h"

#include "platform/base/Log.h"
#include "platform/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {
namespace {

// Frame times are sums of float dt: allow for their rounding when comparing with key times.
constexpr double kTimeEpsilon = 1e-6;

RefPtr<TrackEntry> makeEntry(int track, const AnimationClip* animation, bool loop)
{
    RefPtr<TrackEntry> entry(new TrackEntry(track, animation, loop));
    entry->release(); // the handle holds the only reference
    return entry;
}

} // namespace

AnimationState::AnimationState(SkeletonData* data) : data_(data)
{
}

const AnimationClip* AnimationState::findOrLog(std::string_view name) const
{
    const AnimationClip* animation = data_->findAnimation(name);
    if (!animation)
        logTagged(LogPriority::Warn, "skeleton", "Animation not found: %s", std::string(name).c_str());
    return animation;
}

void AnimationState::discardQueue(TrackEntry& entry)
{
    // Each entry owns its successor, so freeing the chain in one go would nest one destructor call
    // per queued entry.
    RefPtr<TrackEntry> next = std::move(entry.next_);
    while (next) {
        // Detach the rest first: dropping `next` frees the entry that holds it.
        RefPtr<TrackEntry> rest = std::move(next->next_);
        next = std::move(rest);
    }
}

void AnimationState::ensureTrack(std::size_t track)
{
    if (track < tracks_.size())
        return;
    tracks_.resize(track + 1);
    lastQueued_.resize(track + 1, nullptr);
    applied_.resize(track + 1, nullptr);
}

void AnimationState::emptyTrack(std::size_t track)
{
    if (tracks_[track])
        discardQueue(*tracks_[track]);
    tracks_[track].reset();
    lastQueued_[track] = nullptr;
    // With no animation remembered, the next one on this track sets nothing back.
    applied_[track] = nullptr;
}

void AnimationState::update(float dt)
{
    const double scaled = double(dt) * timeScale_;
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry* current = tracks_[i].get();
        if (!current)
            continue;
        double delta = scaled * current->timeScale_;
        // On a current entry delay_ is a wait that counts down. With 0.1 left and a step of 0.25,
        // the entry starts and advances by the remaining 0.15.
        if (current->delay_ > 0) {
            current->delay_ -= delta;
            if (current->delay_ > kTimeEpsilon)
                continue;
            delta = std::max(0.0, -current->delay_);
            current->delay_ = 0;
        }
        if (TrackEntry* next = current->next_.get()) {
            // On a queued entry delay_ is a point in the previous entry's track time. It is
            // compared with the time last applied, so the old entry has been posed up to the
            // switch point before it is replaced.
            const double nextTime = current->trackLast_ - next->delay_;
            if (nextTime >= -kTimeEpsilon) {
                // The time the previous entry ran past the switch point carries over.
                const double leftover = current->timeScale_ != 0 ? std::max(0.0, nextTime) / current->timeScale_ : 0;
                next->delay_ = 0;
                // With a switch point of 1.0, a last applied time of 1.05, a dt of 0.1 and all
                // scales 1, the new entry starts at 0.15.
                next->trackTime_ = (leftover + scaled) * next->timeScale_;
                // Taken out first, because assigning to the track can free the old entry, which
                // owned this one. lastQueued_ stays right: it points to this entry or a later one.
                RefPtr<TrackEntry> keep = std::move(current->next_);
                tracks_[i] = keep;
                continue;
            }
        } else if (current->trackLast_ >= current->trackEnd_) {
            // The end is also tested against the applied time, and only when nothing is queued.
            emptyTrack(i);
            continue;
        }
        current->trackTime_ += delta;
    }
}

void AnimationState::apply(Skeleton& skeleton)
{
    // Switching without a cross-fade: what only the previous animation of a track keyed goes back to the
    // set-up pose (a mouth keyed open must not stay open), before any track keys this frame's values.
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const TrackEntry* entry = tracks_[i].get();
        if (!entry || entry->delay_ > 0 || entry->animation_ == applied_[i])
            continue;
        // If the old clip keys properties 3 and 7 and the new one keys 7, only 3 is reset.
        if (applied_[i])
            applied_[i]->setToSetupPoseExcept(skeleton, entry->animation_);
        applied_[i] = entry->animation_;
    }
    for (const auto& entry : tracks_) {
        if (!entry || entry->delay_ > 0)
            continue;
        entry->animation_->apply(skeleton, entry->getAnimationTime(), false);
        // update reads this to decide on switching and ending.
        entry->trackLast_ = entry->trackTime_;
    }
}

TrackEntry* AnimationState::setAnimation(int track, std::string_view name, bool loop)
{
    const AnimationClip* animation = findOrLog(name);
    return animation ? setAnimation(track, animation, loop) : nullptr;
}

TrackEntry* AnimationState::setAnimation(int track, const AnimationClip* animation, bool loop)
{
    if (track < 0 || !animation)
        return nullptr;
    const std::size_t i = std::size_t(track);
    ensureTrack(i);
    if (tracks_[i])
        discardQueue(*tracks_[i]);
    // applied_ keeps the old animation, so the next apply can still set back what only that one
    // keyed.
    tracks_[i] = makeEntry(track, animation, loop);
    lastQueued_[i] = tracks_[i].get();
    return tracks_[i].get();
}

TrackEntry* AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay)
{
    const AnimationClip* animation = findOrLog(name);
    return animation ? addAnimation(track, animation, loop, delay) : nullptr;
}

TrackEntry* AnimationState::addAnimation(int track, const AnimationClip* animation, bool loop, float delay)
{
    if (track < 0 || !animation)
        return nullptr;
    if (!getCurrent(track)) {
        TrackEntry* entry = setAnimation(track, animation, loop);
        // The entry cannot be null here: the track and the animation were checked above.
        entry->delay_ = std::max(0.f, delay);
        return entry;
    }
    // Kept per track: the title queues thousands of entries at once.
    TrackEntry* last = lastQueued_[std::size_t(track)];
    double start = delay;
    if (start <= 0) {
        // Measured in the previous entry's track time, read now (0 while it is itself queued).
        const double duration = double(last->animationEnd_) - last->animationStart_;
        // For a 2 second loop at track time 5, start is 2 × (1 + 2) = 6, the end of the third
        // pass; a delay of -0.5 makes it 5.5. A non-looping entry of 2 seconds that has been held
        // until 3 gives 3, so the switch is due at once.
        if (duration != 0) {
            if (last->loop_)
                start += duration * (1 + std::floor((last->trackTime_ + kTimeEpsilon) / duration));
            else
                start += std::max(duration, last->trackTime_);
        } else {
            // An entry without length has no end to count back from, so a negative delay is
            // dropped.
            start = last->trackTime_;
        }
    }
    last->next_ = makeEntry(track, animation, loop);
    last->next_->delay_ = start;
    lastQueued_[std::size_t(track)] = last->next_.get();
    return last->next_.get();
}

void AnimationState::clearTrack(int track)
{
    if (track < 0 || std::size_t(track) >= tracks_.size())
        return;
    emptyTrack(std::size_t(track));
}

void AnimationState::clearTracks()
{
    // Emptied one by one first, so that long queues are taken apart by discardQueue and not by
    // nested destructors.
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        emptyTrack(i);
    tracks_.clear();
    lastQueued_.clear();
    applied_.clear();
}

TrackEntry* AnimationState::getCurrent(int track) const
{
    if (track < 0 || std::size_t(track) >= tracks_.size())
        return nullptr;
    return tracks_[std::size_t(track)].get();
}

} // namespace eng
