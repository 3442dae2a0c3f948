/*
 * One generator feeds every draw, so repeating a run takes the same seed and the same calls in the
 * same order.
 */
#include "platform/base/Random.h"

#include <random>

namespace eng {
namespace {

std::mt19937& engine()
{
    // The fixed seed makes even a run that never calls seed() repeatable.
    static std::mt19937 gen(5489u);
    return gen;
}

} // namespace

void Random::seed(uint32_t seed) { engine().seed(seed); }

uint32_t Random::next() { return uint32_t(engine()()); }

uint32_t Random::below(uint32_t n) { return n == 0 ? 0 : next() % n; }

float Random::range(float lo, float hi) { return float(lo + double(hi - lo) * next() / 4294967295.0); }

float Random::unit() { return float(next() / 4294967295.0); }

} // namespace eng
