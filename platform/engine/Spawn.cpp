/*
 * Runs several actions at once on one target, driving them from the spawn's normalized time. Setup
 * stores the children and takes the greatest duration; starting the spawn starts them all, and
 * update then treats each by its length. The longest children receive t as it is and keep running
 * until the spawn stops, while shorter ones get their own fraction and are finished early. A state
 * per child, shared by these steps, records who is still running. The spawn must be started before
 * it is updated, because a longest child that is not running is skipped.
 */
#include "platform/engine/Spawn.h"

#include "platform/base/Create.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace eng {

namespace {
constexpr double kEndTolerance = 1e-6; // as in Sequence: a child within this many seconds of its end is over
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto* spawn = createAutoreleased<Spawn>(actions);
    if (!spawn)
        log("Spawn::create: needs at least one action and no nullptr");
    return spawn;
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create(std::vector<FiniteTimeAction*>{first, second});
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end())
        return false;
    actions_.assign(actions.begin(), actions.end());
    float longest = 0;
    for (FiniteTimeAction* action : actions)
        longest = std::max(longest, action->getDuration());
    states_.assign(actions.size(), ChildState::Idle);
    applied_.assign(actions.size(), 0);
    return initWithDuration(longest);
}

bool Spawn::isLongest(std::size_t index) const
{
    // Children that tie for the greatest duration all count, so two 2 s actions both follow the
    // spawn's own t.
    return actions_[index]->getDuration() >= getDuration();
}

void Spawn::startChild(std::size_t index)
{
    states_[index] = ChildState::Running;
    applied_[index] = 0;
    actions_[index]->startWithTarget(getTarget());
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (std::size_t i = 0; i < actions_.size(); ++i)
        startChild(i);
}

void Spawn::update(float t)
{
    const double time = static_cast<double>(t) * getDuration();
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        FiniteTimeAction* child = actions_[i].get();
        if (isLongest(i)) {
            if (states_[i] != ChildState::Running)
                continue;
            if (!child->hasZeroDuration()) {
                // Passed on without a division, so the spawn's final t = 1 arrives as exactly 1.
                child->update(t);
            } else if (!applied_[i]) {
                applied_[i] = 1;
                child->update(1);
            }
            continue;
        }
        const double duration = child->getDuration();
        // The zero-length test also keeps the division further down away from a zero duration. In
        // a 2 s spawn, a 0.5 s child gets 0.5 at t = 0.125 (0.25 s) and is finished at t = 0.25.
        if (child->hasZeroDuration() || time >= duration - kEndTolerance) {
            if (states_[i] == ChildState::Finished)
                continue;
            child->update(1);
            states_[i] = ChildState::Finished;
            child->stop();
            continue;
        }
        // A finished child whose time comes back (reverse time, an ease overshooting) runs again.
        if (states_[i] != ChildState::Running)
            startChild(i);
        child->update(static_cast<float>(time / duration));
    }
}

void Spawn::stop()
{
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // A shorter child that finished was already stopped by update and must not be stopped a
        // second time.
        if (states_[i] == ChildState::Running) {
            states_[i] = ChildState::Finished;
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : actions_)
        copies.push_back(action->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& action : actions_) {
        FiniteTimeAction* back = action->reverse();
        if (!back)
            return nullptr;
        reversed.push_back(back);
    }
    return create(reversed);
}

} // namespace eng
