// Particle systems from property lists: loading, emission rate and capacity, duration, stop and reset,
// automatic removal, motion in both modes, position types, determinism under a seed, and the picture.
#include "DrawingFixture.h"

#include "platform/engine/ParticleSystemQuad.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace {

using namespace drawingtest;
using namespace eng;

using Keys = std::map<std::string, std::string>; // key -> value ("s:" prefix: a string)

// Writes a particle property list with the common keys, `overrides` replacing or adding some.
std::string writePlist(const std::string& name, const Keys& overrides)
{
    // The base set is one steady emitter: 20 particles at most, each living 2 seconds, sent
    // straight up at 100 per second with every variance at 0. With nothing random left, a test can
    // predict counts and positions, and changing one key shows that key's effect alone. Several
    // expected numbers in the tests below are worked out from these values, so changing one here
    // shifts them too.
    Keys keys = {
        {"maxParticles", "20"}, {"duration", "-1"}, {"emitterType", "0"}, {"angle", "90"}, {"angleVariance", "0"},
        {"speed", "100"}, {"speedVariance", "0"}, {"gravityx", "0"}, {"gravityy", "0"},
        {"radialAcceleration", "0"}, {"radialAccelVariance", "0"}, {"tangentialAcceleration", "0"},
        {"tangentialAccelVariance", "0"}, {"particleLifespan", "2"}, {"particleLifespanVariance", "0"},
        {"startParticleSize", "10"}, {"startParticleSizeVariance", "0"}, {"finishParticleSize", "-1"},
        {"finishParticleSizeVariance", "0"}, {"startColorRed", "1"}, {"startColorGreen", "1"},
        {"startColorBlue", "1"}, {"startColorAlpha", "1"}, {"finishColorRed", "1"}, {"finishColorGreen", "1"},
        {"finishColorBlue", "1"}, {"finishColorAlpha", "1"}, {"sourcePositionx", "50"}, {"sourcePositiony", "60"},
        {"sourcePositionVariancex", "0"}, {"sourcePositionVariancey", "0"}, {"blendFuncSource", "770"},
        {"blendFuncDestination", "1"}, {"textureFileName", "s:dot.png"},
    };
    // Indexing the map both replaces and adds: "maxParticles" from a test overwrites the 20 above,
    // while "maxRadius", which has no base value, becomes a new entry.
    for (const auto& [k, v] : overrides)
        keys[k] = v;
    // The name is appended directly, so fixtureDir() has to end in a separator. A folder inside
    // the name must exist already, because ofstream creates none. Opening truncates, so writing
    // the same name twice replaces the earlier file.
    const std::string path = fixtureDir() + name;
    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    // A std::map iterates in key order, so equal keys give an identical file whatever order the
    // test listed them in.
    for (const auto& [k, v] : keys) {
        out << "  <key>" << k << "</key>\n";
        // rfind with start 0 can match only at the front, so this is a "starts with" test:
        // "s:dot.png" becomes a string element holding dot.png, and "20" becomes a real element.
        // Values are written as they stand, without XML escaping, which is also how "nan" and
        // "1e30" reach the loader.
        if (v.rfind("s:", 0) == 0)
            out << "  <string>" << v.substr(2) << "</string>\n";
        else
            out << "  <real>" << v << "</real>\n";
    }
    out << "</dict>\n</plist>\n";
    // Returns the name without the folder, the form the tests hand to create. The stream closes as
    // the function leaves, so the file is complete before the caller can load it.
    return name;
}

// Adds a one-call way to put a particle system on a running scene. Tests that need a second system
// in the same body usually reset the director first.
class ParticleTest : public DrawingTest {
protected:
    // A running scene holding `system`.
    Scene* run(Node* system)
    {
        // The single frame lets the scene enter; the system takes its first step in the next
        // frame. Counts in the tests therefore start from the frames requested after this call.
        // The scene is returned so that a test can look at its children or draw it.
        Scene* scene = Scene::create();
        scene->addChild(system);
        director()->runWithScene(scene);
        frames(1);
        return scene;
    }
};

TEST_F(ParticleTest, LoadsTheKeysOfAPropertyList)
{
    ParticleSystemQuad* p = ParticleSystemQuad::create(writePlist("basic.plist", {}));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTotalParticles(), 20);
    // 20 particles / 2 seconds of life = 10 per second, the rate at which births just balance
    // deaths when the system is full.
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 10) << "capacity / life";
    EXPECT_EQ(p->getPosition(), Vec2(50, 60)) << "the source position is the node position";
    EXPECT_EQ(p->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_NE(p->getTexture(), nullptr) << "texture next to the plist";
    EXPECT_EQ(p->getBlendFunc(), BlendFunc::ADDITIVE);
    EXPECT_EQ(p->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
    EXPECT_EQ(p->getPositionType(), ParticleSystem::PositionType::FREE);
    EXPECT_FALSE(p->isAutoRemoveOnFinish());
    EXPECT_TRUE(p->isActive());

    // The same base file with another pair of blend factors. The texture is still dot.png, so the
    // changed result comes from the factors alone.
    ParticleSystemQuad* premultiplied =
        ParticleSystemQuad::create(writePlist("premul.plist", {{"blendFuncSource", "1"}, {"blendFuncDestination", "771"}}));
    EXPECT_EQ(premultiplied->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED)
        << "premultiplied blending over a straight-alpha texture becomes straight alpha";
}

TEST_F(ParticleTest, BadFilesGiveNullptrAndALogLine)
{
    // `logged` is a fragment that must appear in the log: the file name when nothing could be
    // read, the key name when a value was refused. The second file is written while the table is
    // built, so it exists before the loop starts.
    struct Case {
        const char* what;
        std::string file;
        const char* logged;
    } const cases[] = {
        {"missing file", "nope.plist", "nope.plist"},
        {"unknown emitter type", writePlist("type2.plist", {{"emitterType", "2"}}), "emitterType"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case, so a line logged for the previous one cannot satisfy this
        // check.
        LogCapture log;
        EXPECT_EQ(ParticleSystemQuad::create(c.file), nullptr);
        EXPECT_TRUE(log.contains(c.logged));
    }
    LogCapture log;
    // Unlike the two cases above, this fault is not fatal: create returns a system and the only
    // trace is the log line naming the picture.
    ParticleSystemQuad* noTexture = ParticleSystemQuad::create(writePlist("notex.plist", {{"textureFileName", "s:gone.png"}}));
    ASSERT_NE(noTexture, nullptr) << "a missing texture is logged, the system still works";
    EXPECT_TRUE(log.contains("gone.png"));
}

TEST_F(ParticleTest, ATextureNamedOutsideThePlistFolderIsRefused)
{
    // writePlist cannot create the folder for "pack/texture.plist" itself. An existing folder is
    // no error here, so the test can run again over old files.
    std::filesystem::create_directories(fixtureDir() + "pack");
    struct Case {
        std::string texture;
        bool loaded;
    };
    // Every name reaches "dot.png", a picture that exists.
    const Case kCases[] = {{"../dot.png", false}, {fixtureDir() + "dot.png", false}, {"sub/../dot.png", true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.texture);
        LogCapture log;
        ParticleSystemQuad* p =
            ParticleSystemQuad::create(writePlist("pack/texture.plist", {{"textureFileName", "s:" + c.texture}}));
        ASSERT_NE(p, nullptr) << "the system works without its texture";
        EXPECT_EQ(p->getTexture() != nullptr, c.loaded);
        // Checked in both directions: a refused name has to log the reason, and an accepted one
        // must not.
        EXPECT_EQ(log.contains("not a file inside the pack"), !c.loaded);
    }
}

TEST_F(ParticleTest, OutOfRangeNumbersAreClampedAndLogged)
{
    // Each row sets an extreme value and gives the capacity that should result. Too large becomes
    // 10000, negative becomes 0, and 2.5 loses its fraction and becomes 2; all of these are logged
    // under the key's name. An emitter type has no nearest sensible value, so there the file is
    // refused. NaN has a row of its own because every ordered comparison with it is false, which
    // lets it slip past a plain range check.
    struct Case {
        const char* what;
        Keys keys;
        int total;            // -1: the file is refused
        const char* logged;
        // Compared only for files that load; in the refused rows it is a filler.
        BlendFunc blend;
    } const cases[] = {
        {"two billion particles", {{"maxParticles", "2000000000"}}, 10000, "maxParticles", BlendFunc::ADDITIVE},
        {"1e30 particles", {{"maxParticles", "1e30"}}, 10000, "maxParticles", BlendFunc::ADDITIVE},
        {"negative particles", {{"maxParticles", "-5"}}, 0, "maxParticles", BlendFunc::ADDITIVE},
        {"a fraction of a particle", {{"maxParticles", "2.5"}}, 2, "maxParticles", BlendFunc::ADDITIVE},
        {"emitter type NaN", {{"emitterType", "nan"}}, -1, "emitterType", BlendFunc::ADDITIVE},
        {"emitter type 1e30", {{"emitterType", "1e30"}}, -1, "emitterType", BlendFunc::ADDITIVE},
        {"blend factors out of range",
         {{"blendFuncSource", "1e30"}, {"blendFuncDestination", "-1"}},
         20,
         "blendFuncDestination",
         BlendFunc::ALPHA_NON_PREMULTIPLIED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        ParticleSystemQuad* p = ParticleSystemQuad::create(writePlist("range.plist", c.keys));
        EXPECT_TRUE(log.contains(c.logged));
        // A refused file has no system to inspect, so the loop moves on before the pointer is
        // used.
        if (c.total < 0) {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getTotalParticles(), c.total);
        EXPECT_EQ(p->getBlendFunc(), c.blend);
    }

    // A lifespan so short the emission rate passes any int: the system fills to its capacity and no further.
    ParticleSystemQuad* burst =
        ParticleSystemQuad::create(writePlist("burst.plist", {{"maxParticles", "50"}, {"particleLifespan", "1e-30"}}));
    ASSERT_NE(burst, nullptr);
    run(burst);
    frames(3);
    // The rate works out as 50 / 1e-30 = 5e31 per second, while a 32-bit int ends at 2147483647,
    // so a conversion before limiting would overflow. Only the upper bound is asserted, since
    // particles with so short a life may already have died when the count is read.
    EXPECT_LE(burst->getParticleCount(), 50);
    director()->reset();
}

TEST_F(ParticleTest, EmitsAtItsRateUpToItsCapacity)
{
    // Frames are 1/60 second. The base rate of 10 per second gives 10 after 60 frames and 5 after
    // 30. Capacity 5 with a life of 0.25 emits 20 per second, and 20 × 0.25 = 5 are alive at once.
    // Capacity 6 with a life of 0.5 emits 12 per second: in 90 frames that would be 18 births, yet
    // 6 remain, which shows that the dead ones leave.
    struct Case {
        const char* what;
        Keys keys;
        int frames;
        int count;
    } const cases[] = {
        {"10 per second for one second", {}, 60, 10},
        {"half a second", {}, 30, 5},
        {"capacity 5 holds 5", {{"maxParticles", "5"}, {"particleLifespan", "0.25"}}, 60, 5},
        {"short lives die", {{"maxParticles", "6"}, {"particleLifespan", "0.5"}}, 90, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystemQuad* p = ParticleSystemQuad::create(writePlist("rate.plist", c.keys));
        run(p);
        // Taken after run's own frame, so whatever that frame contributed does not enter the
        // comparison.
        const int before = p->getParticleCount();
        frames(c.frames);
        // One particle of slack, because a birth or a death due right at the last step may fall on
        // either side of it.
        EXPECT_NEAR(p->getParticleCount() - before, c.count, 1);
        director()->reset();
    }
}

TEST_F(ParticleTest, DurationStopResetAndAutoRemove)
{
    // Capacity 20 over a life of 1 second is 20 per second, so half a second emits about 10. At
    // frame 35 (0.58 s) emission has ended and the oldest is still alive; at frame 65 (1.08 s) the
    // first ones have died; by frame 125 (2.08 s) the last, born near 0.5 s, is gone too.
    ParticleSystemQuad* p = ParticleSystemQuad::create(writePlist("burst.plist", {{"duration", "0.5"},
                                                                                  {"particleLifespan", "1"}}));
    p->setAutoRemoveOnFinish(true);
    Scene* scene = run(p);
    frames(35);
    EXPECT_FALSE(p->isActive()) << "stops after its duration";
    const int alive = p->getParticleCount();
    EXPECT_GT(alive, 0);
    frames(30);
    EXPECT_LT(p->getParticleCount(), alive) << "no new ones, the old ones die";
    frames(60);
    // The system has left the scene by now, so the test asks the scene and does not touch `p`
    // again.
    EXPECT_EQ(scene->getChildrenCount(), 0u) << "removed itself when the last particle died";

    ParticleSystemQuad* never = ParticleSystemQuad::create(writePlist("never.plist", {}));
    never->setAutoRemoveOnFinish(true);
    // Stopped before it ever runs, so it has no particles and is inactive, the same state that led
    // to removal above. What differs is that nothing was ever emitted.
    never->stopSystem();
    Scene* other = run(never);
    frames(120);
    EXPECT_EQ(other->getChildrenCount(), 1u) << "a system that never emitted is never removed";

    // Reset also restarts a stopped system: about 5 particles are born in the next 30 frames.
    never->resetSystem();
    EXPECT_TRUE(never->isActive());
    frames(30);
    EXPECT_GT(never->getParticleCount(), 0);
    never->resetSystem();
    // Read with no frame in between, so the zero is the work of the reset and not of particles
    // growing old.
    EXPECT_EQ(never->getParticleCount(), 0) << "reset kills the live particles";
}

TEST_F(ParticleTest, ParticlesMoveByTheirMode)
{
    // Gravity: straight up at 100/s against gravity -100/s²: y = 100t - 50t² (to a step's accuracy).
    ParticleSystemQuad* g = ParticleSystemQuad::create(writePlist("gravity.plist", {{"gravityy", "-100"},
                                                                                    {"maxParticles", "1"},
                                                                                    {"particleLifespan", "1"}}));
    // The expected positions start from (0, 0), the emitter itself, and not from the node's place
    // at (50, 60).
    g->setPositionType(ParticleSystem::PositionType::GROUPED);
    // Without this the rate would be 1 particle / 1 second, and the first birth would come about
    // when the test is over.
    g->setEmissionRate(60); // the first one at the first step
    run(g);
    frames(1); // the scene enters at the end of run's frame; the first step is this one
    ASSERT_EQ(g->getParticleCount(), 1);
    // Together with the frame above this makes 30 steps, half of the particle's life.
    frames(29);
    const ParticleSystem::Particle& pg = g->getParticles()[0];
    EXPECT_NEAR(pg.pos.x, 0, 1e-3);
    // At t = 0.5 this is 50 - 12.5 = 37.5. The particle still rises at about 50 per second then,
    // so being one step early or late moves it by about 0.83, which the tolerance of 1.5 covers
    // along with the error of stepwise integration.
    EXPECT_NEAR(pg.pos.y, 100 * 0.5 - 50 * 0.25, 1.5);
    director()->reset();

    // Radius: from radius 40 to 0 over the life, at rotatePerSecond.
    ParticleSystemQuad* r = ParticleSystemQuad::create(
        writePlist("radius.plist", {{"emitterType", "1"}, {"maxRadius", "40"}, {"minRadius", "0"}, {"angle", "0"},
                                    {"rotatePerSecond", "90"}, {"maxParticles", "1"}, {"particleLifespan", "1"}}));
    r->setPositionType(ParticleSystem::PositionType::GROUPED);
    r->setEmissionRate(60);
    run(r);
    frames(1); // the scene enters at the end of run's frame; the first step is this one
    frames(30);
    ASSERT_EQ(r->getParticleCount(), 1);
    const ParticleSystem::Particle& pr = r->getParticles()[0];
    // The radius shrinks by 40 per second, so after half a second 20 is left. One step changes it
    // by 0.67, hence the tolerance of 1.
    EXPECT_NEAR(pr.radius, 20, 1);
    // The position is compared with the particle's own angle and radius, so this tests the polar
    // conversion and its minus signs, not how far or which way the particle has turned.
    EXPECT_NEAR(pr.pos.x, -std::cos(pr.angle) * pr.radius, 1e-3);
    EXPECT_NEAR(pr.pos.y, -std::sin(pr.angle) * pr.radius, 1e-3);
}

TEST_F(ParticleTest, PositionTypeDecidesWhetherParticlesFollowTheEmitter)
{
    // The emitter's parent, the scene, stays still in every row, so staying in the world and
    // staying in the parent give the same -30.
    struct Case {
        const char* what;
        ParticleSystem::PositionType type;
        float drawnShift; // how far the drawn particle moves in the emitter's space when the emitter moves +30
    } const cases[] = {
        {"free: stays in the world", ParticleSystem::PositionType::FREE, -30},
        {"relative: stays in the parent", ParticleSystem::PositionType::RELATIVE, -30},
        {"grouped: moves with the emitter", ParticleSystem::PositionType::GROUPED, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With speed and gravity at 0 the particle has no motion of its own, and any shift comes
        // from moving the emitter.
        ParticleSystemQuad* p = ParticleSystemQuad::create(writePlist("still.plist", {{"speed", "0"}, {"maxParticles", "1"}}));
        p->setPositionType(c.type);
        // The default would be 1 particle / 2 seconds; at 60 per second it is born in the first
        // step.
        p->setEmissionRate(60);
        run(p);
        frames(1);
        ASSERT_EQ(p->getParticleCount(), 1);
        std::vector<V2F_C4B_T2F_Quad> before, after;
        // Both sets of quads are built without a frame in between, so the particle is the same and
        // has not aged. Quads are in the emitter's space: when the emitter moves by +30, a
        // particle fixed in the world appears at -30 there, and one that travels along appears
        // unmoved.
        p->buildQuads(before);
        p->setPosition(p->getPosition() + Vec2(30, 0));
        p->buildQuads(after);
        EXPECT_NEAR(after[0].bl.x - before[0].bl.x, c.drawnShift, 1e-3);
        director()->reset();
    }
}

TEST_F(ParticleTest, SeededRunsRepeatExactly)
{
    // Written once and shared, so the three runs can differ only by their seed. The variances are
    // what bring random numbers in.
    const std::string file = writePlist("spray.plist", {{"angleVariance", "60"}, {"speedVariance", "40"},
                                                        {"sourcePositionVariancex", "10"},
                                                        {"startColorVarianceRed", "0.5"}, {"gravityy", "-50"}});
    auto runOnce = [&](uint32_t seed) {
        // Seeding comes before the system is created and run, so everything it draws starts from
        // the same state.
        Random::seed(seed);
        ParticleSystemQuad* p = ParticleSystemQuad::create(file);
        run(p);
        frames(40);
        std::vector<V2F_C4B_T2F_Quad> quads;
        p->buildQuads(quads);
        std::vector<float> xs;
        // Position and red channel of one corner cover the varied angle, speed, origin and start
        // colour in numbers that can be compared exactly.
        for (const auto& q : quads)
            xs.insert(xs.end(), {q.bl.x, q.bl.y, float(q.bl.color.r)});
        director()->reset();
        return xs;
    };
    // The initialisers run from left to right, so each run seeds, plays and resets before the next
    // begins. The seed of `c` differs to show that the seed really has an influence.
    const auto a = runOnce(7), b = runOnce(7), c = runOnce(8);
    // Two empty lists would be equal as well, so equality proves something only once this holds.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleTest, SeededFountainAfterFortyFramesMatchesGolden)
{
    // The stored picture belongs to this seed, these keys and 40 frames; a change to any of them,
    // or to the order in which random numbers are drawn, gives another picture.
    Random::seed(7);
    ParticleSystemQuad* p = ParticleSystemQuad::create(writePlist(
        "fountain.plist", {{"maxParticles", "60"}, {"angleVariance", "25"}, {"speed", "90"}, {"speedVariance", "20"},
                           {"gravityy", "-120"}, {"startParticleSize", "12"}, {"finishParticleSize", "4"},
                           {"startColorRed", "1"}, {"startColorGreen", "0.8"}, {"startColorBlue", "0.2"},
                           {"finishColorRed", "0.2"}, {"finishColorGreen", "0.4"}, {"finishColorBlue", "1"},
                           {"finishColorAlpha", "0.3"}, {"particleLifespan", "1.5"}}));
    // Must follow create, which has already put the node at the file's (50, 60). From here, near
    // the bottom centre of the 128×128 picture, the spray has room: at 90 per second against 120
    // it climbs about 34.
    p->setPosition(Vec2(64, 20));
    Scene* scene = run(p);
    frames(40);
    EXPECT_TRUE(matchesGolden(*draw(scene, 128, 128), "particles"));
}

} // namespace
