/*
 * Computes the easing curves as plain functions of normalized time, with no shared state. The
 * variants have separate formulas, except that both bounce curves come from one helper. Nothing
 * clamps t, so callers keep it in [0, 1].
 */
#include "platform/engine/Easing.h"

#include <cmath>
#include <numbers>

namespace eng::easing {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// One bounce of the ball for x in [0, 1]: four parabolic arcs of decreasing height ending at 1.
float bounceTime(float x)
{
    // 7.5625 is 2.75 squared, so this arc reaches 1 at x = 1/2.75.
    if (x < 1 / 2.75f)
        return 7.5625f * x * x;
    if (x < 2 / 2.75f) {
        // Centres x on the lowest point of the arc: 0.5 becomes about -0.0455 and yields about
        // 0.7656.
        x -= 1.5f / 2.75f;
        return 7.5625f * x * x + 0.75f;
    }
    if (x < 2.5f / 2.75f) {
        x -= 2.25f / 2.75f;
        return 7.5625f * x * x + 0.9375f;
    }
    x -= 2.625f / 2.75f;
    return 7.5625f * x * x + 0.984375f;
}

} // namespace

float rateIn(float t, float rate)
{
    return std::pow(t, rate);
}

float rateOut(float t, float rate)
{
    return std::pow(t, 1 / rate);
}

float rateInOut(float t, float rate)
{
    const float u = t * 2;
    if (u < 1)
        return 0.5f * std::pow(u, rate);
    // Rate 2 at t = 0.75: u is 1.5, giving 1 - 0.5 * 0.25 = 0.875.
    return 1.0f - 0.5f * std::pow(2 - u, rate);
}

float sineIn(float t)
{
    return 1 - std::cos(t * kPi / 2);
}

float sineOut(float t)
{
    return std::sin(t * kPi / 2);
}

float sineInOut(float t)
{
    return -0.5f * (std::cos(kPi * t) - 1);
}

float exponentialIn(float t)
{
    // Without the test, t = 0 would give 2^-10 - 0.001, slightly below 0.
    return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1)) - 0.001f;
}

float exponentialOut(float t)
{
    return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}

float backIn(float t)
{
    const float s = kBackOvershoot;
    return t * t * ((s + 1) * t - s);
}

float backOut(float t)
{
    const float s = kBackOvershoot;
    const float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

float backInOut(float t)
{
    const float s = kBackOvershoot * 1.525f;
    const float u = t * 2;
    if (u < 1)
        return u * u * ((s + 1) * u - s) / 2;
    // The halves meet at t = 0.5: v is -1, giving -1 / 2 + 1 = 0.5.
    const float v = u - 2;
    return v * v * ((s + 1) * v + s) / 2 + 1;
}

float elasticIn(float t, float period)
{
    // The wave is not exactly 0 at t = 0, so the ends are returned as they are. Between them the
    // period is a divisor and must not be 0.
    if (t == 0 || t == 1)
        return t;
    const float u = t - 1;
    return -std::pow(2.0f, 10 * u) * std::sin((u - period / 4) * kPi * 2 / period);
}

float elasticOut(float t, float period)
{
    if (t == 0 || t == 1)
        return t;
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * kPi * 2 / period) + 1;
}

float elasticInOut(float t, float period)
{
    if (t == 0 || t == 1)
        return t;
    if (period == 0)
        period = 0.3f * 1.5f;
    const float u = t * 2 - 1;
    const float wave = std::sin((u - period / 4) * kPi * 2 / period);
    if (u < 0)
        return -0.5f * std::pow(2.0f, 10 * u) * wave;
    return 0.5f * std::pow(2.0f, -10 * u) * wave + 1;
}

float bounceIn(float t)
{
    return 1 - bounceTime(1 - t);
}

float bounceOut(float t)
{
    return bounceTime(t);
}

} // namespace eng::easing
