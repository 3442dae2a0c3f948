// The hub's need meters: the flags and backing colours at their bounds, the labels, the store written every
// frame, the one-second decay, the clamp of stored values, the flashes and the petting bonus.
#include "HubFixture.h"

#include "minigames/PaintView.h"
#include "platform/engine/Label.h"

#include <sqlite3.h>

namespace {

using hub_test::HubTest;
using hub_test::lastKey;
using hub_test::viewKey;

const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kRed(255, 0, 0);

// Looks up a part of a meter in two steps: the meter by its tag in the hub, then the part by its
// tag in the meter. The meter must exist, as the first result is used directly.
eng::Node* child(HUDLayer* hud, int tag, int childTag) { return hud->getChildByTag(tag)->getChildByTag(childTag); }

// The cast is unchecked, so the node under kPercentLabelTag has to be a Label.
std::string labelText(HUDLayer* hud, int tag)
{
    return static_cast<eng::Label*>(child(hud, tag, HUDLayer::kPercentLabelTag))->getString();
}

// Each meter in turn is moved through seven values while the others rest at 60, with one frame
// after each change for the hub to work out flags, colour, label and stored values.
TEST_F(HubTest, MetersAtTheirBoundsGiveFlagsColoursAndLabels)
{
    // The values sit on each threshold and half a point to either side of 50, and above 75. The
    // label rounds while the flags do not: 49.5 reads "50%" but still counts as below 50.
    const float kValues[] = {49.5f, 50, 50.5f, 75, 75.5f, 90, 100};
    const char* const kLabels[] = {"50%", "50%", "50%", "75%", "76%", "90%", "100%"};
    // The backing is red up to and including 50, whereas the care and food flags already change to
    // 2 at exactly 50. The two bounds must not be merged.
    const bool kRedBacking[] = {true, true, false, false, false, false, false};
    struct MeterCase {
        const char* what;
        int tag;
        int* flag;        // nullptr: the meter has no flag
        int flags[7];     // the flag at each value of kValues
    };
    const MeterCase kCases[] = {
        {"care: 1 below 50, else 2", 112, &isTired, {1, 2, 2, 2, 2, 2, 2}},
        {"food: 1 below 50, else 2", 114, &isHungry, {1, 2, 2, 2, 2, 2, 2}},
        {"toilet: 2 up to and including 75", 115, &isWantToilet, {1, 2, 2, 2, 0, 0, 0}},
        {"sleep: 2 up to and including 90", 117, &isSleepy, {1, 2, 2, 2, 2, 2, 0}},
        {"bath: no flag", 116, nullptr, {}},
    };
    storeMeters(60);
    HUDLayer* hud = showHub(1);
    game().step(1);
    for (const MeterCase& c : kCases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(kValues[i]);
            // The fill itself is the source of the value: the hub reads it in the next frame, so
            // nothing below may be checked before the step.
            hud->meterFill(c.tag)->setPercentage(kValues[i]);
            game().step(1);
            if (c.flag) {
                EXPECT_EQ(*c.flag, c.flags[i]);
            }
            EXPECT_EQ(child(hud, c.tag, HUDLayer::kBackingTag)->getColor(), kRedBacking[i] ? kRed : kWhite);
            EXPECT_EQ(labelText(hud, c.tag), kLabels[i]);
            EXPECT_FLOAT_EQ(store()->getFloatForKey(viewKey(c.tag)), kValues[i]);
            EXPECT_FLOAT_EQ(store()->getFloatForKey(lastKey(c.tag)), kValues[i]);
        }
        // Puts the meter back to a middling value so that it does not stay at 100 while the next
        // one is tested.
        hud->meterFill(c.tag)->setPercentage(60);
    }
}

// Whatever is put into the dress fill, one frame brings it back to 100 and stores that under its
// last key, while the view key keeps the 60 written at the start.
TEST_F(HubTest, DressMeterIsHeldFullAndNeverStoredAsAMeter)
{
    storeMeters(60);
    HUDLayer* hud = showHub(2);
    for (float value : {0.0f, 30.0f, 49.5f}) {
        hud->meterFill(113)->setPercentage(value);
        game().step(1);
        EXPECT_FLOAT_EQ(meter(hud, 113), 100);
        EXPECT_EQ(labelText(hud, 113), "100%");
        EXPECT_EQ(child(hud, 113, HUDLayer::kBackingTag)->getColor(), kWhite);
        EXPECT_FLOAT_EQ(store()->getFloatForKey(lastKey(113)), 100);
        EXPECT_FLOAT_EQ(store()->getFloatForKey(viewKey(113)), 60) << "the hub never writes View113";
    }
}

TEST_F(HubTest, StoredMetersAreClampedWhenLoadedAndWrittenBackInTheFirstFrame)
{
    // The three numbers follow one value through loading: as stored, as shown, and as found in the
    // store after one frame. For tag 114 that is 150, 100 and 100. When present is false, stored
    // is not used.
    struct LoadCase {
        int tag;
        bool present;
        float stored;
        float shown;
        float storedAfterFirstFrame;
    };
    const LoadCase kCases[] = {
        {112, true, -5, 0, 0},      // the decay at start-up does not clamp
        {113, true, -5, 100, -5},   // dress: held at 100, its key left as start-up left it
        {114, true, 150, 100, 100},
        {115, false, 0, 0, 0},      // an absent key is an empty meter
        {116, true, 33.25f, 33.25f, 33.25f},
        {117, true, 100.5f, 100, 100},
    };
    for (const LoadCase& c : kCases) {
        // An absent key has to be deleted explicitly, since the store may hold a value for it
        // already.
        if (c.present)
            store()->setFloatForKey(viewKey(c.tag), c.stored);
        else
            store()->deleteValueForKey(viewKey(c.tag));
    }
    store()->flush();
    HUDLayer* hud = showHub(1);
    for (const LoadCase& c : kCases) {
        SCOPED_TRACE(c.tag);
        // Dress is left out here; its hold at 100 is checked after the first frame.
        if (c.tag != 113) {
            EXPECT_FLOAT_EQ(meter(hud, c.tag), c.shown) << "loaded before the first frame";
        }
    }
    game().step(1);
    for (const LoadCase& c : kCases) {
        SCOPED_TRACE(c.tag);
        EXPECT_FLOAT_EQ(meter(hud, c.tag), c.shown);
        // The default of 999 tells a missing key from a stored zero. Tag 115 starts without a key
        // and must read 0, so the test fails if the first frame did not write it.
        EXPECT_FLOAT_EQ(store()->getFloatForKey(viewKey(c.tag), 999), c.storedAfterFirstFrame);
    }
}

// Walks through 150 s a second at a time and compares each meter with a formula: 60 less the
// number of whole periods passed. Food after 50 s is 60 - 50 / 25 = 58.
TEST_F(HubTest, TickLowersEachMeterOnItsOwnPeriodAndStoresIt)
{
    storeMeters(60);
    HUDLayer* hud = showHub(1);
    const int kTags[] = {112, 113, 114, 115, 116, 117};
    const int kPeriods[] = {35, 0, 25, 25, 30, 50}; // seconds; 0: never falls
    for (int second = 1; second <= 150; ++second) {
        // Each second is split into 59 frames and one, so that the value just before the tick can
        // be checked too.
        game().step(59);
        for (int i = 0; i < 6; ++i) {
            // The period is tested for zero first, which keeps the dress meter out of the modulo.
            // In second 50 food must still show 60 - (2 - 1) = 59 here and drop to 58 in the next
            // frame.
            if (kPeriods[i] && second % kPeriods[i] == 0) {
                ASSERT_FLOAT_EQ(meter(hud, kTags[i]), 60 - float(second / kPeriods[i] - 1))
                    << kTags[i] << " falls in the 60th frame of second " << second << ", not before";
            }
        }
        game().step(1);
        ASSERT_EQ(hud->tickCount, second);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(kTags[i]);
            // The integer division drops the unfinished period: care at second 69 is 60 - 69 / 35
            // = 59, and at second 70 it is 58.
            const float expected = kPeriods[i] ? 60 - float(second / kPeriods[i]) : 100;
            ASSERT_FLOAT_EQ(meter(hud, kTags[i]), expected) << "after second " << second;
            if (kPeriods[i]) {
                ASSERT_FLOAT_EQ(store()->getFloatForKey(viewKey(kTags[i])), expected) << "stored in the tick";
            }
        }
    }
    // 150 s in one room: care 4 points, food and toilet 6, bath 5, sleep 3.
    EXPECT_FLOAT_EQ(meter(hud, 112), 56);
    EXPECT_FLOAT_EQ(meter(hud, 114), 54);
    EXPECT_FLOAT_EQ(meter(hud, 115), 54);
    EXPECT_FLOAT_EQ(meter(hud, 116), 55);
    EXPECT_FLOAT_EQ(meter(hud, 117), 57);
}

// The store file as another process sees it: the committed value of a float key, and a counter that moves
// with every commit.
class StoreFileView {
public:
    // Opens a read-only connection of its own. This matters because SQLite's data_version moves
    // only for commits made by other connections.
    explicit StoreFileView(const std::string& path) { sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr); }
    ~StoreFileView() { sqlite3_close(db_); }
    // Only a difference between two results means anything; the number itself does not.
    long long commits() { return query("PRAGMA data_version", nullptr); }
    // The value goes through an integer read, so this suits whole values such as 59. A key without
    // a row gives -1.
    double committed(const std::string& key) { return double(query("SELECT value FROM store WHERE key = ?1", &key)); }

private:
    // Returns the first column of the first row, or -1 when the statement cannot be prepared or
    // yields no row. A null key means that the statement has no parameter to bind.
    long long query(const char* sql, const std::string* key)
    {
        sqlite3_stmt* stmt = nullptr;
        long long out = -1;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK) {
            if (key)
                sqlite3_bind_text(stmt, 1, key->c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW)
                out = sqlite3_column_int64(stmt, 0);
        }
        // Finalizing on each path ends the read, so the next call sees newer commits. SQLite
        // accepts a null statement here, which covers a failed prepare.
        sqlite3_finalize(stmt);
        return out;
    }
    sqlite3* db_ = nullptr;
};

TEST_F(HubTest, TheHubsWritesReachTheDiskAtMostOnceAFrameAndAtTheFramesEnd)
{
    storeMeters(60);
    showHub(1);
    // The view is opened after the hub is built, and its first version is the baseline, so commits
    // made during the set-up are not counted.
    StoreFileView disk(store()->getFilePath());
    int framesWithACommit = 0;
    long long version = disk.commits();
    // 26 s are 1560 frames, enough to pass the food meter's fall in frame 1500.
    for (int frame = 1; frame <= 26 * 60; ++frame) {
        game().step(1);
        const long long now = disk.commits();
        // The comparison adds 1 for a frame in which the version moved and 0 for a quiet one.
        framesWithACommit += now != version;
        version = now;
        // The food meter falls every 25 s: durable when the frame that lowers it ends.
        if (frame == 25 * 60) {
            ASSERT_EQ(disk.committed(viewKey(114)), 59) << "frame " << frame;
        }
    }
    EXPECT_GT(framesWithACommit, 0);
    // One commit in the first frame, one per second of ticking: never eleven a frame, nor one a quiet frame.
    EXPECT_LE(framesWithACommit, 1 + 26 + 1);
}

// Three visits of 20 s make 60 s, longer than each decay period. A count carried from one hub to
// the next would have lowered the meters, but no single visit reaches the shortest period of 25 s.
TEST_F(HubTest, EveryHubCountsFromZeroSoShortVisitsNeverLowerAMeter)
{
    storeMeters(60);
    for (int visit = 0; visit < 3; ++visit) {
        showHub(1);
        game().stepSeconds(20);
    }
    for (int tag = 112; tag <= 117; ++tag)
        EXPECT_FLOAT_EQ(store()->getFloatForKey(viewKey(tag)), 60) << tag;
}

TEST_F(HubTest, EmptyMeterStaysEmptyUnderTheTick)
{
    storeMeters(0);
    HUDLayer* hud = showHub(1);
    // 50 s is the longest period, so each of the falling meters has come due at least once and
    // would be below zero if the tick did not stop there.
    game().stepSeconds(50);
    for (int tag : {112, 114, 115, 116, 117})
        EXPECT_FLOAT_EQ(meter(hud, tag), 0) << tag;
    EXPECT_EQ(isTired, 1);
    EXPECT_EQ(isWantToilet, 1);
}

// Follows the opacity and visibility of one label through a single change, a run of changes and
// the fade, counting frames from the last change.
TEST_F(HubTest, ChangedMeterFlashesItsLabelUntilTwoSecondsAfterTheLastChange)
{
    storeMeters(60);
    HUDLayer* hud = showHub(0); // room 0: no entry flash
    game().step(1);
    eng::Node* label = child(hud, 114, HUDLayer::kPercentLabelTag);
    eng::Node* frame = child(hud, 114, HUDLayer::kPercentFrameTag);
    ASSERT_FALSE(label->isVisible());

    // Half a point keeps the text "60%" but is a change, so it flashes.
    hud->meterFill(114)->setPercentage(60.5f);
    game().step(1);
    EXPECT_EQ(labelText(hud, 114), "60%");
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(label->getOpacity(), 255);

    // A change every frame for 1 s keeps restarting the flash.
    for (int i = 0; i < 60; ++i) {
        // The value differs in each frame, from 61 up to 66.9, so the flash starts afresh each
        // time and never gets as far as fading.
        hud->meterFill(114)->setPercentage(61 + i * 0.1f);
        game().step(1);
        ASSERT_EQ(label->getOpacity(), 255);
    }
    game().step(60);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getOpacity(), 255) << "full for 1 s after the last change";
    // Frame 90 after the last change, halfway through the second in which the label fades.
    game().step(30);
    EXPECT_LT(label->getOpacity(), 255) << "fading";
    EXPECT_TRUE(label->isVisible());
    // Brings the total to 60 + 30 + 31 = 121 frames, one past the 2 s mark.
    game().step(31);
    EXPECT_FALSE(label->isVisible()) << "hidden 2 s after the last change";
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(child(hud, 112, HUDLayer::kPercentLabelTag)->isVisible()) << "only the changed meter flashes";
}

// The bonus is random, so the test checks a range and the step size instead of an exact value. It
// runs for about 20 s in total, less than the 35 s after which care would fall and disturb the
// result.
TEST_F(HubTest, PettingRaisesTheCareMeterByHalfAPointInAboutOneFrameInFive)
{
    storeMeters(10);
    HUDLayer* hud = showHub(1);
    game().step(1);
    isPetContinue = true;
    // One frame in five of 600 gives about 120 raises, or 60 points. Starting from 10 leaves room:
    // even the upper limit of 160 raises ends at 90, so the cap at 100 does not distort the count.
    game().step(600);
    const float rise = meter(hud, 112) - 10;
    // Doubling turns steps of 0.5 into whole numbers, so a raise of another size leaves a fraction
    // and fails.
    EXPECT_EQ(rise * 2, float(int(rise * 2))) << "in steps of 0.5";
    EXPECT_GT(rise, 0.5f * 80);
    EXPECT_LT(rise, 0.5f * 160);
    EXPECT_FLOAT_EQ(store()->getFloatForKey(viewKey(112)), meter(hud, 112));

    isPetContinue = false;
    const float held = meter(hud, 112);
    game().step(300);
    EXPECT_FLOAT_EQ(meter(hud, 112), held) << "no bonus without stroking (and no tick yet)";

    hud->meterFill(112)->setPercentage(100);
    isPetContinue = true;
    game().step(300);
    EXPECT_FLOAT_EQ(meter(hud, 112), 100) << "a full meter stays full";
    isPetContinue = false;
}

TEST_F(HubTest, HubUnderAPushedGameNeitherFallsNorStores)
{
    storeMeters(60);
    HUDLayer* hud = showHub(1);
    game().stepSeconds(20);
    director()->pushScene(PaintView::createScene());
    game().step(1);
    ASSERT_EQ(game().runningSceneName(), "PaintView");
    // 12 is a marker. A running hub would overwrite it with 60 in its next frame, so finding it
    // intact later shows that the hub did not run.
    store()->setFloatForKey(lastKey(112), 12);
    store()->flush();
    // 60 s would be enough to lower each of the decaying meters if the covered hub still ticked.
    game().stepSeconds(60);
    EXPECT_EQ(hud->tickCount, 20);
    EXPECT_FLOAT_EQ(store()->getFloatForKey(lastKey(112)), 12) << "the paused hub writes nothing";
    EXPECT_FLOAT_EQ(store()->getFloatForKey(viewKey(114)), 60);

    director()->popScene();
    game().step(1);
    // 20 s before the game and 5 s after it add up to the 25 s of the food meter, which therefore
    // falls to 59 now.
    game().stepSeconds(5);
    EXPECT_EQ(hud->tickCount, 25) << "the count goes on where it stopped";
    EXPECT_FLOAT_EQ(store()->getFloatForKey(viewKey(114)), 59);
    EXPECT_FLOAT_EQ(store()->getFloatForKey(lastKey(112)), 60);
}

} // namespace
