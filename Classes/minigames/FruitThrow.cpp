/*
 * Fills in the numbers of one throw from the caller's generator and moves nothing itself. Each
 * draw is a statement of its own, which fixes the order, so swapping two lines changes what a
 * seeded generator yields.
 */
#include "minigames/FruitThrow.h"

namespace {

float drawStartX(const FruitThrow::Random& random) { return float(200 + random() % 601); }
float drawTargetX(const FruitThrow::Random& random) { return float(200 + random() % 369); }
// The divisor is the largest 32-bit value, so a draw of 0 gives 2.0 and the largest draw gives
// exactly 3.5.
float drawDuration(const FruitThrow::Random& random) { return float(2.0 + 1.5 * double(random()) / 4294967295.0); }
float drawHeight(const FruitThrow::Random& random) { return float(900 + random() % 69); }
float endHeight(int i5Height) { return float(-205 - i5Height); }

} // namespace

FruitThrow FruitThrow::fruit(const Random& random, int i5Height)
{
    FruitThrow t;
    t.kind = 1 + int(random() % 5);
    t.startX = drawStartX(random);
    t.targetX = drawTargetX(random);
    t.duration = drawDuration(random);
    const float spin = float(260 + random() % 101);
    t.spin = random() % 2 == 0 ? spin : -spin;
    t.height = drawHeight(random);
    t.endY = endHeight(i5Height);
    return t;
}

FruitThrow FruitThrow::bomb(const Random& random, int i5Height)
{
    FruitThrow t;
    t.kind = kBomb;
    t.startX = drawStartX(random);
    t.targetX = drawTargetX(random);
    t.duration = drawDuration(random);
    t.height = drawHeight(random);
    // A draw of 0 gives -300 and 2147483648, the middle, gives 0.
    t.spin = float(600.0 * double(random()) / 4294967296.0 - 300.0);
    t.endY = endHeight(i5Height);
    return t;
}
