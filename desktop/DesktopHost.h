#pragma once
// The host side of `tobble`: a handler for every host method the game calls (the activity's listening,
// sound, permission, instance, language and download calls, the share bridge, the full-screen advertisement
// and the analytics report), keeping what a window shows of them (the microphone marker). The program logs
// each call through the host-call observer ("host: Class.method(arg)"); sharing touches no file outside the
// data directory.
//
// Downloads: the asset pack's videos/ folder stands in for the server. With downloads on (the window) a
// request for a video the pack has completes kDownloadFrames frames later (deliverVideo: the file copied
// into the data directory, then the downloadVideoSuccess entry point), once however often it was asked for
// while pending; a request for a video the pack lacks is logged and never completes. With downloads off
// (headless) nothing completes by itself: a script reports a download with `host downloadVideoSuccess NAME`,
// which the program hands to deliverVideo.
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace eng {
class Harness;
}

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

    // Frames of 1/60 s a download takes: 2 s of game time.
    static constexpr int kDownloadFrames = 120;
    // From now on requests of videos in `assetDir`'s videos/ folder complete by themselves (advanceDownloads).
    // Any thread.
    void enableDownloads(const std::string& assetDir);
    // One frame passed: the downloads due complete through deliverVideo. Game thread.
    void advanceDownloads(eng::Harness& harness);
    // How many downloads are pending. Any thread.
    int pendingDownloads() const;

    // What a host does once the video `name` has arrived: copies the pack's videos/`name` into the data
    // directory when the pack has it and the directory lacks it (never through a link: one there is refused,
    // logged), then calls downloadVideoSuccess(name). A plain name the pack lacks copies nothing and logs one
    // line; the entry point is called all the same. A name that is not a plain file name (FileUtils::
    // isPlainFileName), or a copy that failed, logs one line and calls nothing. Game thread.
    static void deliverVideo(eng::Harness& harness, const std::string& name);

private:
    struct Download {
        std::string name;
        int framesLeft;
    };
    void requestDownload(const std::string& name);

    std::atomic<bool> listening_{false};
    std::atomic<bool> soundOn_{true};
    std::atomic<int> languageIndex_{-1};
    std::atomic<int> shares_{0};

    mutable std::mutex downloadsMutex_;
    std::string downloadAssetDir_;   // "" : downloads off
    std::vector<Download> downloads_;
};
