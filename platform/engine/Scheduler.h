#pragma once
// Per-frame updates and timers, ticked once per frame by the director.
//
// One pass (`update(dt)`): per-frame entries by ascending priority (the action manager sits at
// PRIORITY_SYSTEM, so actions step first; equal priorities in scheduling order), then timers in the order
// they were scheduled. Entries and timers added during a pass first run in the next pass and count that
// pass's whole dt; entries removed during a pass are not called again. Time accumulates in double
// precision and a timer is due when its accumulated time is within 1e-6 s of its target, so a 0.3 s
// timer fires on exactly the 18th pass at dt = 1/60. Game thread only.
#include "platform/base/Ref.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// A timer or update callback; receives the timer's interval (or the frame's dt for every-frame timers).
using SchedulerFunc = std::function<void(float)>;
// A member function `void T::f(float)` of a Ref subclass, for the selector forms of Node::schedule.
using SEL_SCHEDULE = void (Ref::*)(float);

} // namespace eng

// Turns `&MyNode::tick` into a SEL_SCHEDULE.
#define schedule_selector(_SELECTOR) static_cast<::eng::SEL_SCHEDULE>(&_SELECTOR)

namespace eng {

class Scheduler : public Ref {
public:
    // Repeat count meaning "forever".
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;
    // The priority reserved for the engine's own per-frame work (the action manager); runs first and
    // survives unscheduleAll().
    static constexpr int PRIORITY_SYSTEM = INT_MIN;
    // Slack allowed when deciding whether accumulated time has reached a timer's target.
    static constexpr double TIME_TOLERANCE = 1e-6;

    Scheduler();
    ~Scheduler() override;

    // --- timers ---

    // Schedules `callback` for (`target`, `key`): first call after `delay` (argument `delay`) or, with delay
    // 0, after `interval`; then every `interval` (0: every pass) for `repeat` more calls (REPEAT_FOREVER:
    // endless). Asking again for a (target, key) in use replaces that timer (call-back, interval, repeat,
    // delay, elapsed time), except a pending one-shot, which stays as it is; a timer is no longer pending
    // once its last call starts, so that call may arm it again. A new target's timers start paused when
    // `paused`; a known target keeps its current pause state. Ignores a null target or callback.
    void schedule(const SchedulerFunc& callback, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    // Every `interval`, forever, no delay.
    void schedule(const SchedulerFunc& callback, void* target, float interval, bool paused, const std::string& key);
    // Selector form: calls (target->*selector)(dt); the timer is keyed by (target, selector).
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay, bool paused);
    // Cancels the timer (target, key); safe from inside its own callback. Nothing when it does not exist.
    void unschedule(const std::string& key, const void* target);
    // Cancels the selector timer (target, selector).
    void unschedule(SEL_SCHEDULE selector, const Ref* target);
    // True while the timer (target, key) is pending.
    bool isScheduled(const std::string& key, const void* target) const;
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;

    // --- per-frame updates ---

    // Calls `callback(dt)` every pass for `target` at `priority`. Scheduling the same target again at the
    // same priority is ignored; at another priority the entry moves (and becomes the last of that priority).
    void scheduleUpdate(void* target, int priority, bool paused, const SchedulerFunc& callback);
    // Removes the per-frame entry of `target`.
    void unscheduleUpdate(const void* target);
    // True when `target` has a per-frame entry.
    bool hasUpdate(const void* target) const;

    // --- targets ---

    // Removes every timer and the per-frame entry of `target`.
    void unscheduleAllForTarget(const void* target);
    // Removes everything except PRIORITY_SYSTEM entries; pause states are forgotten.
    void unscheduleAll();
    // Pauses / resumes all of `target`'s timers and its per-frame entry, including ones scheduled later.
    // A paused timer keeps its accumulated time.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // --- the pass ---

    // Multiplies every pass's dt (default 1).
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }
    // Runs one pass with `dt` seconds (scaled by the time scale).
    void update(float dt);

    // Number of pending timers and per-frame entries (for tests and diagnostics).
    std::size_t getTimerCount() const;
    std::size_t getUpdateCount() const;

private:
    struct Bucket;
    struct Timer;
    struct UpdateEntry;

    Bucket* bucketFor(const void* target, bool paused);
    void dropBucketRef(const void* target);
    Timer* findTimer(const void* target, const std::string& key, SEL_SCHEDULE selector) const;
    void addTimer(std::unique_ptr<Timer> timer, bool paused);
    void killTimer(Timer* timer);
    void killUpdate(UpdateEntry* entry);
    // True when a timer asked for again must stay as it is; otherwise the old one is cancelled.
    bool keepsPending(Timer* existing);
    // Counts and makes one call; false when the timer is gone afterwards.
    bool fireTimer(Timer& timer, float argument);
    void runTimer(Timer& timer, double dt);
    void compact();

    std::unordered_map<const void*, std::unique_ptr<Bucket>> buckets_;
    std::vector<std::unique_ptr<Timer>> timers_;                       // in scheduling order
    std::unordered_map<const void*, std::vector<Timer*>> timersByTarget_; // live timers only
    std::vector<std::unique_ptr<UpdateEntry>> updates_;                 // by (priority, scheduling order)
    std::unordered_map<const void*, UpdateEntry*> updateByTarget_;       // live entries only
    float timeScale_ = 1;
    bool inPass_ = false;
    bool needsCompaction_ = false;
    uint64_t nextSequence_ = 0;
};

} // namespace eng
