#pragma once
// The easing curves used by the Ease* actions: each maps normalized time t in [0, 1] to eased time.
// Outputs may leave [0, 1] (back and elastic overshoot); the eased action extrapolates.
namespace eng::easing {

// The overshoot of the back curves.
inline constexpr float kBackOvershoot = 1.70158f;
// The default period of the elastic curves.
inline constexpr float kElasticPeriod = 0.3f;

// t^rate.
float rateIn(float t, float rate);
// t^(1/rate).
float rateOut(float t, float rate);
// First half t^rate, second half its mirror.
float rateInOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
// Note: 0.999 at t = 1, not 1.
float exponentialIn(float t);
float exponentialOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
// A period of 0 means 0.45.
float elasticInOut(float t, float period);
float bounceIn(float t);
float bounceOut(float t);

} // namespace eng::easing
