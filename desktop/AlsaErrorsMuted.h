#pragma once
// While one is alive, alsa-lib's own error lines are dropped instead of printed on stderr. SDL probes for
// a sound card through alsa-lib, which on a machine without one prints some nine lines of its configuration
// search before SDL reports the one reason the run logs. Nothing else of alsa-lib's changes. Game thread.
class AlsaErrorsMuted {
public:
    AlsaErrorsMuted();
    // Puts alsa-lib's default error printing back.
    ~AlsaErrorsMuted();
    AlsaErrorsMuted(const AlsaErrorsMuted&) = delete;
    AlsaErrorsMuted& operator=(const AlsaErrorsMuted&) = delete;
};
