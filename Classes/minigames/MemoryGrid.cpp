#include "minigames/MemoryGrid.h"

#include <algorithm>

namespace {

constexpr float kAreaWidth = 768;
constexpr float kAreaHeight = 745;
constexpr float kAreaBottom = 100;

struct Shape {
    int columns, rows;
};

Shape shapeOf(int level)
{
    switch (level) {
    case 2: return {3, 2};
    case 3: return {4, 3};
    case 4: return {4, 4};
    default: return level >= 5 ? Shape{5, 4} : Shape{2, 2};
    }
}

// Cards of `card` units, n of them along an axis, each gap a tenth of a card.
float extent(float card, int n)
{
    return card * n + 0.1f * card * (n + 1);
}

// The scale that makes n cards and their gaps fill `area` exactly, or 1 when they already fit.
float fit(float card, int n, float area)
{
    if (extent(card, n) <= area)
        return 1;
    return area / (n + 0.1f * (n + 1)) / card;
}

} // namespace

MemoryGrid MemoryGrid::forLevel(int level, const eng::Size& cardImage)
{
    MemoryGrid grid;
    const Shape shape = shapeOf(level);
    grid.columns = shape.columns;
    grid.rows = shape.rows;
    grid.scale = std::min(fit(cardImage.width, grid.columns, kAreaWidth), fit(cardImage.height, grid.rows, kAreaHeight));
    grid.cardSize = eng::Size(cardImage.width * grid.scale, cardImage.height * grid.scale);
    const float w = grid.cardSize.width, h = grid.cardSize.height;
    grid.padding.x = 0.1f * w + (kAreaWidth - extent(w, grid.columns)) / (grid.columns + 1);
    grid.padding.y = 0.1f * h + (kAreaHeight - extent(h, grid.rows)) / (grid.rows + 1);
    for (int j = 0; j < grid.rows; ++j)
        for (int i = 0; i < grid.columns; ++i)
            grid.slots.emplace_back(w * i + grid.padding.x * (i + 1) + w / 2,
                                    kAreaBottom + h * j + grid.padding.y * (j + 1) + h / 2);
    return grid;
}
