#include "platform/engine/Sequence.h"

#include "platform/base/Create.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace eng {

namespace {
// A child whose end lies within this many seconds ahead counts as finished: normalized float times lose
// a little precision, and a call-back after a delay must fire on the step that reaches the delay.
constexpr double kEndTolerance = 1e-6;
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto* sequence = createAutoreleased<Sequence>(actions);
    if (!sequence)
        log("Sequence::create: needs at least one action and no nullptr");
    return sequence;
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create(std::vector<FiniteTimeAction*>{first, second});
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end())
        return false;
    actions_.assign(actions.begin(), actions.end());
    ends_.clear();
    double end = 0;
    for (FiniteTimeAction* action : actions) {
        end += action->getDuration();
        ends_.push_back(end);
    }
    states_.assign(actions.size(), ChildState::Idle);
    applied_.assign(actions.size(), 0);
    return initWithDuration(static_cast<float>(end));
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    std::fill(states_.begin(), states_.end(), ChildState::Idle);
    std::fill(applied_.begin(), applied_.end(), 0);
    hasCurrent_ = false;
    current_ = 0;
    // The first child takes its start values now, as an action run on its own would; the later ones when
    // their turn comes.
    startChild(0);
}

void Sequence::startChild(std::size_t index)
{
    states_[index] = ChildState::Running;
    applied_[index] = 0;
    actions_[index]->startWithTarget(getTarget());
}

void Sequence::finishChild(std::size_t index)
{
    if (states_[index] == ChildState::Finished)
        return;
    if (states_[index] == ChildState::Idle)
        startChild(index);
    FiniteTimeAction* child = actions_[index].get();
    if (!(child->hasZeroDuration() && applied_[index]))
        child->update(1);
    states_[index] = ChildState::Finished;
    child->stop();
}

void Sequence::update(float t)
{
    const std::size_t count = actions_.size();
    const double time = static_cast<double>(t) * ends_.back();
    // The child that owns `time`: the first whose end has not been reached; past the end, the last one.
    std::size_t chosen = count - 1;
    for (std::size_t i = hasCurrent_ ? std::min(current_, count - 1) : 0; i < count; ++i) {
        if (time < ends_[i] - kEndTolerance) {
            chosen = i;
            break;
        }
    }
    if (hasCurrent_ && time < (current_ ? ends_[current_ - 1] : 0.0) - kEndTolerance) {
        // Played backwards (reverse time, or an ease undershooting): search the earlier children.
        chosen = 0;
        while (chosen + 1 < count && time >= ends_[chosen] - kEndTolerance)
            ++chosen;
    }

    if (hasCurrent_ && chosen < current_) {
        // Undo the children after `chosen`, latest first, and let `chosen` start again.
        for (std::size_t i = current_; i > chosen; --i) {
            if (states_[i] == ChildState::Running) {
                states_[i] = ChildState::Finished;
                actions_[i]->update(0);
                actions_[i]->stop();
            }
            states_[i] = ChildState::Idle;
        }
        if (states_[chosen] == ChildState::Finished)
            states_[chosen] = ChildState::Idle;
    } else {
        for (std::size_t i = hasCurrent_ ? current_ : 0; i < chosen; ++i)
            finishChild(i);
    }
    current_ = chosen;
    hasCurrent_ = true;

    if (states_[chosen] != ChildState::Running)
        startChild(chosen);
    FiniteTimeAction* child = actions_[chosen].get();
    if (child->hasZeroDuration()) {
        if (!applied_[chosen]) {
            applied_[chosen] = 1;
            child->update(1);
        }
        return;
    }
    if (t == 1 && chosen == count - 1) {
        // Exactly 1, so the last child lands exactly on its end value.
        child->update(1);
        return;
    }
    const double start = chosen ? ends_[chosen - 1] : 0.0;
    child->update(static_cast<float>((time - start) / child->getDuration()));
}

void Sequence::stop()
{
    if (hasCurrent_ && states_[current_] == ChildState::Running) {
        states_[current_] = ChildState::Finished;
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

Sequence* Sequence::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions_.size());
    for (const auto& action : actions_)
        copies.push_back(action->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(actions_.size());
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* back = (*it)->reverse();
        if (!back)
            return nullptr;
        reversed.push_back(back);
    }
    return create(reversed);
}

} // namespace eng
