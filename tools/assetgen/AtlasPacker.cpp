/*
 * Lays pictures out in rows, left to right and top to bottom, moving a cursor that holds the next
 * free corner. A picture that would cross the right edge starts a new row, and one that would
 * cross the bottom closes the page. A page's size is recorded only when it closes, from the space
 * used.
 */
#include "tools/assetgen/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace assetgen {

AtlasLayout packAtlas(const std::vector<std::pair<int, int>>& sizes, int maxSide, int padding) {
    AtlasLayout layout;
    layout.placements.resize(sizes.size());
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices leaves the sizes untouched, so placements can be stored in input order;
    // equal heights keep their input order too.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });
    int page = 0, x = padding, y = padding, rowHeight = 0, usedWidth = 0;
    auto closePage = [&] {
        layout.pageSizes.push_back({usedWidth + padding, y + rowHeight + padding});
    };
    for (size_t i : order) {
        const int w = sizes[i].first, h = sizes[i].second;
        if (x + w + padding > maxSide) {  // next row
            x = padding;
            y += rowHeight + padding;
            rowHeight = 0;
        }
        if (y + h + padding > maxSide) {  // next page
            closePage();
            ++page;
            x = padding;
            y = padding;
            rowHeight = 0;
            usedWidth = 0;
        }
        layout.placements[i] = {page, x, y};
        x += w + padding;
        // x already includes the gap after the picture. Taking it off leaves the right edge, and
        // closePage adds one margin: a lone picture 10 wide with padding 2 gives 12, then 14,
        // rounded up to 16.
        usedWidth = std::max(usedWidth, x - padding);
        rowHeight = std::max(rowHeight, h);
    }
    closePage();
    // Round page sizes up to a multiple of 4, which keeps texture rows aligned.
    for (auto& [w, h] : layout.pageSizes) {
        w = (w + 3) / 4 * 4;
        h = (h + 3) / 4 * 4;
    }
    return layout;
}

} // namespace assetgen
