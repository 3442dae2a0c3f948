/*
 * Plays an inner action a set number of times by mapping total progress to a round number and a
 * position within that round. update() ends each round that has been reached through
 * finishRound(), restarts the inner action while rounds remain, then updates it with the fraction
 * left over. step() sets stepping_ around the base call so that update() can count from elapsed
 * seconds.
 */
#include "platform/engine/Repeat.h"

#include "platform/base/Create.h"

#include <algorithm>

namespace eng {

namespace {
constexpr double kEndTolerance = 1e-6; // seconds short of a round's end that still end the round
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times)
{
    if (!action)
        return false;
    inner_ = action;
    times_ = times;
    return initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    done_ = 0;
    innerRunning_ = times_ > 0;
    if (innerRunning_)
        inner_->startWithTarget(target);
}

void Repeat::finishRound()
{
    // Zero-length rounds after the first arrive here without a start, as update() does not restart
    // them.
    if (!innerRunning_)
        inner_->startWithTarget(getTarget());
    inner_->update(1);
    innerRunning_ = false;
    ++done_;
    inner_->stop();
}

void Repeat::update(float t)
{
    if (inner_->hasZeroDuration()) {
        while (done_ < times_)
            finishRound();
        return;
    }
    const double times = static_cast<double>(times_);
    double rounds = t * times;
    // At large counts a float t is too coarse to tell neighbouring rounds apart; t at 1 still
    // completes them all.
    if (stepping_)
        rounds = t >= 1 ? times : std::min(getElapsedExact() / inner_->getDuration(), times);
    const double tolerance = kEndTolerance / inner_->getDuration();
    // With a 0.5 s inner action, 3 times and 1.2 s elapsed, rounds is 2.4: two rounds finish, the
    // third starts and gets update(0.4).
    while (done_ < times_ && rounds >= static_cast<double>(done_ + 1) - tolerance) {
        finishRound();
        if (done_ < times_) {
            innerRunning_ = true;
            inner_->startWithTarget(getTarget());
        }
    }
    if (done_ < times_)
        inner_->update(static_cast<float>(rounds - static_cast<double>(done_)));
}

void Repeat::step(float dt)
{
    stepping_ = true;
    ActionInterval::step(dt);
    stepping_ = false;
}

void Repeat::stop()
{
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

Repeat* Repeat::clone() const
{
    FiniteTimeAction* copy = inner_->clone();
    return copy ? create(copy, static_cast<unsigned int>(times_)) : nullptr;
}

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(back, static_cast<unsigned int>(times_)) : nullptr;
}

} // namespace eng
