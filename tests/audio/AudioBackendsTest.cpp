// The sound-length lookup and the SDL_mixer backend (on SDL's dummy audio driver: no sound card needed).
#include "AudioTestSupport.h"
#include "files/MediaTestSupport.h"

#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/SoundLengths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using media_test::ScratchDir;

// Checks which source a length comes from, by giving the table and the files different answers.
TEST(SoundLengths, TableFirstThenDecoding)
{
    ScratchDir dir;
    audio_test::writeWav(dir.dir() + "decoded.wav", 0.75);
    audio_test::writeWav(dir.dir() + "listed.wav", 0.75);
    // listed.wav is 0.75 seconds long but listed as 1.5, so the answer reveals its source. Slap
    // Tap.mp3 has no file, so its 0.4 can come just from the table. The heading row and the line
    // without a tab must not spoil the rows around them.
    std::ofstream(dir.dir() + "sound-lengths.tsv") << "name\tseconds\n"
                                                    << "listed.wav\t1.5\n"
                                                    << "Slap Tap.mp3\t0.4\n"
                                                    << "broken line without tab\n";
    eng::SoundLengths lengths;
    struct Case { const char* what; std::string file; std::optional<double> expected; };
    const Case cases[] = {
        {"the table wins over the file", dir.dir() + "listed.wav", 1.5},
        {"names with spaces", dir.dir() + "Slap Tap.mp3", 0.4},
        {"not listed: decoded", dir.dir() + "decoded.wav", 0.75},
        {"neither listed nor a file", dir.dir() + "missing.wav", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto got = lengths.lengthOf(c.file);
        // Has to be fatal: once both sides agree, `expected` is known to hold a value wherever
        // `got` does, and both can be dereferenced below.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.expected, 1e-3);
        }
    }
    // A length set by hand must replace the 1.5 that the table has already supplied.
    lengths.setLength(dir.dir() + "listed.wav", 3);
    EXPECT_EQ(lengths.lengthOf(dir.dir() + "listed.wav"), 3.0);
}

TEST(SoundLengths, Mp3IsDecoded)
{
    const auto length = eng::SoundLengths::decodeLength(audio_test::toneMp3());
    ASSERT_TRUE(length.has_value());
    // MP3 audio is stored in whole frames, so the decoded length is held to a range instead of an
    // exact figure.
    EXPECT_GE(*length, 0.5);
    EXPECT_LE(*length, 0.6);
}

// Gives each test its own directory, sounds and mixer. Members are destroyed in reverse order, so
// the mixer goes before the directory its files are in; keep `dir_` declared first.
class MixerAudioBackendTest : public ::testing::Test {
protected:
    // Runs once, before any test here creates a mixer. The final 0 keeps a driver already set in
    // the environment, so a run can still choose another.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void SetUp() override
    {
        audio_test::writeWav(dir_.dir() + "tap.wav", 0.4);
        std::ofstream(dir_.dir() + "garbage.mp3") << "not a sound";
        mixer_ = eng::MixerAudioBackend::create();
        // A fatal failure in SetUp skips the test body, so the tests can use `mixer_` without
        // checking it.
        ASSERT_NE(mixer_, nullptr);
    }
    std::string file(const char* name) const { return dir_.dir() + name; }

    ScratchDir dir_;
    std::unique_ptr<eng::MixerAudioBackend> mixer_;
};

TEST_F(MixerAudioBackendTest, EffectsPlayPauseResumeAndStop)
{
    // Both effects loop, so neither can run out by itself while its state is being checked.
    ASSERT_TRUE(mixer_->playEffect(1, file("tap.wav"), true, 1, -0.5f, 0.8f));
    ASSERT_TRUE(mixer_->playEffect(2, audio_test::toneMp3(), true, 1, 0, 1));
    EXPECT_TRUE(mixer_->isEffectPlaying(1));
    EXPECT_TRUE(mixer_->isEffectPlaying(2));
    mixer_->pauseEffect(1);
    EXPECT_TRUE(mixer_->isEffectPlaying(1)) << "paused counts as playing";
    mixer_->resumeEffect(1);
    mixer_->stopEffect(1);
    EXPECT_FALSE(mixer_->isEffectPlaying(1));
    EXPECT_TRUE(mixer_->isEffectPlaying(2));
    // A stopped id, one never used and the invalid id: nothing is asserted, the calls just have to
    // return.
    for (unsigned id : {1u, 99u, eng::kInvalidAudioId}) {
        mixer_->stopEffect(id);
        mixer_->pauseEffect(id);
        mixer_->resumeEffect(id);
    }
    mixer_->setEffectsVolume(0.5f);
    mixer_->stopAllEffects();
    EXPECT_FALSE(mixer_->isEffectPlaying(2));
}

TEST_F(MixerAudioBackendTest, FilesThatCannotBeDecodedFail)
{
    EXPECT_FALSE(mixer_->playEffect(1, file("garbage.mp3"), false, 1, 0, 1));
    EXPECT_FALSE(mixer_->playEffect(2, file("missing.wav"), false, 1, 0, 1));
    EXPECT_FALSE(mixer_->preloadEffect(file("garbage.mp3")));
    EXPECT_TRUE(mixer_->preloadEffect(file("tap.wav")));
    EXPECT_FALSE(mixer_->playMusic(file("garbage.mp3"), true));
    EXPECT_FALSE(mixer_->isMusicPlaying());
}

TEST_F(MixerAudioBackendTest, MusicIsApartFromTheEffects)
{
    ASSERT_TRUE(mixer_->playMusic(audio_test::toneMp3(), true));
    // A sounding effect gives the calls on all effects something to act on while the music is
    // watched.
    ASSERT_TRUE(mixer_->playEffect(5, file("tap.wav"), true, 1, 0, 1));
    EXPECT_TRUE(mixer_->isMusicPlaying());
    mixer_->pauseAllEffects();
    EXPECT_TRUE(mixer_->isMusicPlaying());
    mixer_->resumeAllEffects();
    mixer_->stopAllEffects();
    EXPECT_TRUE(mixer_->isMusicPlaying());
    EXPECT_FALSE(mixer_->playMusic(file("garbage.mp3"), true));
    EXPECT_TRUE(mixer_->isMusicPlaying()) << "a file that cannot be played leaves the music as it was";
    mixer_->pauseMusic();
    // Paused music reports that it is not playing, whereas a paused effect still counts as
    // playing.
    EXPECT_FALSE(mixer_->isMusicPlaying());
    mixer_->resumeMusic();
    EXPECT_TRUE(mixer_->isMusicPlaying());
    mixer_->setMusicVolume(0.3f);
    mixer_->stopMusic();
    EXPECT_FALSE(mixer_->isMusicPlaying());
}

TEST_F(MixerAudioBackendTest, VoiceLimitAndUnload)
{
    // Looping sounds hold every voice, so none comes free before the next call asks for one more.
    for (unsigned id = 1; id <= unsigned(eng::kMaxEffectVoices); ++id)
        ASSERT_TRUE(mixer_->playEffect(id, file("tap.wav"), true, 1, 0, 1)) << id;
    EXPECT_FALSE(mixer_->playEffect(100, file("tap.wav"), true, 1, 0, 1));
    // Unloading must also stop every voice that plays the file, which the loop below checks and
    // which frees a voice for effect 101.
    mixer_->unloadEffect(file("tap.wav"));
    for (unsigned id = 1; id <= unsigned(eng::kMaxEffectVoices); ++id)
        EXPECT_FALSE(mixer_->isEffectPlaying(id));
    EXPECT_TRUE(mixer_->playEffect(101, file("tap.wav"), false, 1, 0, 1)) << "reloaded after unloading";
}

// Puts one file in each state, sounding, paused and idle, then spoils all three on disk. Whether a
// file still plays afterwards shows whether its decoded sound was kept.
TEST_F(MixerAudioBackendTest, IdleEffectsAreReleasedAndReloadedWhenPlayedAgain)
{
    audio_test::writeWav(file("loop.wav"), 0.4);
    audio_test::writeWav(file("paused.wav"), 0.4);
    ASSERT_TRUE(mixer_->playEffect(1, file("loop.wav"), true, 1, 0, 1));
    ASSERT_TRUE(mixer_->playEffect(2, file("paused.wav"), true, 1, 0, 1));
    mixer_->pauseEffect(2);
    // Played and then stopped, so this sound has been loaded but no voice uses it at the time of
    // the release.
    ASSERT_TRUE(mixer_->playEffect(3, file("tap.wav"), false, 1, 0, 1));
    mixer_->stopEffect(3);
    mixer_->releaseIdleEffects();
    EXPECT_TRUE(mixer_->isEffectPlaying(1));
    EXPECT_TRUE(mixer_->isEffectPlaying(2));
    // Each file now holds no sound: only what is still cached can play.
    for (const char* name : {"loop.wav", "paused.wav", "tap.wav"})
        std::ofstream(file(name), std::ios::trunc) << "not a sound";
    EXPECT_TRUE(mixer_->playEffect(4, file("loop.wav"), false, 1, 0, 1)) << "sounding: kept";
    EXPECT_TRUE(mixer_->playEffect(5, file("paused.wav"), false, 1, 0, 1)) << "paused: kept";
    EXPECT_FALSE(mixer_->playEffect(6, file("tap.wav"), false, 1, 0, 1)) << "idle: released, read again";
    audio_test::writeWav(file("tap.wav"), 0.4);
    // The refusal just before must not be remembered: with a valid file back in place, the same
    // name is read again and plays.
    EXPECT_TRUE(mixer_->playEffect(7, file("tap.wav"), false, 1, 0, 1));
}

} // namespace
