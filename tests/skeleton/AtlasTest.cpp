/*
 * Checks how atlas text becomes pages and regions, how pixel rectangles turn into texture
 * coordinates, and how bad input is reported. The tests load either a fixture file or inline text;
 * inline text comes with a folder for its page images and a name for the log. Two grades of
 * failure are kept apart: a malformed line or a missing atlas file gives null, while a page image
 * that is missing or refused leaves a loaded atlas with a null texture. Log lines are counted as
 * well, so a problem reported twice also fails.
 */
#include "SkeletonTestSupport.h"

#include "platform/render/Texture2D.h"

using namespace skeleton_test;

namespace {

class AtlasTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
};

TEST_F(AtlasTest, PetAtlasRegionsCarryPixelsAndTextureCoordinates)
{
    eng::RefPtr<eng::Atlas> atlas = eng::Atlas::createFromFile(fixture("pet.atlas"));
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->getPages().size(), 1u);
    const eng::AtlasPage& page = *atlas->getPages()[0];
    EXPECT_EQ(page.getName(), "pet.png");
    EXPECT_EQ(page.getWidth(), 64);
    ASSERT_NE(page.getTexture(), nullptr) << "the page image next to the atlas is loaded";
    EXPECT_EQ(page.getTexture()->getPixelsWide(), 64);

    struct RegionCase {
        const char* name;
        int x, y, w, h;
        bool rotate;
        float u, v, u2, v2;
    };
    // The page is 64×64, so coordinates are pixels divided by 64: head starts at x 32 and is 16
    // wide, giving u = 32/64 = 0.5 and u2 = 48/64 = 0.75. For the rotated eyelid the sides swap on
    // the page: u2 = (56 + 4)/64 and v2 = (0 + 8)/64.
    const RegionCase kRegions[] = {
        {"body", 0, 0, 32, 32, false, 0, 0, 0.5f, 0.5f},
        {"head", 32, 0, 16, 16, false, 0.5f, 0, 0.75f, 0.25f},
        {"arm", 0, 32, 16, 16, false, 0, 0.5f, 0.25f, 0.75f},
        // Rotated: 8×4 picture stored as 4×8 page pixels.
        {"eyelid", 56, 0, 8, 4, true, 56 / 64.f, 0, 60 / 64.f, 8 / 64.f},
    };
    for (const auto& c : kRegions) {
        SCOPED_TRACE(c.name);
        const eng::AtlasRegion* r = atlas->findRegion(c.name);
        ASSERT_NE(r, nullptr);
        // The region must point at the very page object the atlas holds, not at an equal copy.
        EXPECT_EQ(r->page.get(), &page);
        EXPECT_EQ(r->x, c.x);
        EXPECT_EQ(r->y, c.y);
        // Width and height describe the upright picture even for a rotated region: the eyelid
        // reports 8×4 although it covers 4×8 pixels of the page.
        EXPECT_EQ(r->width, c.w);
        EXPECT_EQ(r->height, c.h);
        EXPECT_EQ(r->originalWidth, c.w);
        EXPECT_EQ(r->rotate, c.rotate);
        EXPECT_FLOAT_EQ(r->u, c.u);
        EXPECT_FLOAT_EQ(r->v, c.v);
        EXPECT_FLOAT_EQ(r->u2, c.u2);
        EXPECT_FLOAT_EQ(r->v2, c.v2);
    }
    EXPECT_EQ(atlas->findRegion("Body"), nullptr) << "names match exactly";
}

TEST_F(AtlasTest, ParsesPagesDefaultsAndLooseLayout)
{
    // No leading blank line, CRLF endings, a region name with a blank, a second page, omitted orig/offset,
    // and a page without "size" that takes its image's size.
    const std::string text = "first.png\r\n"
                             "size: 100,50\r\n"
                             "format: RGBA8888\r\n"
                             "eye _Ball_L\r\n"
                             "  rotate: false\r\n"
                             "  xy: 10, 5\r\n"
                             "  size: 20, 10\r\n"
                             "  offset: 3, 4\r\n"
                             "  orig: 26, 18\r\n"
                             "\r\n"
                             "pet.png\n"
                             "filter: Linear,Linear\n"
                             "tail\n"
                             "  xy: 32, 32\n"
                             "  size: 32, 16\n"
                             "\n";
    // Capturing starts before parsing because the missing image is reported during the load.
    LogCapture log;
    eng::RefPtr<eng::Atlas> atlas = eng::Atlas::createFromText(text, fixture(""), "loose.atlas");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->getPages().size(), 2u);
    EXPECT_EQ(atlas->getPages()[0]->getTexture(), nullptr) << "missing page image: no texture, still loaded";
    EXPECT_EQ(log.matching("first.png").size(), 1u) << "the missing image is logged once";

    const eng::AtlasRegion* eye = atlas->findRegion("eye _Ball_L");
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->page->getName(), "first.png");
    EXPECT_EQ(eye->offsetX, 3);
    EXPECT_EQ(eye->offsetY, 4);
    EXPECT_EQ(eye->originalWidth, 26);
    EXPECT_EQ(eye->originalHeight, 18);
    // With no image, the coordinates rest on the "size" line of the page: u = 10/100 = 0.1 and v2
    // = (5 + 10)/50 = 0.3.
    EXPECT_FLOAT_EQ(eye->u, 0.1f);
    EXPECT_FLOAT_EQ(eye->v2, 0.3f);

    const eng::AtlasRegion* tail = atlas->findRegion("tail");
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(tail->page->getName(), "pet.png");
    EXPECT_EQ(tail->page->getWidth(), 64) << "page size taken from its image";
    EXPECT_EQ(tail->originalWidth, 32) << "orig defaults to size";
    EXPECT_EQ(tail->originalHeight, 16);
    // These rest on the 64×64 image instead: u = 32/64 = 0.5 and v2 = (32 + 16)/64 = 0.75.
    EXPECT_FLOAT_EQ(tail->u, 0.5f);
    EXPECT_FLOAT_EQ(tail->v2, 0.75f);
}

TEST_F(AtlasTest, MalformedLinesFailWithOneLineNamingFileAndLine)
{
    struct BadCase {
        const char* what;
        const char* regionLine;
        const char* expected;
    };
    const BadCase kBad[] = {
        {"letters in xy", "  xy: a, 2", "line 4"},
        {"one number for a pair", "  size: 12", "line 4"},
        {"three numbers for a pair", "  orig: 1, 2, 3", "line 4"},
        {"rotate neither true nor false", "  rotate: sideways", "line 4"},
        {"indented line without a colon", "  xy 1 2", "line 4"},
    };
    for (const auto& c : kBad) {
        SCOPED_TRACE(c.what);
        const std::string text = std::string("\npage.png\nregion\n") + c.regionLine + "\n";
        LogCapture log;
        EXPECT_FALSE(eng::Atlas::createFromText(text, "", "broken.atlas"));
        const auto lines = log.matching("\"broken.atlas\"");
        // This must be fatal, since the next check reads lines[0].
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.expected), std::string::npos) << lines[0];
    }
}

TEST_F(AtlasTest, APageNamedOutsideTheAtlasFolderIsRefused)
{
    // Each name reaches a picture that exists: the fixture image, from above its folder or by its full path.
    const std::string pages[] = {"../fixtures/pet.png", fixture("pet.png"),
                                 "../../../../../../../../.." + fixture("pet.png")};
    // The third name climbs more levels than it needs to; a ".." at the file system root stays at
    // the root, so the full path appended to it still resolves.
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        LogCapture log;
        eng::RefPtr<eng::Atlas> atlas = eng::Atlas::createFromText(page + "\ntail\n  xy: 0, 0\n  size: 8, 8\n",
                                                                   fixture(""), "climb.atlas");
        // Only the image is refused: the atlas and its region still load, as they do for a missing
        // image.
        ASSERT_TRUE(atlas);
        EXPECT_EQ(atlas->getPages()[0]->getTexture(), nullptr);
        EXPECT_EQ(log.matching("not a file inside the pack").size(), 1u);
        // Together with the check above, this means the refusal is the sole message, with no
        // second complaint about a missing image.
        EXPECT_EQ(log.lines.size(), 1u);
    }
    // Folding "sub/.." leaves pet.png in the atlas folder, so the decision has to rest on where
    // the path ends up and not on whether it contains "..".
    eng::RefPtr<eng::Atlas> folded =
        eng::Atlas::createFromText("sub/../pet.png\ntail\n  xy: 0, 0\n  size: 8, 8\n", fixture(""), "folded.atlas");
    ASSERT_TRUE(folded);
    EXPECT_NE(folded->getPages()[0]->getTexture(), nullptr) << "a step back inside the folder is fine";
}

TEST_F(AtlasTest, MissingFileGivesNullAndOneLine)
{
    LogCapture log;
    EXPECT_FALSE(eng::Atlas::createFromFile(fixture("nothere.atlas")));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("nothere.atlas"), std::string::npos);
}

} // namespace
