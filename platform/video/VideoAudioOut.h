#pragma once
// Plays one video's sound through the open SDL mixer, mixed in after the game's own sounds.
//
// Only when the mixer's device is open (the desktop program); headless runs have no device and the video
// widget keeps its own clock. The sound is heard only while the game keeps calling beat(), so a paused game,
// a covered scene or a dropped widget falls silent on its own. Game thread, except where it says.
#include <atomic>
#include <cstdint>

namespace eng {

class VideoDecoder;

class VideoAudioOut {
public:
    // The open device's rate and channel count when it takes interleaved signed 16-bit sound; false when
    // there is no device (or another format), so the caller keeps its own clock.
    static bool deviceFormat(int& rate, int& channels);

    // Plays `decoder`'s sound from now on (replacing any other); resets the count of frames played.
    static void attach(VideoDecoder* decoder);
    // Stops playing `decoder`'s sound; when this returns the device no longer reads from it.
    static void detach(VideoDecoder* decoder);
    // Audio frames of the attached decoder the device has played. Any thread.
    static uint64_t framesPlayed();
    // Gain 0..1 applied to the video's sound.
    static void setVolume(float volume);
    // Keeps the sound going for a moment more; called once per frame while the video plays.
    static void beat();
    // Silences the sound at once (a pause), until the next beat.
    static void hush();
};

} // namespace eng
