// The memory grid: the shape of each level, the one scale of an image too large for the area, and the
// centring of the slots.
#include "minigames/MemoryGrid.h"

#include <gtest/gtest.h>

namespace {

struct GridCase {
    const char* what;
    int level;
    eng::Size card;
    int columns, rows;
    float scale;
};

const eng::Size kPackCard(140, 165);
const eng::Size kOversizeCard(400, 400);

const GridCase kGrids[] = {
    {"pack card, level 1: 2 x 2 at scale 1", 1, kPackCard, 2, 2, 1},
    {"pack card, level 2: 3 x 2 at scale 1", 2, kPackCard, 3, 2, 1},
    {"pack card, level 3: 4 x 3 at scale 1", 3, kPackCard, 4, 3, 1},
    {"pack card, level 4: 4 x 4 just fits in height", 4, kPackCard, 4, 4, 1},
    {"pack card, level 5: 5 x 4 too wide by 16 units", 5, kPackCard, 5, 4, 0.97959f},
    {"pack card, level 9 stays 5 x 4", 9, kPackCard, 5, 4, 0.97959f},
    {"oversize card, level 1: height is tighter", 1, kOversizeCard, 2, 2, 745 / 2.3f / 400},
    {"oversize card, level 2: width is tighter", 2, kOversizeCard, 3, 2, 768 / 3.4f / 400},
    {"oversize card, level 3: width is tighter", 3, kOversizeCard, 4, 3, 768 / 4.5f / 400},
    {"oversize card, level 4: height is tighter", 4, kOversizeCard, 4, 4, 745 / 4.5f / 400},
    {"oversize card, level 5: width is tighter", 5, kOversizeCard, 5, 4, 768 / 5.6f / 400},
};

} // namespace

TEST(MemoryGridTest, EachLevelFitsAndCentresItsCards)
{
    for (const GridCase& c : kGrids) {
        SCOPED_TRACE(c.what);
        const MemoryGrid grid = MemoryGrid::forLevel(c.level, c.card);
        EXPECT_EQ(grid.columns, c.columns);
        EXPECT_EQ(grid.rows, c.rows);
        ASSERT_EQ(int(grid.slots.size()), c.columns * c.rows);
        EXPECT_NEAR(grid.scale, c.scale, 1e-4);
        const float w = c.card.width * grid.scale, h = c.card.height * grid.scale;
        EXPECT_NEAR(grid.cardSize.width, w, 1e-3);
        EXPECT_NEAR(grid.cardSize.height, h, 1e-3);
        // Equal gaps at both edges and between the cards: the grid is centred in 768 x 745 from y 100.
        EXPECT_NEAR(grid.slots.front().x - w / 2, grid.padding.x, 1e-3);
        EXPECT_NEAR(768 - (grid.slots.back().x + w / 2), grid.padding.x, 1e-3);
        EXPECT_NEAR(grid.slots.front().y - h / 2 - 100, grid.padding.y, 1e-3);
        EXPECT_NEAR(845 - (grid.slots.back().y + h / 2), grid.padding.y, 1e-3);
        if (c.scale < 1) {
            // The tighter axis is filled exactly: its gaps are the tenth of a card they start from.
            const bool widthTighter = grid.padding.x <= 0.1f * w + 1e-3f;
            const bool heightTighter = grid.padding.y <= 0.1f * h + 1e-3f;
            EXPECT_TRUE(widthTighter || heightTighter);
        }
        // Slot k = row x columns + column, from the bottom row.
        EXPECT_LT(grid.slots[0].y, grid.slots[c.columns].y);
        EXPECT_LT(grid.slots[0].x, grid.slots[1].x);
        EXPECT_FLOAT_EQ(grid.slots[0].y, grid.slots[c.columns - 1].y);
    }
}

TEST(MemoryGridTest, PackCardsOfTheFirstLevelStandWhereThePlayerTaps)
{
    const MemoryGrid grid = MemoryGrid::forLevel(1, kPackCard);
    const eng::Vec2 expected[] = {{232.67f, 320.83f}, {535.33f, 320.83f}, {232.67f, 624.17f}, {535.33f, 624.17f}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(grid.slots[k].x, expected[k].x, 0.01) << k;
        EXPECT_NEAR(grid.slots[k].y, expected[k].y, 0.01) << k;
    }
}
