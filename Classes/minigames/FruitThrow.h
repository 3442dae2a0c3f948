#pragma once
// One throw of the fruit-slicing game: a fruit or a bomb starts below the visible area, jumps in one high
// arc to its target and spins on the way. Every value comes from its own fresh random number, drawn in a fixed
// order, so a seeded or stubbed generator gives the same throws again. Game thread only.
#include <cstdint>
#include <functional>

class FruitThrow {
public:
    // The uniform 32-bit generator the values are drawn from.
    using Random = std::function<uint32_t()>;

    // Tag and image number of a bomb.
    static constexpr int kBomb = 13;
    // Where every throw starts in y.
    static constexpr float kStartY = -200;

    // A fruit, drawing kind, start x, target x, duration, spin, spin sign and jump height in that order;
    // its arc ends at y -205 - i5Height.
    static FruitThrow fruit(const Random& random, int i5Height);
    // A bomb, drawing start x, target x, duration, jump height and spin in that order; same end height.
    static FruitThrow bomb(const Random& random, int i5Height);

    // 1 to 5 for a fruit, kBomb for a bomb.
    int kind = kBomb;
    // 200 to 800.
    float startX = 0;
    // 200 to 568.
    float targetX = 0;
    // Where the arc ends in y.
    float endY = 0;
    // 2.0 to 3.5 seconds.
    float duration = 0;
    // 900 to 968 above the line from start to end.
    float height = 0;
    // Degrees turned over the flight: ±260 to ±360 for a fruit, -300 to +300 for a bomb.
    float spin = 0;
};
