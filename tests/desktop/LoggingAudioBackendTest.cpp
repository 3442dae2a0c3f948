// Every sound call the game makes is one "sound:" line naming the file inside the pack, the loop and the
// id, and still reaches the backend that plays it.
#include "desktop/LoggingAudioBackend.h"
#include "platform/audio/RecordingAudioBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Makes each call once on the logging wrapper, plus extra plays for a looped and a failing effect,
// then compares two records: the lines handed to the callback and the operations that reached the
// wrapped backend.
TEST(LoggingAudioBackend, OneLinePerCallAndTheCallPassedOn)
{
    auto recording = std::make_unique<eng::RecordingAudioBackend>();
    // Taken before the move below hands ownership to the wrapper; the pointer stays usable as long
    // as `backend` lives.
    eng::RecordingAudioBackend* inner = recording.get();
    // Two files get a length. The path played as id 5 gets none, and its play is expected to fail.
    inner->lengths().setLength("/pack/sounds/Tap.mp3", 1.0);
    inner->lengths().setLength("/pack/Bed.mp3", 5.0);
    std::vector<std::string> lines;
    // "/pack" is the prefix cut from logged names: "/pack/sounds/Tap.mp3" is logged as
    // "sounds/Tap.mp3", while a path outside it is logged whole.
    LoggingAudioBackend backend(std::move(recording), "/pack",
                                [&lines](const std::string& line) { lines.push_back(line); });

    EXPECT_TRUE(backend.playEffect(3, "/pack/sounds/Tap.mp3", false, 1, 0, 1));
    EXPECT_TRUE(backend.playEffect(4, "/pack/sounds/Tap.mp3", true, 1, 0, 1));
    EXPECT_FALSE(backend.playEffect(5, "/elsewhere/none.mp3", false, 1, 0, 1));
    backend.pauseEffect(3);
    backend.resumeEffect(3);
    backend.stopEffect(4);
    backend.pauseAllEffects();
    backend.resumeAllEffects();
    backend.stopAllEffects();
    backend.setEffectsVolume(0.5f);
    EXPECT_TRUE(backend.playMusic("/pack/Bed.mp3", true));
    backend.pauseMusic();
    backend.resumeMusic();
    backend.setMusicVolume(0);
    backend.stopMusic();
    // Preloading reaches the inner backend without writing a line, so 16 recorded operations stand
    // against 15 lines.
    backend.preloadEffect("/pack/sounds/Tap.mp3");
    backend.advance(0.1);

    // Comparing the whole list checks the order too, and fails on an extra line as well as on a
    // missing one.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "sound: playEffect sounds/Tap.mp3 loop=0 id=3",
                         "sound: playEffect sounds/Tap.mp3 loop=1 id=4",
                         "sound: playEffect /elsewhere/none.mp3 loop=0 id=5 failed",
                         "sound: pauseEffect id=3",
                         "sound: resumeEffect id=3",
                         "sound: stopEffect id=4",
                         "sound: pauseAllEffects",
                         "sound: resumeAllEffects",
                         "sound: stopAllEffects",
                         "sound: effectsVolume 0.5",
                         "sound: playMusic Bed.mp3 loop=1",
                         "sound: pauseMusic",
                         "sound: resumeMusic",
                         "sound: musicVolume 0",
                         "sound: stopMusic",
                     }));
    using Op = eng::RecordingAudioBackend::Op;
    std::vector<Op> ops;
    for (const auto& e : inner->events())
        ops.push_back(e.op);
    // The failed play is among the three PlayEffect entries: the wrapper passes the call on and
    // learns of the failure from the result.
    EXPECT_EQ(ops, (std::vector<Op>{Op::PlayEffect, Op::PlayEffect, Op::PlayEffect, Op::PauseEffect,
                                    Op::ResumeEffect, Op::StopEffect, Op::PauseAllEffects, Op::ResumeAllEffects,
                                    Op::StopAllEffects, Op::EffectsVolume, Op::PlayMusic, Op::PauseMusic,
                                    Op::ResumeMusic, Op::MusicVolume, Op::StopMusic, Op::Preload}));
    // Time has to be passed on as well; the inner clock moves only if the wrapper forwards
    // advance().
    EXPECT_DOUBLE_EQ(inner->time(), 0.1);
}

} // namespace
