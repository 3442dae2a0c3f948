/*
 * Drives the audio engine through its public calls while a recording backend takes the place of
 * real output, then checks both the engine's answers and what the backend noted. The sounds are
 * small text files with a table of lengths beside them, so a sound's end depends on stepped time
 * and not on decoding. Tests move time with frames(), which puts the ends on exact frame counts.
 * The engine and the search paths are shared by the whole process, so the fixture ends the one and
 * restores the other after each test.
 */
#include "AudioTestSupport.h"
#include "files/MediaTestSupport.h"

#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/files/FileUtils.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using media_test::LogCapture;
using media_test::ScratchDir;
using Op = eng::RecordingAudioBackend::Op;

// At this step 0.5 s is 30 frames and 0.25 s is 15; the frame counts in the tests are worked out
// from it.
constexpr double kFrame = 1.0 / 60.0;

// A fresh engine over a recording backend, with a scratch asset folder holding a length table.
class SimpleAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be read before the next call replaces the list, or TearDown would have nothing to
        // put back.
        savedSearch_ = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->setSearchPaths({scratch_.dir()});
        // Bytes do not matter for names the table lists: the table gives their length.
        for (const char* name : {"Slap Tap.mp3", "Other button.mp3", "main screen.mp3", "PeePee.mp3", "short.mp3"})
            std::ofstream(scratch_.dir() + name) << "stand-in";
        // One row per sound: name, tab, seconds. The 0 for short.mp3 feeds the zero-length case.
        std::ofstream(scratch_.dir() + "sound-lengths.tsv")
            << "Slap Tap.mp3\t0.5\nOther button.mp3\t0.25\nmain screen.mp3\t8\nPeePee.mp3\t1.2\nshort.mp3\t0\n";
        // It has no row in the table, so no length can come from there and playEffect has to
        // refuse it.
        std::ofstream(scratch_.dir() + "garbage.mp3") << "not a sound at all";
        audio_ = eng::SimpleAudioEngine::getInstance();
        auto backend = std::make_unique<eng::RecordingAudioBackend>();
        // Taken before the move, which leaves the unique_ptr empty.
        rec_ = backend.get();
        audio_->setBackend(std::move(backend));
        // Starts the log empty, whatever installing the backend recorded, so tests can check
        // events by position, such as front() or ev[0].
        rec_->clearEvents();
    }
    void TearDown() override
    {
        // The next getInstance() then builds a new engine, so volumes set in one test do not reach
        // the next.
        eng::SimpleAudioEngine::end();
        eng::FileUtils::getInstance()->setSearchPaths(savedSearch_);
    }

    // Steps one frame at a time, as a game loop would, so frames(15) is fifteen updates that add
    // up to 0.25 s.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            audio_->update(kFrame);
    }
    std::string path(const std::string& name) const { return scratch_.dir() + name; }

    ScratchDir scratch_;
    std::vector<std::string> savedSearch_;
    eng::SimpleAudioEngine* audio_ = nullptr;
    // Not owned: the backend belongs to the engine, so this must not be used after end() or after
    // another setBackend().
    eng::RecordingAudioBackend* rec_ = nullptr;
};

TEST_F(SimpleAudioEngineTest, EffectIdsAreNonZeroIncreasingAndVoicesOverlap)
{
    const unsigned a = audio_->playEffect("Slap Tap.mp3");
    const unsigned b = audio_->playEffect("Slap Tap.mp3");
    // The arguments after the name are loop, speed, pan and gain. Pan and gain differ, so swapping
    // them would fail the checks below.
    const unsigned c = audio_->playEffect("Other button.mp3", true, 1, 0.5f, 0.25f);
    EXPECT_NE(a, 0u);
    // Strictly rising ids also make b and c non-zero once a is.
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_NE(c, eng::kInvalidAudioId);
    ASSERT_EQ(rec_->playingEffects().size(), 3u);
    const auto* voice = rec_->findEffect(c);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->file, path("Other button.mp3"));
    EXPECT_TRUE(voice->loop);
    EXPECT_EQ(voice->pan, 0.5f);
    EXPECT_EQ(voice->gain, 0.25f);
    // Voices carry the full path, while this list holds the names as they were asked for, in play
    // order and with repeats.
    EXPECT_EQ(rec_->playedEffectNames(), (std::vector<std::string>{"Slap Tap.mp3", "Slap Tap.mp3", "Other button.mp3"}));
}

TEST_F(SimpleAudioEngineTest, OneShotsEndByThemselvesAsGameTimePasses)
{
    const unsigned tap = audio_->playEffect("Slap Tap.mp3");      // 0.5 s = 30 frames
    const unsigned loop = audio_->playEffect("PeePee.mp3", true);
    const unsigned fast = audio_->playEffect("Slap Tap.mp3", false, 2.0f);   // twice as fast: 15 frames
    // A zero-length sound still gets a usable id and counts as playing until the first update.
    const unsigned empty = audio_->playEffect("short.mp3");
    EXPECT_TRUE(audio_->isEffectPlaying(empty));
    frames(1);
    EXPECT_FALSE(audio_->isEffectPlaying(empty)) << "a zero-length sound is over after one frame";
    // 1 + 13 = 14 frames, one short of the 15 that the double-speed voice lasts.
    frames(13);
    EXPECT_TRUE(audio_->isEffectPlaying(fast));
    frames(1);
    EXPECT_FALSE(audio_->isEffectPlaying(fast));
    // 15 + 14 = 29 frames, one short of the 30 for the voice at normal speed.
    frames(14);
    EXPECT_TRUE(audio_->isEffectPlaying(tap)) << "29 frames";
    frames(1);
    EXPECT_FALSE(audio_->isEffectPlaying(tap)) << "30 frames";
    // 600 frames are 10 s, more than eight times the loop's 1.2 s.
    frames(600);
    EXPECT_TRUE(audio_->isEffectPlaying(loop)) << "a looped effect never ends";

    // The ends come in the order they happen, not the order of starting: tap was started first but
    // ends last, and the loop is absent.
    std::vector<std::pair<unsigned, double>> ended;
    for (const auto& e : rec_->events())
        if (e.op == Op::EffectEnded)
            ended.emplace_back(e.id, e.time);
    ASSERT_EQ(ended.size(), 3u);
    EXPECT_EQ(ended[0].first, empty);
    EXPECT_EQ(ended[1].first, fast);
    // 0.5 s at double speed is 0.25 s. The tolerance is there because adding up 1/60 in floating
    // point is not exact.
    EXPECT_NEAR(ended[1].second, 0.25, 1e-9);
    EXPECT_EQ(ended[2].first, tap);
    EXPECT_NEAR(ended[2].second, 0.5, 1e-9);
}

TEST_F(SimpleAudioEngineTest, PausedEffectsHoldTheirPlaceAndStopEndsThem)
{
    const unsigned tap = audio_->playEffect("Slap Tap.mp3");
    frames(20);
    audio_->pauseEffect(tap);
    // Far more than the 10 frames left, so a pause that let time run on would end the voice here.
    frames(100);
    EXPECT_TRUE(audio_->isEffectPlaying(tap)) << "paused counts as playing";
    EXPECT_TRUE(rec_->findEffect(tap)->paused);
    audio_->resumeEffect(tap);
    frames(9);
    EXPECT_TRUE(audio_->isEffectPlaying(tap));
    frames(1);
    EXPECT_FALSE(audio_->isEffectPlaying(tap)) << "20 + 10 unpaused frames";

    // Looped, so only stopEffect can end it.
    const unsigned other = audio_->playEffect("Other button.mp3", true);
    audio_->stopEffect(other);
    EXPECT_FALSE(audio_->isEffectPlaying(other));
    // Finished, stopped, unknown and invalid ids are all harmless.
    for (unsigned id : {tap, other, 12345u, eng::kInvalidAudioId, 0u}) {
        audio_->stopEffect(id);
        audio_->pauseEffect(id);
        audio_->resumeEffect(id);
    }
    // Also shows that resuming a finished or stopped id does not bring its voice back.
    EXPECT_TRUE(rec_->playingEffects().empty());
}

TEST_F(SimpleAudioEngineTest, AllEffectsCallsNeverTouchTheMusic)
{
    audio_->playBackgroundMusic("main screen.mp3", true);
    const unsigned a = audio_->playEffect("PeePee.mp3", true);
    const unsigned b = audio_->playEffect("Other button.mp3", true);
    // Paused on its own first, to find out below whether resumeAllEffects keeps single pauses; it
    // does not.
    audio_->pauseEffect(b);

    audio_->pauseAllEffects();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    EXPECT_TRUE(rec_->findEffect(a)->paused);
    audio_->resumeAllEffects();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    EXPECT_FALSE(rec_->findEffect(a)->paused);
    EXPECT_FALSE(rec_->findEffect(b)->paused) << "resume all also resumes a singly paused effect";
    audio_->stopAllEffects();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    EXPECT_TRUE(rec_->playingEffects().empty());
}

TEST_F(SimpleAudioEngineTest, NewMusicReplacesTheOldAndPauseResumeStop)
{
    audio_->playBackgroundMusic("main screen.mp3", true);
    EXPECT_EQ(rec_->musicFile(), path("main screen.mp3"));
    audio_->pauseBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    EXPECT_TRUE(rec_->isMusicPaused());
    frames(1000);
    audio_->resumeBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    // 1000 frames are about 16.7 s, more than twice the track's 8 s, so it has had to start over.
    frames(1000);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying()) << "looped music goes on";

    audio_->playBackgroundMusic("Other button.mp3");
    EXPECT_EQ(rec_->musicFile(), path("Other button.mp3"));
    EXPECT_FALSE(rec_->isMusicLooping());
    // 15 frames are the 0.25 s the table gives this file.
    frames(15);
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying()) << "music played once ends after its length";
    EXPECT_EQ(rec_->events().back().op, Op::MusicEnded);

    // Puts a track back on, so the failing call below has something to leave alone.
    audio_->playBackgroundMusic("main screen.mp3", true);
    LogCapture log;
    audio_->playBackgroundMusic("no such music.mp3", true);
    EXPECT_EQ(log.count("no such music.mp3"), 1);
    EXPECT_EQ(rec_->musicFile(), path("main screen.mp3")) << "a missing file leaves the music as it was";
    audio_->stopBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    EXPECT_EQ(rec_->musicFile(), "");
}

TEST_F(SimpleAudioEngineTest, VolumesClampAndStayApart)
{
    EXPECT_EQ(audio_->getEffectsVolume(), 1.0f);
    EXPECT_EQ(audio_->getBackgroundMusicVolume(), 1.0f);
    struct Case { float set, expected; };
    const Case cases[] = {{0.5f, 0.5f}, {-1, 0}, {2, 1}, {0, 0}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        audio_->setEffectsVolume(c.set);
        EXPECT_EQ(audio_->getEffectsVolume(), c.expected);
        // The backend gets the clamped value, not the raw one.
        EXPECT_EQ(rec_->effectsVolume(), c.expected);
        // Feeds the music the mirrored value: -1 becomes 2 and clamps to 1 while the effects are
        // at 0, so a volume shared by both would show.
        audio_->setBackgroundMusicVolume(1 - c.set);
        EXPECT_EQ(audio_->getBackgroundMusicVolume(), std::clamp(1 - c.set, 0.0f, 1.0f));
        EXPECT_EQ(rec_->musicVolume(), audio_->getBackgroundMusicVolume());
        EXPECT_EQ(audio_->getEffectsVolume(), c.expected) << "music volume leaves the effects volume alone";
    }

    // A new backend gets the volumes; a new engine starts at 1.
    audio_->setEffectsVolume(0.25f);
    auto next = std::make_unique<eng::RecordingAudioBackend>();
    auto* nextRec = next.get();
    audio_->setBackend(std::move(next));
    // The volume was set before this backend came, so the engine must hand on its stored value
    // when installing it.
    EXPECT_EQ(nextRec->effectsVolume(), 0.25f);
    eng::SimpleAudioEngine::end();
    EXPECT_EQ(eng::SimpleAudioEngine::getInstance()->getEffectsVolume(), 1.0f);
}

TEST_F(SimpleAudioEngineTest, FilesThatCannotBePlayedGiveTheInvalidIdAndOneLine)
{
    struct Case { const char* what; const char* file; };
    const Case cases[] = {
        {"missing file", "no such sound.mp3"},
        {"not a sound and not in the table", "garbage.mp3"},
        {"empty name", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        EXPECT_EQ(audio_->playEffect(c.file), eng::kInvalidAudioId);
        EXPECT_EQ(log.lines().size(), 1u);
        // With an empty name there is nothing to look for in the log, so only the number of lines
        // is checked.
        if (*c.file) {
            EXPECT_EQ(log.count(c.file), 1);
        }
    }
    EXPECT_TRUE(rec_->playingEffects().empty());
    EXPECT_TRUE(rec_->playedEffectNames().empty());
    // A failed play does not use up an id.
    const unsigned first = audio_->playEffect("Slap Tap.mp3");
    EXPECT_EQ(audio_->playEffect("Slap Tap.mp3"), first + 1);
}

TEST_F(SimpleAudioEngineTest, VoicesBeyondTheLimitFail)
{
    // Looped voices, and no frames stepped, so no slot frees itself while the limit is being
    // filled.
    for (int i = 0; i < eng::kMaxEffectVoices; ++i)
        ASSERT_NE(audio_->playEffect("PeePee.mp3", true), eng::kInvalidAudioId);
    LogCapture log;
    EXPECT_EQ(audio_->playEffect("Slap Tap.mp3"), eng::kInvalidAudioId);
    EXPECT_EQ(log.count("Slap Tap.mp3"), 1);
    // Freeing a single slot is enough for the next play to succeed.
    audio_->stopEffect(rec_->playingEffects().front().id);
    EXPECT_NE(audio_->playEffect("Slap Tap.mp3"), eng::kInvalidAudioId);
}

TEST_F(SimpleAudioEngineTest, PreloadAndUnload)
{
    audio_->preloadEffect("Slap Tap.mp3");
    // Looped, so its end below can only come from the unload.
    const unsigned a = audio_->playEffect("Slap Tap.mp3", true);
    const unsigned b = audio_->playEffect("PeePee.mp3", true);
    audio_->unloadEffect("Slap Tap.mp3");
    EXPECT_FALSE(audio_->isEffectPlaying(a)) << "unloading stops the file's voices";
    EXPECT_TRUE(audio_->isEffectPlaying(b));
    LogCapture log;
    audio_->preloadEffect("no such sound.mp3");
    audio_->unloadEffect("no such sound.mp3");
    // One line for the two calls together, not one for each.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(rec_->events().front().op, Op::Preload);
    EXPECT_TRUE(rec_->events().front().accepted);
}

TEST_F(SimpleAudioEngineTest, EventsCarryTheGameTime)
{
    frames(60);
    const unsigned id = audio_->playEffect("Other button.mp3");
    frames(30);
    audio_->stopEffect(id);
    const auto& ev = rec_->events();
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].op, Op::PlayEffect);
    EXPECT_NEAR(ev[0].time, 1.0, 1e-9);
    EXPECT_EQ(ev[1].op, Op::EffectEnded);
    EXPECT_NEAR(ev[1].time, 1.25, 1e-9);
    // The voice ended 15 frames before the stop, at 1.25 s, yet the stop call is still recorded,
    // at (60 + 30) / 60 = 1.5 s.
    EXPECT_EQ(ev[2].op, Op::StopEffect);
    EXPECT_NEAR(ev[2].time, 1.5, 1e-9);
}

} // namespace
