#pragma once
#include <vector>

namespace assetgen {

// Where one picture lies on an atlas page.
struct AtlasPlacement {
    int page = 0;
    int x = 0;  // top-left corner, pixels
    int y = 0;
};

// The pages a set of pictures was packed onto.
struct AtlasLayout {
    std::vector<AtlasPlacement> placements;  // one per input size, in input order
    std::vector<std::pair<int, int>> pageSizes;
};

// Packs pictures of the given sizes onto pages of at most maxSide × maxSide pixels, in rows (tallest first), with
// `padding` transparent pixels around each so linear filtering does not bleed between neighbours.
AtlasLayout packAtlas(const std::vector<std::pair<int, int>>& sizes, int maxSide = 2048, int padding = 2);

} // namespace assetgen
