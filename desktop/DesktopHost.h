#pragma once
// The host side of `tobble`: a handler for every host method the game calls (the activity's listening,
// sound, permission, instance and language calls, the share bridge, the full-screen advertisement and the
// analytics report), keeping what a window shows of them (the microphone marker). The program logs each
// call through the host-call observer ("host: Class.method(arg)"); the handlers themselves write nothing,
// and sharing touches no file outside the data directory.
#include <atomic>
#include <string>

class DesktopHost {
public:
    DesktopHost() = default;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Registers every handler with the host-call facility (replacing earlier ones of the same methods).
    // The handlers refer to this object, which must outlive them (clear the facility first). Any thread.
    void registerMethods();

    // True between "startListening" and "stopListnening" (the window's microphone marker). Any thread.
    bool isListening() const { return listening_; }
    // The host's own sound switch: "startSound" turns it on, "stopSound" off; on until told. Any thread.
    bool isSoundOn() const { return soundOn_; }
    // The language index last handed over by "call_multilang", or -1. Any thread.
    int languageIndex() const { return languageIndex_; }
    // How many screenshots "SaveImageAndroidJNI" was asked to share. Any thread.
    int shareCount() const { return shares_; }

private:
    std::atomic<bool> listening_{false};
    std::atomic<bool> soundOn_{true};
    std::atomic<int> languageIndex_{-1};
    std::atomic<int> shares_{0};
};
