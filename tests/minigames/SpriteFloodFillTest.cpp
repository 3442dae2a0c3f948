// The flood-fill canvas: how a page is binarised and which way up it lies, what a tap fills (or does not),
// painting, erasing and clearing, and pages that cannot be built.
#include "PaintFixture.h"

#include "platform/engine/RenderTexture.h"

#include <queue>
#include <random>

namespace {

using namespace paint_test;

// Two areas of paper, A (x 0 to 2) and B (x 4 to 7), parted by an outline column.
const std::vector<std::string> kTwoAreas = {
    "...#....",
    "...#....",
    "...#....",
    "...#....",
};

// How many page pixels have working colour `c`.
int countOf(SpriteFloodFill* canvas, const Rgba& c)
{
    // Counts working pixels, not shown ones, because untouched paper is opaque in the first and
    // transparent in the second. A page that was not built has size 0 and gives 0.
    int n = 0;
    for (int y = 0; y < canvas->getPageHeight(); ++y)
        for (int x = 0; x < canvas->getPageWidth(); ++x)
            n += rgba(canvas->workingColorAt(x, y)) == c;
    return n;
}

TEST_F(PaintTest, PageIsBinarisedAndLiesTheRightWayUp)
{
    // Rows are written from the top down while page y counts from the bottom up, so with four rows
    // the first string is y 3 and the last is y 0.
    eng::RefPtr<SpriteFloodFill> canvas = canvasOf({
        "#.....", // y 3
        "..g.r.", // y 2
        "......", // y 1
        "..... ", // y 0
    });
    ASSERT_EQ(canvas->getPageWidth(), 6);
    ASSERT_EQ(canvas->getPageHeight(), 4);
    EXPECT_EQ(rgba(canvas->getFillColor()), (Rgba{255, 50, 50, 255}));
    EXPECT_FALSE(canvas->eraseMode);
    struct Case {
        const char* what;
        int x, y;
        bool outline;
    };
    // The two dark colours lie on either side of the limit: grey with all channels at 79 becomes
    // outline, while red at 80 is enough to make a pixel paper even with green and blue at 0. A
    // transparent pixel counts as outline.
    const Case kCases[] = {
        {"the top-left corner of the drawing", 0, 3, true},
        {"the top-right corner", 5, 3, false},
        {"the bottom-left corner", 0, 0, false},
        {"a transparent margin at the bottom right", 5, 0, true},
        {"grey (79, 79, 79)", 2, 2, true},
        {"dark red (80, 0, 0)", 4, 2, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const Rgba kept = c.outline ? kOutline : kPaper;
        EXPECT_EQ(rgba(canvas->workingColorAt(c.x, c.y)), kept);
        // Right after building, the clean copy and the working copy hold the same pixels.
        EXPECT_EQ(rgba(canvas->cleanColorAt(c.x, c.y)), kept);
        EXPECT_EQ(shownAt(canvas, c.x, c.y), c.outline ? kOutline : kShownPaper) << "paper is shown transparent";
    }

    // Drawn on white, the canvas shows the drawing as it was given: its first row at the top.
    eng::RenderTexture* target = eng::RenderTexture::create(6, 4);
    // The white background makes the transparent paper come out white, so every pixel read back is
    // plainly black or white.
    ASSERT_TRUE(target->beginWithClear(1, 1, 1, 1));
    target->visit(canvas);
    target->end();
    eng::RefPtr<eng::Image> shot(target->newImage(true));
    // The RefPtr holds a reference of its own, so the one that came with the new image is given
    // back here.
    shot->release();
    // Image rows count from the top, the opposite of page y: image (0, 0) is page (0, 3), and
    // image (5, 3) is page (5, 0), the transparent margin.
    EXPECT_EQ(shot->pixelRGBA(0, 0), 0x000000FFu) << "top left";
    EXPECT_EQ(shot->pixelRGBA(5, 3), 0x000000FFu) << "bottom right";
    EXPECT_EQ(shot->pixelRGBA(5, 0), 0xFFFFFFFFu) << "top right";
    EXPECT_EQ(shot->pixelRGBA(0, 3), 0xFFFFFFFFu) << "bottom left";
}

TEST_F(PaintTest, TapsOnOutlinesOrOutsideDoNothingAndOthersSoundAndUploadOnce)
{
    struct Case {
        const char* what;
        bool fillAFirst;
        eng::Vec2 tap;
        bool sounds;
        int painted; // pixels in the fill colour afterwards
    };
    // The page is 8 by 4, so x 8.0 and y 4.0 are the first positions past it. On the low side -1.0
    // is refused but -0.5 is still taken as a tap: it sounds and uploads, though no pixel is
    // painted. Area A has 3 x 4 = 12 pixels.
    const Case kCases[] = {
        {"paper fills its area", false, {1.5f, 1.5f}, true, 12},
        {"an outline pixel", false, {3.5f, 1.5f}, false, 0},
        {"right of the page", false, {8.0f, 1.5f}, false, 0},
        {"above the page", false, {1.5f, 4.0f}, false, 0},
        {"a pixel or more left of the page", false, {-1.0f, 1.5f}, false, 0},
        {"less than a pixel left of the page", false, {-0.5f, 1.5f}, true, 0},
        {"less than a pixel below the page", false, {1.5f, -0.5f}, true, 0},
        {"an area already in the fill colour", true, {0.5f, 3.5f}, true, 12},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        eng::RefPtr<SpriteFloodFill> canvas = canvasOf(kTwoAreas);
        if (c.fillAFirst)
            fillAt(canvas, 1, 1);
        // Comes after the preparing fill, whose sound and upload must not count towards the tap
        // under test.
        h().clearRecords();
        const unsigned before = uploads(canvas);
        // The colour passed here is unlike any the canvas holds; the pixels are counted in the
        // canvas's own fill colour, 255, 50, 50.
        canvas->fillFromPoint(c.tap, eng::Color4B(1, 2, 3, 255));
        EXPECT_EQ(playedCount("colour fill  tap.mp3"), c.sounds ? 1 : 0);
        EXPECT_EQ(uploads(canvas), before + (c.sounds ? 1u : 0u));
        EXPECT_EQ(countOf(canvas, {255, 50, 50, 255}), c.painted) << "the colour argument is not used";
        // Of 32 pixels 4 are outline, so a painted area A leaves 32 - 4 - 12 = 16 of paper, all in
        // B. This also shows that no pixel took some third colour.
        EXPECT_EQ(countOf(canvas, kPaper), 32 - 4 - c.painted);
    }
}

TEST_F(PaintTest, AreasReachThePageEdgesAndPassStraightGapsOnly)
{
    struct Case {
        const char* what;
        std::vector<std::string> page;
        int painted;
    };
    // In the first page the outline runs as a staircase, and the upper left side holds 3 + 2 + 1 =
    // 6 pixels; a fill that also went diagonally would leak through. The second page has 16 pixels
    // less 3 of outline, 13, all joined through the open row.
    const Case kCases[] = {
        {"a one-pixel diagonal gap keeps the sides apart", {"...#", "..#.", ".#..", "#..."}, 6},
        {"a one-pixel straight gap joins them", {".#..", ".#..", "....", ".#.."}, 13},
        {"an open page fills to every edge", {"....", "....", "...."}, 12},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        eng::RefPtr<SpriteFloodFill> canvas = canvasOf(c.page);
        // The last y is the top row, so the tap lands on the first character of the first string,
        // which is paper in all three pages.
        fillAt(canvas, 0, int(c.page.size()) - 1);
        EXPECT_EQ(countOf(canvas, {255, 50, 50, 255}), c.painted);
        EXPECT_EQ(rgba(canvas->workingColorAt(0, int(c.page.size()) - 1)), (Rgba{255, 50, 50, 255}));
    }
}

TEST_F(PaintTest, PaintRepaintEraseAndClear)
{
    eng::RefPtr<SpriteFloodFill> canvas = canvasOf(kTwoAreas);
    struct Step {
        const char* what;
        enum { Fill, Clear } action;
        bool erase;
        eng::Color4B color;
        Rgba working, shown; // of area A afterwards
    };
    // The steps run on one canvas and each starts from what the last one left. Erasing writes
    // transparent paper into the working pixels, which differs from the opaque white of a fresh
    // page; clearing brings the opaque white back and now shows it too, where a fresh page shows
    // its paper transparent.
    const Step kSteps[] = {
        {"paint red", Step::Fill, false, {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}},
        {"repaint blue", Step::Fill, false, {0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}},
        {"erase back to paper", Step::Fill, true, {255, 255, 255, 255}, kShownPaper, kShownPaper},
        {"erase again changes nothing", Step::Fill, true, {255, 255, 255, 255}, kShownPaper, kShownPaper},
        {"paint green", Step::Fill, false, {0, 255, 0, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}},
        {"clear makes paper opaque white", Step::Clear, false, {}, kPaper, kPaper},
        {"erasing cleared paper changes nothing", Step::Fill, true, {255, 255, 255, 255}, kPaper, kPaper},
        {"a colour of alpha 0 paints opaque", Step::Fill, false, {10, 200, 30, 0}, {10, 200, 30, 255},
         {10, 200, 30, 255}},
    };
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.what);
        h().clearRecords();
        const unsigned before = uploads(canvas);
        if (s.action == Step::Clear) {
            canvas->clearTexture();
            // The step before painted green with erasing off, so these are the values that
            // clearing has to leave alone.
            EXPECT_FALSE(canvas->eraseMode) << "the mode stays";
            EXPECT_EQ(rgba(canvas->getFillColor()), (Rgba{0, 255, 0, 255})) << "the colour stays";
        } else {
            // Mode and colour are both set before the tap, since the fill reads them from the
            // canvas.
            canvas->eraseMode = s.erase;
            canvas->change_color(s.color);
            fillAt(canvas, 0, 0);
        }
        // One upload for each step, including those that change no pixel.
        EXPECT_EQ(uploads(canvas), before + 1);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 3; ++x) {
                // An ASSERT rather than an EXPECT, so that a wrong fill reports its first pixel
                // and not all twelve.
                ASSERT_EQ(rgba(canvas->workingColorAt(x, y)), s.working) << x << "," << y;
                ASSERT_EQ(shownAt(canvas, x, y), s.shown) << x << "," << y;
            }
        EXPECT_EQ(shownAt(canvas, 3, 0), kOutline);
        // This holds after the clear as well, as B was never painted and its working paper is
        // opaque white throughout.
        EXPECT_EQ(rgba(canvas->workingColorAt(5, 2)), kPaper) << "area B untouched";
    }
}

// Random pages against a plain breadth-first fill: the span fill takes exactly the 4-connected area, and the
// shown page carries the same pixels.
TEST_F(PaintTest, FillsExactlyTheFourConnectedAreaOfRandomPages)
{
    // The fixed seed gives the same pages on every run, so a failing round can be repeated.
    std::mt19937 random(7);
    // Unequal sides, so that a mix-up of x and y in an index cannot go unnoticed.
    const int w = 37, hgt = 23;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::string> page(std::size_t(hgt), std::string(std::size_t(w), '.'));
        for (auto& row : page)
            for (char& c : row)
                c = random() % 100 < 38 ? '#' : '.';
        eng::RefPtr<SpriteFloodFill> canvas = canvasOf(page);
        int sx = 0, sy = 0;
        // Draws again until the start is paper, because a tap on an outline would fill nothing.
        // The row index is turned over, as y 0 is the last string: sy 0 reads row 22.
        do {
            sx = int(random() % w);
            sy = int(random() % hgt);
        } while (page[std::size_t(hgt - 1 - sy)][std::size_t(sx)] == '#');

        // One flag per pixel, row after row from the bottom: pixel (3, 2) is at 2 x 37 + 3 = 77.
        std::vector<bool> reached(std::size_t(w) * hgt);
        std::queue<std::pair<int, int>> todo;
        todo.push({sx, sy});
        // Pixels are flagged when queued, not when taken out, so none enters the queue twice.
        reached[std::size_t(sy) * w + sx] = true;
        while (!todo.empty()) {
            // The pair is copied, not bound by reference, since pop destroys the front element.
            auto [x, y] = todo.front();
            todo.pop();
            // The arrays are read in step: k 0 and 1 are left and right, 2 and 3 are below and
            // above. There are no diagonals, which is what makes the area 4-connected.
            const int nx[] = {x - 1, x + 1, x, x}, ny[] = {y, y, y - 1, y + 1};
            for (int k = 0; k < 4; ++k) {
                // Must come before the index is formed: x -1 would otherwise land on the last
                // pixel of the row below, or outside the vector.
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= hgt)
                    continue;
                const std::size_t i = std::size_t(ny[k]) * w + nx[k];
                if (!reached[i] && page[std::size_t(hgt - 1 - ny[k])][std::size_t(nx[k])] == '.') {
                    reached[i] = true;
                    todo.push({nx[k], ny[k]});
                }
            }
        }
        // Painting, erasing the paint, then erasing the paper that leaves (its colour is what erasing
        // writes): each pass takes exactly the area.
        const struct {
            bool erase;
            Rgba working, shown; // of the area afterwards
        } kPasses[] = {
            {false, {9, 99, 199, 255}, {9, 99, 199, 255}},
            {true, kShownPaper, kShownPaper},
            {true, kShownPaper, kShownPaper},
        };
        // The passes build on each other on the same canvas, so the second needs the paint of the
        // first and the third the transparent paper of the second.
        for (const auto& pass : kPasses) {
            SCOPED_TRACE(pass.erase ? "erase" : "paint");
            canvas->eraseMode = pass.erase;
            // Erasing keeps another colour chosen: a tap on an area of the fill colour is refused.
            canvas->change_color(pass.erase ? eng::Color4B(255, 0, 0, 255) : eng::Color4B(9, 99, 199, 255));
            fillAt(canvas, sx, sy);
            for (int y = 0; y < hgt; ++y)
                for (int x = 0; x < w; ++x) {
                    const bool filled = reached[std::size_t(y) * w + x];
                    const bool outline = page[std::size_t(hgt - 1 - y)][std::size_t(x)] == '#';
                    // A reached pixel is never outline, so the filled case can be tested first.
                    // Paper outside the area keeps its opaque working colour while being shown
                    // transparent, hence the two separate expectations.
                    const Rgba working = filled ? pass.working : outline ? kOutline : kPaper;
                    const Rgba shown = filled ? pass.shown : outline ? kOutline : kShownPaper;
                    ASSERT_EQ(rgba(canvas->workingColorAt(x, y)), working) << x << "," << y;
                    ASSERT_EQ(shownAt(canvas, x, y), shown) << x << "," << y;
                }
        }
    }
}

TEST_F(PaintTest, PagesThatCannotBeBuiltTakeNoTaps)
{
    {
        SCOPED_TRACE("wider than 1250 pixels");
        eng::RefPtr<SpriteFloodFill> canvas(SpriteFloodFill::create());
        // One pixel beyond the width limit and only one row high, so that nothing but the width
        // can be the cause.
        canvas->createTexture(pageOf({std::string(1251, '.')}), noPicture());
        EXPECT_TRUE(h().logContains("does not fit"));
        EXPECT_EQ(canvas->getPageWidth(), 0);
        EXPECT_EQ(canvas->getPageHeight(), 0);
        h().clearRecords();
        // The point would lie inside the page had it been built. Both calls have to cope with a
        // page of size 0 and stay silent.
        canvas->fillFromPoint(eng::Vec2(5, 0.5f), eng::Color4B());
        canvas->clearTexture();
        EXPECT_TRUE(played().empty());
    }
    {
        SCOPED_TRACE("the largest page fits");
        eng::RefPtr<SpriteFloodFill> canvas(SpriteFloodFill::create());
        canvas->createTexture(pageOf(std::vector<std::string>(770, std::string(1250, '.'))), noPicture());
        ASSERT_EQ(canvas->getPageWidth(), 1250);
        // All 1250 x 770 = 962500 pixels form a single area. The tap is in the top right corner
        // and the check in the bottom left, so the fill has to cross the whole page.
        fillAt(canvas, 1249, 769);
        EXPECT_EQ(rgba(canvas->workingColorAt(0, 0)), (Rgba{255, 50, 50, 255}));
    }
    {
        SCOPED_TRACE("a picture that cannot be loaded");
        h().clearRecords();
        eng::RefPtr<SpriteFloodFill> canvas(SpriteFloodFill::create());
        canvas->createTexture(pageOf(kTwoAreas), "no such picture.png");
        EXPECT_EQ(h().logCount("the page stays all outline"), 1);
        // The page keeps its size of 8 x 4 = 32 pixels although the picture failed, but every one
        // of them is outline.
        EXPECT_EQ(countOf(canvas, kOutline), 32);
        h().clearRecords();
        // This point is paper in the drawing; here it is outline, so the tap is refused without a
        // sound.
        fillAt(canvas, 1, 1);
        EXPECT_TRUE(played().empty());
    }
}

} // namespace
