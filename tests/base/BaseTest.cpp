/*
 * Checks small building blocks: reference counting with an autorelease pool, seeded random
 * numbers, inverting affine maps and converting loosely typed values. The pool and the random
 * generator are shared state, so the tests drain or reseed them before comparing. The others work
 * on local values alone.
 */
#include "platform/base/AffineTransform.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Random.h"
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/base/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Raises the caller's flag on destruction, so a test can tell the object is gone without touching
// freed memory. The flag must outlive the probe.
struct Probe : eng::Ref {
    explicit Probe(bool* gone) : gone_(gone) {}
    ~Probe() override { *gone_ = true; }
    bool* gone_;
};

TEST(Ref, AutoreleasedObjectLivesUntilTheDrainUnlessRetained)
{
    bool goneA = false, goneB = false;
    auto* a = new Probe(&goneA);
    auto* b = new Probe(&goneB);
    a->autorelease();
    b->autorelease();
    // Adds a second reference to b. The drain drops the pool's one and leaves a count of 1, which
    // reset() then releases.
    eng::RefPtr<Probe> keep(b);
    EXPECT_FALSE(goneA);
    eng::AutoreleasePool::instance().drain();
    EXPECT_TRUE(goneA);
    EXPECT_FALSE(goneB);
    EXPECT_EQ(b->getReferenceCount(), 1u);
    keep.reset();
    EXPECT_TRUE(goneB);
}

TEST(Random, SeededSequenceRepeatsAndBelowIsModulo)
{
    eng::Random::seed(42);
    const uint32_t first = eng::Random::next();
    eng::Random::seed(42);
    EXPECT_EQ(eng::Random::next(), first);
    eng::Random::seed(42);
    eng::Random::next();
    const uint32_t second = eng::Random::next();
    // Reseeding and dropping one number puts the generator where it stood before second, so
    // below(7) draws that same number.
    eng::Random::seed(42);
    eng::Random::next();
    EXPECT_EQ(eng::Random::below(7), second % 7);
    // Zero needs its own answer, since a modulo by zero is undefined.
    EXPECT_EQ(eng::Random::below(0), 0u);
}

TEST(AffineTransform, SingularMapInvertsWithoutNaN)
{
    // The x scale is 0, so the determinant is 0 and dividing by it would give infinities or NaN.
    eng::AffineTransform scaleZero{0, 0, 0, 1, 10, 20};
    const eng::Vec2 p = scaleZero.invert().apply(eng::Vec2(5, 5));
    EXPECT_FALSE(std::isnan(p.x));
    EXPECT_FALSE(std::isnan(p.y));
    eng::AffineTransform t{2, 0, 0, 4, 10, 20};
    // (3, 7) maps to (2*3 + 10, 4*7 + 20) = (16, 48) and must come back.
    const eng::Vec2 back = t.invert().apply(t.apply(eng::Vec2(3, 7)));
    EXPECT_FLOAT_EQ(back.x, 3);
    EXPECT_FLOAT_EQ(back.y, 7);
}

TEST(Value, ScalarsConvertLikeTheStoreReadsText)
{
    EXPECT_EQ(eng::Value("2.300000").asInt(), 2);
    EXPECT_EQ(eng::Value("abc").asInt(), 0);
    EXPECT_TRUE(eng::Value(true).asBool());
    EXPECT_EQ(eng::Value(3).asString(), "3");
    EXPECT_TRUE(eng::Value().asValueMap().empty());
}

TEST(Value, NumbersOutsideTheTargetRangeClampInsteadOfOverflowing)
{
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        eng::Value value;
        int asInt;
    };
    // Casting an out-of-range double to int is undefined in C++, hence the clamping. Fractions
    // drop toward zero and NaN gives 0.
    const Case kCases[] = {
        {eng::Value(1e30), kMax},
        {eng::Value(-1e30), kMin},
        {eng::Value(std::nan("")), 0},
        {eng::Value(float(inf)), kMax},
        {eng::Value(-2.9), -2},
        {eng::Value(2147483647.5), kMax},
        {eng::Value("99999999999999999999"), kMax},
        {eng::Value("-99999999999"), kMin},
        {eng::Value("  42 apples"), 42},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value.asString());
        EXPECT_EQ(c.value.asInt(), c.asInt);
    }
    // Unlike asInt, asFloat goes to infinity rather than to the largest finite value.
    EXPECT_EQ(eng::Value(1e300).asFloat(), float(inf));
    EXPECT_EQ(eng::Value(-1e300).asFloat(), -float(inf));
    EXPECT_EQ(eng::Value(0.5).asFloat(), 0.5f);
}

} // namespace
