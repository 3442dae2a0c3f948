#pragma once
// Where the memory game's cards lie: the grid of a level fitted into the play area (768 × 745 units with its
// lower-left corner at (0, 100)), cards scaled down alike on both axes when the grid would not fit, gaps
// widened so that the grid is centred. Plain values, no engine objects.
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"

#include <vector>

struct MemoryGrid {
    // The grid of `level` (1: 2 × 2, 2: 3 × 2, 3: 4 × 3, 4: 4 × 4, 5 or more: 5 × 4; below 1 as 1) for a card
    // image of `cardImage` units.
    static MemoryGrid forLevel(int level, const eng::Size& cardImage);

    int columns = 0;
    int rows = 0;
    // columns × rows, always even.
    int count() const { return columns * rows; }
    // The one scale both axes of every card get (1 when the grid fits as it is).
    float scale = 1;
    // A card's size at that scale.
    eng::Size cardSize;
    // The gaps between cards and at the edges, per axis.
    eng::Vec2 padding;
    // Slot centres in row-major order from the bottom row: slot k = row × columns + column.
    std::vector<eng::Vec2> slots;
};
