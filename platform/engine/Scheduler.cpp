/*
 * Keeps per-frame callbacks and timers for opaque target pointers and runs them from update().
 * Owning vectors hold the call order, while maps keyed by target find the live ones; both kinds
 * share one Bucket per target for the pause state. Cancelling marks an object dead and takes it
 * out of the maps at once, but compact() destroys it only when no pass is running, so a callback
 * can cancel its own entry. Targets are not retained here, so they must be unscheduled before they
 * are destroyed.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>

namespace eng {

// Pause state shared by all timers and the update entry of one target. It outlives its entries while the
// target is paused, so a paused node's later timers start paused too.
struct Scheduler::Bucket {
    bool paused = false;
    // Live timers plus the update entry of this target.
    std::size_t entries = 0;
};

struct Scheduler::Timer {
    const void* target = nullptr;
    std::string key;
    // Set for selector timers, whose callback stays empty; fire() chooses between the two by this
    // field.
    SEL_SCHEDULE selector = nullptr;
    Ref* selectorTarget = nullptr;
    SchedulerFunc callback;
    Bucket* bucket = nullptr;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    unsigned repeat = 0;
    uint64_t executed = 0;
    // True while the initial delay is running; cleared just before the first call.
    bool useDelay = false;
    bool dead = false;

    void fire(float argument)
    {
        if (selector)
            (selectorTarget->*selector)(argument);
        else
            callback(argument);
    }
    // `repeat` counts the calls after the first: with repeat 2 the third call makes executed 3,
    // and 3 > 2 ends the timer.
    bool exhausted() const { return repeat != REPEAT_FOREVER && executed > repeat; }
};

struct Scheduler::UpdateEntry {
    const void* target = nullptr;
    int priority = 0;
    uint64_t sequence = 0;
    SchedulerFunc callback;
    Bucket* bucket = nullptr;
    bool dead = false;
};

Scheduler::Scheduler() = default;

// Defined here because destroying the owning containers needs the complete Bucket, Timer and
// UpdateEntry types.
Scheduler::~Scheduler() = default;

// Counts one more entry for the target; each call is balanced by a dropBucketRef(). `paused`
// matters only when the bucket is made here. The returned pointer survives rehashing, since the
// map owns buckets through unique_ptr.
Scheduler::Bucket* Scheduler::bucketFor(const void* target, bool paused)
{
    auto& slot = buckets_[target];
    if (!slot) {
        slot = std::make_unique<Bucket>();
        slot->paused = paused;
    }
    ++slot->entries;
    return slot.get();
}

void Scheduler::dropBucketRef(const void* target)
{
    auto it = buckets_.find(target);
    if (it == buckets_.end())
        return;
    Bucket& bucket = *it->second;
    if (bucket.entries > 0)
        --bucket.entries;
    // Dead entries never look at their bucket, so an unused, unpaused bucket can go at once.
    if (bucket.entries == 0 && !bucket.paused)
        buckets_.erase(it);
}

Scheduler::Timer* Scheduler::findTimer(const void* target, const std::string& key, SEL_SCHEDULE selector) const
{
    auto it = timersByTarget_.find(target);
    if (it == timersByTarget_.end())
        return nullptr;
    // Selector timers match on the member pointer alone. Lookups by key skip them, so an empty key
    // does not find a selector timer, whose own key is empty.
    for (Timer* timer : it->second) {
        if (selector ? timer->selector == selector : (!timer->selector && timer->key == key))
            return timer;
    }
    return nullptr;
}

// Enters the timer in both the ownership list and the per-target list; killTimer() undoes the
// second at once and leaves the first to compact().
void Scheduler::addTimer(std::unique_ptr<Timer> timer, bool paused)
{
    timer->bucket = bucketFor(timer->target, paused);
    timersByTarget_[timer->target].push_back(timer.get());
    timers_.push_back(std::move(timer));
}

// Only live timers get here, because findTimer() does not see dead ones. A one-shot that is making
// its call is therefore not found and can be armed again.
bool Scheduler::keepsPending(Timer* existing)
{
    if (!existing)
        return false;
    // A pending one-shot asked for again stays as it is; any other timer is replaced from scratch.
    if (existing->repeat == 0)
        return true;
    killTimer(existing);
    return false;
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key)
{
    if (!target || !callback)
        return;
    if (keepsPending(findTimer(target, key, nullptr)))
        return;
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = callback;
    timer->interval = interval;
    timer->delay = delay;
    // With no delay the first call waits for a full interval instead.
    timer->useDelay = delay > 0;
    timer->repeat = repeat;
    addTimer(std::move(timer), paused);
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, bool paused, const std::string& key)
{
    schedule(callback, target, interval, REPEAT_FOREVER, 0, paused, key);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay, bool paused)
{
    if (!target || !selector)
        return;
    if (keepsPending(findTimer(target, {}, selector)))
        return;
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->selector = selector;
    timer->selectorTarget = target;
    timer->interval = interval;
    timer->delay = delay;
    timer->useDelay = delay > 0;
    timer->repeat = repeat;
    addTimer(std::move(timer), paused);
}

// Outside a pass the timer is destroyed before this returns, so callers must not touch it
// afterwards.
void Scheduler::killTimer(Timer* timer)
{
    if (timer->dead)
        return;
    timer->dead = true;
    auto it = timersByTarget_.find(timer->target);
    if (it != timersByTarget_.end()) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), timer), list.end());
        if (list.empty())
            timersByTarget_.erase(it);
    }
    // The timer object (and its callback, which may be running) lives until compaction.
    needsCompaction_ = true;
    // Must come after the timer is marked dead, since this may free the bucket its pointer refers
    // to.
    dropBucketRef(timer->target);
    if (!inPass_)
        compact();
}

void Scheduler::unschedule(const std::string& key, const void* target)
{
    if (Timer* timer = findTimer(target, key, nullptr))
        killTimer(timer);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, const Ref* target)
{
    if (!selector)
        return;
    if (Timer* timer = findTimer(target, {}, selector))
        killTimer(timer);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    return findTimer(target, key, nullptr) != nullptr;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const
{
    return selector && findTimer(target, {}, selector) != nullptr;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, const SchedulerFunc& callback)
{
    if (!target || !callback)
        return;
    if (auto it = updateByTarget_.find(target); it != updateByTarget_.end()) {
        if (it->second->priority == priority)
            return;
        // Keep the pause state across the move, whatever `paused` says.
        paused = it->second->bucket->paused;
        // The old bucket may be freed here, which is why its pause state is read first.
        killUpdate(it->second);
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->sequence = nextSequence_++;
    entry->callback = callback;
    entry->bucket = bucketFor(target, paused);
    updateByTarget_[target] = entry.get();
    // Sorted by (priority, sequence); a new entry goes after every entry of its priority. During a pass the
    // pass walks a snapshot, so inserting here is safe.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    updates_.insert(pos, std::move(entry));
}

void Scheduler::killUpdate(UpdateEntry* entry)
{
    if (entry->dead)
        return;
    entry->dead = true;
    updateByTarget_.erase(entry->target);
    needsCompaction_ = true;
    dropBucketRef(entry->target);
    if (!inPass_)
        compact();
}

void Scheduler::unscheduleUpdate(const void* target)
{
    if (auto it = updateByTarget_.find(target); it != updateByTarget_.end())
        killUpdate(it->second);
}

bool Scheduler::hasUpdate(const void* target) const
{
    return updateByTarget_.count(target) != 0;
}

void Scheduler::unscheduleAllForTarget(const void* target)
{
    if (!target)
        return;
    unscheduleUpdate(target);
    auto it = timersByTarget_.find(target);
    if (it == timersByTarget_.end())
        return;
    // A copy, because killTimer() edits the list in the map and erases it when it becomes empty.
    const std::vector<Timer*> list = it->second;
    for (Timer* timer : list)
        killTimer(timer);
}

void Scheduler::unscheduleAll()
{
    // Collected first, because outside a pass each kill compacts updates_ and would invalidate the
    // iteration.
    std::vector<UpdateEntry*> updates;
    for (auto& entry : updates_)
        if (!entry->dead && entry->priority != PRIORITY_SYSTEM)
            updates.push_back(entry.get());
    for (UpdateEntry* entry : updates)
        killUpdate(entry);
    std::vector<Timer*> timers;
    for (auto& timer : timers_)
        if (!timer->dead)
            timers.push_back(timer.get());
    for (Timer* timer : timers)
        killTimer(timer);
    // This also resumes the targets of the system entries that stay.
    for (auto& [target, bucket] : buckets_)
        bucket->paused = false;
    if (!inPass_)
        compact();
}

void Scheduler::pauseTarget(const void* target)
{
    if (!target)
        return;
    // Pausing a target that has nothing scheduled still makes a bucket. bucketFor() later finds it
    // and ignores its own `paused` argument.
    auto& slot = buckets_[target];
    if (!slot)
        slot = std::make_unique<Bucket>();
    slot->paused = true;
}

void Scheduler::resumeTarget(const void* target)
{
    auto it = buckets_.find(target);
    if (it == buckets_.end())
        return;
    it->second->paused = false;
    // With no entries left, the bucket existed only to remember the pause.
    if (it->second->entries == 0)
        buckets_.erase(it);
}

bool Scheduler::isTargetPaused(const void* target) const
{
    auto it = buckets_.find(target);
    return it != buckets_.end() && it->second->paused;
}

// Must run inside a pass: the last call kills the timer before firing it, and only the pass keeps
// the object alive until the callback returns.
bool Scheduler::fireTimer(Timer& timer, float argument)
{
    ++timer.executed;
    // Its last call leaves the timer no longer pending, so the call-back may schedule the same key again.
    if (timer.exhausted())
        killTimer(&timer);
    timer.fire(argument);
    return !timer.dead;
}

void Scheduler::runTimer(Timer& timer, double dt)
{
    timer.elapsed += dt;
    if (timer.useDelay) {
        if (timer.elapsed + TIME_TOLERANCE < timer.delay)
            return;
        // The time beyond the delay counts towards the interval. With delay 0.5, interval 0.2 and
        // a pass of 1.0, the delayed call leaves 0.5, so two interval calls follow and about 0.1
        // is carried over.
        timer.elapsed -= timer.delay;
        timer.useDelay = false;
        if (!fireTimer(timer, float(timer.delay)))
            return;
        if (timer.interval <= 0) {
            // An every-pass timer starts its every-pass calls with the next pass, not twice in this one.
            timer.elapsed = 0;
            return;
        }
    }
    if (timer.interval <= 0) {
        // Elapsed time is reset on each call, so this is normally the pass's own scaled dt.
        const double argument = timer.elapsed;
        timer.elapsed = 0;
        fireTimer(timer, float(argument));
        return;
    }
    // Catch up: a long pass may fire an interval timer several times, each with the nominal interval.
    while (timer.elapsed + TIME_TOLERANCE >= timer.interval) {
        // The remainder is kept rather than zeroed, so calls do not drift. It can be slightly
        // negative when the tolerance let the timer fire early.
        timer.elapsed -= timer.interval;
        if (!fireTimer(timer, float(timer.interval)))
            return;
    }
}

void Scheduler::update(float dt)
{
    // At time scale 0 the pass still runs: update entries and every-pass timers are called with 0,
    // while interval timers gain no time.
    const double scaled = double(dt) * timeScale_;
    // A callback may call update() again; only the outermost pass clears the flag and compacts, so
    // the outer loops keep valid pointers.
    const bool outer = !inPass_;
    inPass_ = true;

    // Snapshot: what is added during this pass waits for the next one.
    std::vector<UpdateEntry*> updates;
    updates.reserve(updates_.size());
    for (auto& entry : updates_)
        updates.push_back(entry.get());
    const std::size_t timerCount = timers_.size();

    for (UpdateEntry* entry : updates) {
        // Checked just before each call, so an entry killed or paused by an earlier callback in
        // this pass is skipped.
        if (!entry->dead && !entry->bucket->paused)
            entry->callback(float(scaled));
    }
    for (std::size_t i = 0; i < timerCount && i < timers_.size(); ++i) {
        // Refers to the heap object, not the vector slot, so a callback that adds timers and makes
        // timers_ grow does not invalidate it.
        Timer& timer = *timers_[i];
        if (!timer.dead && !timer.bucket->paused)
            runTimer(timer, scaled);
    }

    if (outer) {
        inPass_ = false;
        compact();
    }
}

void Scheduler::compact()
{
    if (inPass_ || !needsCompaction_)
        return;
    // Cleared before anything is destroyed, so a cancellation made by a destructor below sets it
    // again and gets its own compaction.
    needsCompaction_ = false;
    // Moving the dead objects out first: destroying a callback may release objects whose destructors
    // unschedule again.
    std::vector<std::unique_ptr<Timer>> deadTimers;
    std::vector<std::unique_ptr<UpdateEntry>> deadUpdates;
    // Stable, because the order of both vectors is the order of the calls.
    auto keepTimers = std::stable_partition(timers_.begin(), timers_.end(), [](auto& t) { return !t->dead; });
    std::move(keepTimers, timers_.end(), std::back_inserter(deadTimers));
    timers_.erase(keepTimers, timers_.end());
    auto keepUpdates = std::stable_partition(updates_.begin(), updates_.end(), [](auto& u) { return !u->dead; });
    std::move(keepUpdates, updates_.end(), std::back_inserter(deadUpdates));
    updates_.erase(keepUpdates, updates_.end());
    // Catches buckets that lost their last entry while paused and were unpaused later by
    // unscheduleAll().
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        if (it->second->entries == 0 && !it->second->paused)
            it = buckets_.erase(it);
        else
            ++it;
    }
    // Destroyed last, when the vectors and maps are consistent again for any call that comes back
    // in.
    deadTimers.clear();
    deadUpdates.clear();
}

std::size_t Scheduler::getTimerCount() const
{
    // Counts from the live lists, so dead timers awaiting compaction are left out and paused ones
    // are included.
    std::size_t n = 0;
    for (auto& [target, list] : timersByTarget_)
        n += list.size();
    return n;
}

std::size_t Scheduler::getUpdateCount() const
{
    return updateByTarget_.size();
}

} // namespace eng
