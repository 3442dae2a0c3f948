// The throws of the fruit-slicing game from a stubbed generator: each value from its own number, in order.
#include "minigames/FruitThrow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Hands out `values` in order and counts what was drawn; 0 once they run out.
struct StubRandom {
    // Draws beyond the end of the list are counted too, so a throw that takes one number too many
    // shows up in `drawn`.
    std::vector<uint32_t> values;
    std::size_t drawn = 0;
    FruitThrow::Random generator()
    {
        // The lambda holds a pointer to this object, so a StubRandom has to outlive the generator
        // it hands out.
        return [this] { return drawn < values.size() ? values[drawn++] : (++drawn, 0u); };
    }
};

TEST(FruitThrow, AFruitDrawsKindStartTargetDurationSpinSignAndHeightInOrder)
{
    struct Case {
        const char* what;
        std::vector<uint32_t> values;
        int kind;
        float startX, targetX, duration, spin, height;
    };
    // Kind is 1 + v % 5, startX 200 + v % 601, targetX 200 + v % 369, duration 2 + 1.5 * v / 2^32,
    // spin 260 + v % 101 (negative when the sixth number is odd) and height 900 + v % 69. In the
    // last row 7 gives 1 + 2 = 3, 1000 gives 200 + 399 = 599, and 333 gives 260 + 30 = 290, which
    // the 9 turns into -290.
    const Case kCases[] = {
        {"smallest", {0, 0, 0, 0, 0, 0, 0}, 1, 200, 200, 2.0f, 260, 900},
        {"largest, odd sign bit", {4, 600, 368, 0xFFFFFFFFu, 100, 1, 68}, 5, 800, 568, 3.5f, -360, 968},
        {"each remainder wraps", {5, 601, 369, 0x80000000u, 101, 2, 69}, 1, 200, 200, 2.75f, 260, 900},
        {"values in between", {7, 1000, 400, 0x40000000u, 333, 9, 100}, 3, 599, 231, 2.375f, -290, 931},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        StubRandom random{c.values};
        const FruitThrow t = FruitThrow::fruit(random.generator(), 0);
        EXPECT_EQ(random.drawn, 7u);
        EXPECT_EQ(t.kind, c.kind);
        EXPECT_FLOAT_EQ(t.startX, c.startX);
        EXPECT_FLOAT_EQ(t.targetX, c.targetX);
        EXPECT_NEAR(t.duration, c.duration, 1e-6);
        EXPECT_FLOAT_EQ(t.spin, c.spin);
        EXPECT_FLOAT_EQ(t.height, c.height);
    }
}

TEST(FruitThrow, ABombDrawsStartTargetDurationHeightAndSpinInOrder)
{
    struct Case {
        const char* what;
        std::vector<uint32_t> values;
        float startX, targetX, duration, height, spin;
    };
    // A bomb's spin needs no sign draw, as it is -300 + 600 * v / 2^32: a quarter of the range
    // gives -300 + 150 = -150.
    const Case kCases[] = {
        {"smallest", {0, 0, 0, 0, 0}, 200, 200, 2.0f, 900, -300},
        {"largest", {600, 368, 0xFFFFFFFFu, 68, 0xFFFFFFFFu}, 800, 568, 3.5f, 968, 300},
        {"spin at half range", {601, 369, 0x80000000u, 69, 0x80000000u}, 200, 200, 2.75f, 900, 0},
        {"spin at a quarter", {1, 2, 0, 3, 0x40000000u}, 201, 202, 2.0f, 903, -150},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        StubRandom random{c.values};
        const FruitThrow t = FruitThrow::bomb(random.generator(), 0);
        EXPECT_EQ(random.drawn, 5u);
        EXPECT_EQ(t.kind, FruitThrow::kBomb);
        EXPECT_FLOAT_EQ(t.startX, c.startX);
        EXPECT_FLOAT_EQ(t.targetX, c.targetX);
        EXPECT_NEAR(t.duration, c.duration, 1e-6);
        EXPECT_FLOAT_EQ(t.height, c.height);
        EXPECT_NEAR(t.spin, c.spin, 1e-4);
    }
}

TEST(FruitThrow, TheArcEndsLowerOnceTheLayoutIsTall)
{
    for (int i5Height : {0, 44}) {
        SCOPED_TRACE(i5Height);
        // With an empty list all draws are 0, so endY can differ by the height alone: -205, then
        // -205 - 44 = -249.
        StubRandom random;
        EXPECT_FLOAT_EQ(FruitThrow::fruit(random.generator(), i5Height).endY, -205.0f - float(i5Height));
        EXPECT_FLOAT_EQ(FruitThrow::bomb(random.generator(), i5Height).endY, -205.0f - float(i5Height));
    }
}

} // namespace
