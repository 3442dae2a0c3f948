/*
 * Checks when loaded skeleton data is shared, read again or dropped by the process-wide cache.
 * Some tests go through SkeletonAnimation and others ask the cache directly; both ways reach the
 * same entries, which are told apart by file paths and scale. Sharing is proved by comparing data
 * addresses, and eviction by the entry count together with which data comes back. Tests that alter
 * files, or need several distinct entries, work on copies in a temporary folder.
 */
#include "SkeletonTestSupport.h"

#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace skeleton_test;

namespace {

namespace fs = std::filesystem;

// The cache is a singleton that outlives each test, so it is emptied on both sides and its budget
// is put back, as one test lowers it to 0.
class SkeletonDataCacheTest : public ::testing::Test {
protected:
    void SetUp() override { cache->clear(); }
    void TearDown() override
    {
        cache->setBudgetBytes(eng::SkeletonDataCache::kDefaultBudgetBytes);
        cache->clear();
        eng::AutoreleasePool::instance().drain();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A copy of the pet fixture in a folder of its own, so a test may change it.
    std::string copyOfPet(const std::string& folder)
    {
        const fs::path to = dir / folder;
        fs::create_directories(to);
        // All three files are copied because the atlas looks for its page image in its own folder.
        for (const char* name : {"pet.json", "pet.atlas", "pet.png"})
            fs::copy_file(fixture(name), to / name, fs::copy_options::overwrite_existing);
        return to.string() + "/";
    }

    eng::SkeletonDataCache* cache = eng::SkeletonDataCache::getInstance();
    // The process id keeps test runs going on at the same time out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("skeleton-cache-" + std::to_string(::getpid()));
};

TEST_F(SkeletonDataCacheTest, ASkeletonMadeAgainSharesTheDataAndTheUploadedPage)
{
    eng::RefPtr<eng::SkeletonAnimation> first =
        eng::SkeletonAnimation::createWithJsonFile(fixture("pet.json"), fixture("pet.atlas"), 1);
    ASSERT_TRUE(first);
    eng::SkeletonData* data = first->getSkeleton()->getData();
    // Dropping the node and draining the pool leaves the cache as the one holding the data.
    first.reset();
    eng::AutoreleasePool::instance().drain();

    eng::RefPtr<eng::SkeletonAnimation> again =
        eng::SkeletonAnimation::createWithJsonFile(fixture("pet.json"), fixture("pet.atlas"), 1);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getSkeleton()->getData(), data) << "kept though no skeleton used it in between";

    // Another scale is other data.
    eng::RefPtr<eng::SkeletonAnimation> half =
        eng::SkeletonAnimation::createWithJsonFile(fixture("pet.json"), fixture("pet.atlas"), 0.5f);
    ASSERT_TRUE(half);
    EXPECT_NE(half->getSkeleton()->getData(), data);
    EXPECT_EQ(cache->getCount(), 2u);
}

TEST_F(SkeletonDataCacheTest, AChangedFileIsReadAgainAndAFailureIsNotKept)
{
    const std::string folder = copyOfPet("changed");
    eng::RefPtr<eng::SkeletonData> before = cache->get(folder + "pet.json", folder + "pet.atlas", 1);
    ASSERT_TRUE(before);
    {
        std::ofstream json(folder + "pet.json", std::ios::app);
        json << "\n\n"; // same skeleton, another size
    }
    eng::RefPtr<eng::SkeletonData> after = cache->get(folder + "pet.json", folder + "pet.atlas", 1);
    ASSERT_TRUE(after);
    // before still holds the old data, so its address cannot have been reused and a different
    // pointer really means a new load.
    EXPECT_NE(after.get(), before.get());
    EXPECT_EQ(cache->getCount(), 1u) << "the stale data is let go";

    fs::remove(folder + "pet.json");
    // The second attempt is the telling one: a remembered failure would return null without
    // logging again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        LogCapture log;
        EXPECT_EQ(cache->get(folder + "pet.json", folder + "pet.atlas", 1), nullptr);
        EXPECT_EQ(log.matching("pet.json").size(), 1u) << "each attempt reads and logs";
    }
}

TEST_F(SkeletonDataCacheTest, TheBudgetDropsTheLeastRecentlyAskedForButASkeletonKeepsItsOwn)
{
    const std::string a = copyOfPet("a"), b = copyOfPet("b"), c = copyOfPet("c");
    // The pet fixture's page is 64×64: 16 KB of pixels each.
    cache->setBudgetBytes(2 * 64 * 64 * 4);
    eng::RefPtr<eng::SkeletonAnimation> shown =
        eng::SkeletonAnimation::createWithJsonFile(a + "pet.json", a + "pet.atlas", 1);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(cache->get(b + "pet.json", b + "pet.atlas", 1));
    ASSERT_TRUE(cache->get(a + "pet.json", a + "pet.atlas",
        1)); // a is the most recent again
    // The third page exceeds the budget. The order of use is now b, a, c, so b is dropped.
    ASSERT_TRUE(cache->get(c + "pet.json", c + "pet.atlas", 1));
    EXPECT_EQ(cache->getCount(), 2u);
    EXPECT_EQ(cache->get(a + "pet.json", a + "pet.atlas", 1), shown->getSkeleton()->getData()) << "b went, not a";

    // The check above asked for a again, which makes it the most recent; lowering the budget
    // therefore drops c at once and keeps a.
    cache->setBudgetBytes(0);
    EXPECT_EQ(cache->getCount(), 1u) << "the most recent stays even over the budget";
    EXPECT_TRUE(shown->getSkeleton()->getData()->getAtlas()->getPages()[0]->getTexture());
}

} // namespace
