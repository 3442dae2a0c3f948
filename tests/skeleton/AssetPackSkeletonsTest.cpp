// Every skeleton the asset generator writes must load with this runtime: the two sides share one file
// format (platform/skeleton/FORMAT.md) and are written apart.
#include "SkeletonTestSupport.h"

#include <filesystem>

using namespace skeleton_test;

namespace {

// Each pair found is loaded the way a user of the runtime would load it: atlas first, then the
// JSON against that atlas. A pair passes only if it yields data with at least one bone and logs
// nothing.
TEST(AssetPackSkeletons, EveryGeneratedSkeletonLoadsWithItsAtlas)
{
    namespace fs = std::filesystem;
    const fs::path dir(TOBBLE_ASSET_DIR);
    std::vector<fs::path> skeletons;
    std::error_code ec;
    // The error_code forms stop the walk instead of throwing, so an absent folder gives an empty
    // list and the test is skipped.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        fs::path atlas = it->path();
        atlas.replace_extension(".atlas");
        if (it->path().extension() == ".json" && fs::exists(atlas))
            skeletons.push_back(it->path());
    }
    if (skeletons.empty())
        GTEST_SKIP() << "no skeletons in " << dir;
    for (const auto& json : skeletons) {
        SCOPED_TRACE(json.string());
        LogCapture log;
        eng::RefPtr<eng::Atlas> atlas = eng::Atlas::createFromFile(fs::path(json).replace_extension(".atlas").string());
        ASSERT_TRUE(atlas);
        eng::RefPtr<eng::SkeletonData> data = eng::SkeletonJson(atlas).readSkeletonDataFile(json.string());
        EXPECT_TRUE(data);
        // The message after << is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        if (data) {
            EXPECT_FALSE(data->getBones().empty());
        }
        // Draining on each pass keeps autoreleased objects from piling up over a large pack.
        eng::AutoreleasePool::instance().drain();
    }
}

} // namespace
