/*
 * Checks how skeleton JSON is turned into setup data: order, defaults, scaling and error reports.
 * Good input comes from the pet fixture, loaded at full or half scale. Bad input is generated as
 * small documents, written to temporary files and read back through the same entry point. Reading
 * depends on an atlas, since each picture attachment must find its region there, so an atlas is
 * loaded before any reader is made. A failed read has to return null and log exactly one line.
 */
#include "SkeletonTestSupport.h"

#include "platform/skeleton/RegionAttachment.h"

#include <cmath>
#include <fstream>

using namespace skeleton_test;

namespace {

class SkeletonJsonTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
};

// Works for types with a public name field, such as bones and slots. Animations expose getName()
// instead, so their names are gathered by hand below.
template <typename T>
std::vector<std::string> names(const std::vector<std::unique_ptr<T>>& items)
{
    std::vector<std::string> out;
    for (const auto& item : items)
        out.push_back(item->name);
    return out;
}

TEST_F(SkeletonJsonTest, PetFixtureKeepsFileOrderAndSetupValues)
{
    eng::RefPtr<eng::SkeletonData> data = loadPet();
    ASSERT_TRUE(data);
    EXPECT_EQ(names(data->getBones()), (std::vector<std::string>{"root", "body", "head", "arm", "hand"}));
    EXPECT_EQ(names(data->getSlots()), (std::vector<std::string>{"body", "arm", "head", "eye _Ball_L", "empty"}));
    std::vector<std::string> animations;
    for (const auto& a : data->getAnimations())
        animations.push_back(a->getName());
    EXPECT_EQ(animations, (std::vector<std::string>{"wave", "nod", "blink", "still", "long"}))
        << "animations keep the file's order, not alphabetical";

    const eng::BoneData& arm = *data->findBone("arm");
    EXPECT_EQ(arm.parent, data->findBone("body"));
    EXPECT_FLOAT_EQ(arm.x, 60);
    EXPECT_FLOAT_EQ(arm.rotation, 90);
    EXPECT_FLOAT_EQ(arm.scaleX, 2);
    EXPECT_FLOAT_EQ(arm.scaleY, 1) << "scale defaults to 1";
    EXPECT_EQ(data->findBone("root")->parent, nullptr);

    const eng::SlotData& head = *data->findSlot("head");
    EXPECT_FLOAT_EQ(head.color.r, 1);
    EXPECT_FLOAT_EQ(head.color.g, 0);
    // An alpha byte of 128 maps to 128/255, slightly more than one half, so 0.5 would not match.
    EXPECT_FLOAT_EQ(head.color.a, 128 / 255.f);
    EXPECT_EQ(head.attachmentName, "head");
    EXPECT_EQ(data->findSlot("body")->color, eng::Color4F(1, 1, 1, 1)) << "colour defaults to white";
    EXPECT_EQ(data->findSlot("empty")->attachmentName, "");

    ASSERT_NE(data->getDefaultSkin(), nullptr);
    // A skin finds attachments by slot index and attachment name, so the slot name is turned into
    // an index first. This attachment's name and path differ, which shows that the path picks the
    // atlas region.
    auto* closed = dynamic_cast<eng::RegionAttachment*>(
        data->getDefaultSkin()->getAttachment(data->findSlotIndex("eye _Ball_L"), "eye_closed"));
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->getPath(), "eyelid");
    EXPECT_EQ(closed->getRegion().name, "eyelid");

    struct DurationCase {
        const char* animation;
        float seconds;
    };
    // An animation's length need not be positive: "still" loads with a duration of 0.
    const DurationCase kDurations[] = {
        {"wave", 1}, {"nod", 0.5f}, {"blink", 0.2f}, {"still", 0}, {"long", 2},
    };
    for (const auto& c : kDurations) {
        SCOPED_TRACE(c.animation);
        ASSERT_NE(data->findAnimation(c.animation), nullptr);
        EXPECT_FLOAT_EQ(data->findAnimation(c.animation)->getDuration(), c.seconds);
    }
    EXPECT_EQ(data->findAnimation("Wave"), nullptr);
}

TEST_F(SkeletonJsonTest, LoadScaleMultipliesPositionsAndSizesOnly)
{
    eng::RefPtr<eng::SkeletonData> data = loadPet(0.5f);
    ASSERT_TRUE(data);
    // At scale 0.5 the height of 240 becomes 120; likewise the arm's x goes from 60 to 30.
    EXPECT_FLOAT_EQ(data->getHeight(), 120);
    const eng::BoneData& arm = *data->findBone("arm");
    EXPECT_FLOAT_EQ(arm.x, 30);
    EXPECT_FLOAT_EQ(arm.y, 10);
    EXPECT_FLOAT_EQ(arm.length, 15);
    EXPECT_FLOAT_EQ(arm.rotation, 90) << "angles are not scaled";
    EXPECT_FLOAT_EQ(arm.scaleX, 2) << "scale factors are not scaled";
    // Slot 0 is the body, because slots keep the file's order.
    auto* body = dynamic_cast<eng::RegionAttachment*>(data->getDefaultSkin()->getAttachment(0, "body"));
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->getWidth(), 50);
    EXPECT_FLOAT_EQ(body->getHeight(), 100);

    // Translate keys are positions too: "long" moves the body up by 50 × 0.5.
    eng::Skeleton skeleton(data);
    // Two seconds is the full length of "long", so its last key applies. The setup height is
    // halved as well: 100 × 0.5 + 50 × 0.5 = 75.
    data->findAnimation("long")->apply(skeleton, 2, false);
    EXPECT_FLOAT_EQ(skeleton.findBone("body")->getY(), 50 + 25);
}

// A minimal document around one broken piece.
std::string withSlots(const std::string& bones, const std::string& slots, const std::string& rest = "")
{
    // rest is spliced in after the slots array, so a caller that passes one has to begin it with a
    // comma.
    return "{\"bones\": [" + bones + "], \"slots\": [" + slots + "]" + rest + "}";
}

TEST_F(SkeletonJsonTest, BrokenFilesGiveNullAndOneLineNamingFileAndProblem)
{
    // Valid building blocks: cases that use them are sound up to the one piece under test, so the
    // message must come from that piece.
    const std::string root = R"({"name": "root"})";
    const std::string slot = R"({"name": "s", "bone": "root"})";
    struct BadCase {
        const char* what;
        std::string json;
        const char* problem;
    };
    // The cases also fix rules of the format. Parents must be listed before their children,
    // numbers are not converted from text, and an attachment without a path is looked up under its
    // own name: "hat" is searched for as region "hat".
    const BadCase kBad[] = {
        {"truncated JSON", R"({"bones": [{"name": "root"})", "not valid JSON"},
        {"top level is an array", "[]", "top level"},
        {"bones is not an array", R"({"bones": {"name": "root"}})", "\"bones\" is not an array"},
        {"bone without a name", withSlots("{}", ""), "bone 0 has no name"},
        {"parent listed after its child",
         withSlots(R"({"name": "root"}, {"name": "kid", "parent": "late"}, {"name": "late"})", ""),
         "names parent \"late\""},
        {"a number given as text", withSlots(R"({"name": "root", "x": "12"})", ""), "\"x\" is not a number"},
        {"slot on an unknown bone", withSlots(root, R"({"name": "s", "bone": "ghost"})"), "unknown bone \"ghost\""},
        {"bad slot colour", withSlots(root, R"({"name": "s", "bone": "root", "color": "GG0000FF"})"),
         "not an RRGGBBAA colour"},
        {"attachment region missing from the atlas",
         withSlots(root, slot, R"(, "skins": {"default": {"s": {"hat": {"width": 5, "height": 5}}}})"),
         "region \"hat\" is not in the atlas"},
        {"attachment path missing from the atlas",
         withSlots(root, slot, R"(, "skins": {"default": {"s": {"body": {"path": "nohere"}}}})"),
         "region \"nohere\" is not in the atlas"},
        {"skin for an unknown slot", withSlots(root, slot, R"(, "skins": {"default": {"ghost": {}}})"),
         "unknown slot \"ghost\""},
        {"unsupported attachment type",
         withSlots(root, slot, R"(, "skins": {"default": {"s": {"body": {"type": "mesh"}}}})"),
         "unsupported type \"mesh\""},
        {"animation keys an unknown bone",
         withSlots(root, slot, R"(, "animations": {"a": {"bones": {"ghost": {"rotate": []}}}})"),
         "keys unknown bone \"ghost\""},
        {"keys are not an array",
         withSlots(root, slot, R"(, "animations": {"a": {"bones": {"root": {"rotate": {"time": 0}}}}})"),
         "not an array of keys"},
        {"key time given as text",
         withSlots(root, slot, R"(, "animations": {"a": {"slots": {"s": {"color": [{"time": "0"}]}}}})"),
         "\"time\" is not a number"},
    };
    eng::RefPtr<eng::Atlas> atlas = eng::Atlas::createFromFile(fixture("pet.atlas"));
    ASSERT_TRUE(atlas);
    // One reader serves all the cases, so a failed read must not leave anything behind that upsets
    // the next.
    eng::SkeletonJson json(atlas);
    int n = 0;
    for (const auto& c : kBad) {
        SCOPED_TRACE(c.what);
        const std::string path = ::testing::TempDir() + "skeleton_bad_" + std::to_string(n++) + ".json";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read.
        std::ofstream(path) << c.json;
        LogCapture log;
        EXPECT_FALSE(json.readSkeletonDataFile(path));
        // Fatal, because the checks below index the first line.
        ASSERT_EQ(log.lines.size(), 1u);
        // The path is expected in full and in quotes, so a message with only the bare file name
        // would fail.
        EXPECT_NE(log.lines[0].find("\"" + path + "\""), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.problem), std::string::npos) << log.lines[0];
        std::remove(path.c_str());
    }
}

TEST_F(SkeletonJsonTest, MissingFileGivesNullAndOneLine)
{
    eng::RefPtr<eng::Atlas> atlas = eng::Atlas::createFromFile(fixture("pet.atlas"));
    ASSERT_TRUE(atlas);
    // Capturing begins after the atlas is loaded, so only the reader's own messages are counted.
    LogCapture log;
    EXPECT_FALSE(eng::SkeletonJson(atlas).readSkeletonDataFile(fixture("nothere.json")));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("nothere.json"), std::string::npos);
}

} // namespace
