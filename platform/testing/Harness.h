#pragma once
// The harness that drives a running game frame by frame: the tests of every screen use it, and so does the
// program `tobble`.
//
// Sections: configuration · launch and relaunch · frames · input · the host's entry points and lifecycle ·
// the scene graph · what was recorded (sounds, host calls, log, scene changes) · pixels.
//
// A harness owns the process-wide engine state while it lives (director, store, file paths, audio, host
// calls, log sink, random seed), so only one may exist at a time. It knows nothing of the game: the
// application object, the game's globals, its clock and its entry points come in as functions.
//
// Launch (the constructor, unless HarnessConfig::launchNow is false):
//   1. the writable directory: HarnessConfig::dataDir, or a fresh temporary one removed at the end;
//   2. the asset search path: HarnessConfig::assetDir, else $TOBBLE_ASSET_DIR;
//   3. the store opened at <writable>/UserDefault.sqlite;
//   4. the audio backend (recording unless HarnessConfig::makeAudioBackend), host handlers cleared and
//      registerHostMethods run, every host call recorded, every log line captured (unless
//      HarnessConfig::keepRecords is false);
//   5. random seed, device language and local clock as configured;
//   6. the director reset, the game's globals reset, a view of 768 × 1024 set on the director;
//   7. the application object made: initGLContextAttrs, applicationDidFinishLaunching;
//   8. one launch frame of dt 0, which switches the first scene in (so runningScene() is set afterwards;
//      the first scheduler pass with real time is the first step()).
//
// Frames are exactly 1/60 s: Director::mainLoop, then the audio backend's time. Video widgets advance in
// the director's per-frame updates. Input calls queue the events and run the frames named in their
// comment, so after tap() the release has been dispatched.
//
// Game thread only (the thread that made the harness), except where a member says otherwise.
#include "platform/base/RefPtr.h"
#include "platform/base/Vec2.h"
#include "platform/engine/Node.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Application;
class AudioBackend;
class RecordingAudioBackend;
class RecordingHost;
class Renderer;
class Scene;

struct HarnessConfig {
    // --- the game (only makeApplication is required) ---

    // Makes the application object (e.g. the game's GameApplication).
    std::function<std::unique_ptr<Application>()> makeApplication;
    // Puts the game's process-wide variables back to their start values; run before every launch.
    std::function<void()> resetGameState;
    // Fixes the game's local clock at a local time, or gives it back to the system clock (nullopt).
    std::function<void(const std::optional<std::tm>& local)> setLocalClock;
    // Calls the native entry point `name` with `arg` as the host would; false for an unknown name.
    std::function<bool(const std::string& name, const std::string& arg)> callEntryPoint;
    // Registers host method handlers; run at every launch after the old handlers were cleared.
    std::function<void()> registerHostMethods;

    // --- the process ---

    // The asset pack; "" uses $TOBBLE_ASSET_DIR (and nothing when that is unset).
    std::string assetDir;
    // The writable directory; "" makes a fresh temporary one, removed when the harness ends.
    std::string dataDir;
    // The local time the game's clock shows, "YYYY-MM-DD HH:MM" (fixed: it does not move with frames);
    // "" leaves the system clock.
    std::string clock = "2024-01-15 09:00";
    // The device language code.
    std::string languageCode = "en";
    // The seed of eng::Random.
    uint32_t seed = 1;
    // Makes the audio backend; empty: a RecordingAudioBackend (then audio() records what was played).
    std::function<std::unique_ptr<AudioBackend>()> makeAudioBackend;
    // The view's frame in pixels and whether it is a real window.
    float frameWidth = 768, frameHeight = 1024;
    bool windowed = false;
    // False: the constructor prepares everything up to step 5 and waits for launch().
    bool launchNow = true;
    // False: no log line, host call, scene change or sound event is kept (the observers below still see
    // each one), so a long run does not grow; the record queries then answer empty and host() must not be
    // used. Tests keep them; the program does not.
    bool keepRecords = true;

    // --- observers (the program prints through these) ---

    // Each log line as it is written, with its tag ("tobble" for eng::log). Runs on the logging thread with
    // the log locked: must not log.
    std::function<void(const std::string& tag, const std::string& line)> onLogLine;
    // The class name of the new running scene's first layer (see sceneName), after each scene change.
    std::function<void(const std::string& name)> onSceneChange;
    // After each frame the harness runs (the window draws and presents here).
    std::function<void()> afterFrame;
};

class Harness {
public:
    // The dt of every frame.
    static constexpr double kFrameSeconds = 1.0 / 60;

    // Sets the process up and, with config.launchNow, launches (see the file comment). A failed launch is
    // logged and leaves no application (launched() false).
    explicit Harness(HarnessConfig config);
    // Ends the application, resets the director and the game's globals, closes the store, restores the log
    // sink, clock, language and host handlers, and removes a temporary writable directory.
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // --- launch and relaunch ---

    // Steps 6 to 8 of a launch; false (logged) when there is no application factory or start-up failed.
    bool launch();
    // A new process on the same writable directory: the application ends, the director and the game's globals
    // are reset, the store is closed and reopened from its file, the audio backend and every record (sounds,
    // host calls, log lines, scene changes) start afresh, then launch(). Clock, language and seed stay as set.
    bool relaunch();
    // True while an application object lives.
    bool launched() const { return app_ != nullptr; }
    Application* application() const { return app_.get(); }

    // --- frames ---

    // Runs `n` frames of 1/60 s.
    void step(int n = 1);
    // Runs the frames of `seconds` (rounded to whole frames: 0.3 s is 18 frames).
    void stepSeconds(double seconds);
    // Frames run since the last launch (the launch frame not counted).
    long long frames() const { return frames_; }

    // --- input (design units, origin bottom-left; `id` tells fingers apart) ---

    // Press, then release one frame later: runs 2 frames (the press is dispatched in the first, the release
    // in the second).
    void tap(float x, float y, int id = 0);
    // Taps the centre of `node`'s bounding box in world space: 2 frames. Ignores nullptr.
    void tap(const Node* node, int id = 0);
    // The finger goes down, moves, lifts: each runs 1 frame.
    void press(float x, float y, int id = 0);
    void move(float x, float y, int id = 0);
    void release(float x, float y, int id = 0);
    // Press at (x1, y1); then one move per frame for round(seconds × 60) frames (at least one), evenly to
    // (x2, y2); then release there: runs that many frames plus 2.
    void drag(float x1, float y1, float x2, float y2, double seconds, int id = 0);
    // The back key pressed, then released one frame later (listeners act on the release): 2 frames.
    void back();
    // One accelerometer reading in g: 1 frame. Listeners get it only while the accelerometer is switched on
    // (Device::setAccelerometerEnabled); every harness starts with it off.
    void accelerate(double x, double y, double z);

    // --- the host's side ---

    // Calls entry point `name` on this thread, as the host does, and returns at once (no frame runs);
    // false for an unknown name or when no entry-point function was configured.
    bool callEntryPoint(const std::string& name, const std::string& arg = "");
    // The same from a new thread, joined before it returns.
    bool callEntryPointFromThread(const std::string& name, const std::string& arg = "");
    // The application's background and foreground hooks (no frame runs).
    void background();
    void foreground();
    // Fixes the game's clock at "YYYY-MM-DD HH:MM"; false (clock unchanged) for other text. Seen by the next
    // Date the game makes, e.g. at relaunch().
    bool setClock(const std::string& text);
    void setClock(const std::tm& local);
    // Gives the game the system clock again.
    void useSystemClock();
    // The device language code for the next launch (and the running application object).
    void setLanguageCode(const std::string& code);

    // --- the scene graph ---

    // The director's running scene, or nullptr.
    Scene* runningScene() const;
    // The class name the program prints for `scene`: its first child that is a Layer, else its first child,
    // else the scene itself; demangled ("MainScreen"). "" for nullptr.
    static std::string sceneName(const Scene* scene);
    // sceneName of the running scene.
    std::string runningSceneName() const { return sceneName(runningScene()); }
    // Every node of the running scene, the scene first, depth-first, each parent before its children,
    // children in draw order.
    void forEachNode(const std::function<void(Node*)>& visit) const;
    // The nodes of the running scene that are a `T`, in forEachNode order.
    template <typename T>
    std::vector<T*> findAll() const
    {
        std::vector<T*> found;
        forEachNode([&](Node* node) {
            if (T* t = dynamic_cast<T*>(node))
                found.push_back(t);
        });
        return found;
    }
    // The first node of the running scene that is a `T`, or nullptr.
    template <typename T>
    T* find() const
    {
        T* found = nullptr;
        forEachNode([&](Node* node) {
            if (!found)
                found = dynamic_cast<T*>(node);
        });
        return found;
    }
    // The first node of the running scene with `tag` / `name`, or nullptr.
    Node* findByTag(int tag) const;
    Node* findByName(const std::string& name) const;
    // Every node of the running scene with `tag`.
    std::vector<Node*> findAllByTag(int tag) const;
    // The centre of `node`'s content box in world space (design units).
    static Vec2 worldCenter(const Node* node);

    // --- what was recorded since the launch (or clearRecords) ---

    // The recording audio backend; with a backend of HarnessConfig::makeAudioBackend an idle stand-in that
    // records nothing.
    RecordingAudioBackend& audio() const;
    // File names (last path component) of the effects played, in order.
    std::vector<std::string> effectsPlayed() const;
    // File names of the effects sounding or paused now, and of those among them that loop.
    std::vector<std::string> effectsSounding() const;
    std::vector<std::string> effectsLooping() const;
    // File names of the effects stopEffect stopped while they sounded (or were paused), in order.
    std::vector<std::string> effectsStopped() const;
    // How many times stopAllEffects reached the backend.
    int stopAllEffectsCount() const;
    // The file name of the music set up now (playing or paused), "" when none.
    std::string musicName() const;

    // The recording of host calls (only with HarnessConfig::keepRecords).
    RecordingHost& host() const { return *host_; }
    // The host calls as "Class.method(arg)", in order (any thread may have made them).
    std::vector<std::string> hostCalls() const;
    // How many calls of `method` were made.
    int hostCallCount(const std::string& method) const;

    // Every log line, in order. Any thread.
    std::vector<std::string> logLines() const;
    // Whether a log line contains `text`, and how many do. Any thread.
    bool logContains(const std::string& text) const;
    int logCount(const std::string& text) const;

    // sceneName of each scene that became the running one, in order (a stack that emptied gives "").
    const std::vector<std::string>& sceneHistory() const { return sceneHistory_; }

    // Forgets the recorded sounds, host calls, log lines and scene changes.
    void clearRecords();

    // --- files and pixels ---

    // The writable directory, ending in '/'.
    const std::string& dataDir() const { return dataDir_; }
    // The asset directory in use ("" when none).
    const std::string& assetDir() const { return assetDir_; }

    // Copies `assetFile` (a path inside the asset directory, e.g. "videos/Twinkal.3gp") into the writable
    // directory under its own name, as the host puts a downloaded video there (FileUtils::
    // copyFileIntoDirectory: never through a link); false (logged) when it is missing, its name is refused
    // or it cannot be copied.
    bool copyAssetToDataDir(const std::string& assetFile);
    // Copies every file of the asset pack's "videos" directory into the writable directory; returns how many.
    int installVideos();

    // Draws the running scene into the renderer's frame (making the headless GL context on first use), then
    // `overlay` on top, in design units; false when there is no GL. The frame stays readable until the next.
    bool renderFrame(const std::function<void(Renderer&)>& overlay = {});
    // renderFrame, then the frame's pixels as a PNG at `path`; false (logged) when there is no GL or the
    // file cannot be written.
    bool screenshot(const std::string& path);

private:
    void prepareProcess();
    void installAudio();
    void installHost();
    void runFrame(double dt);
    void onScene(Scene* scene);

    HarnessConfig config_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    std::string assetDir_;
    std::unique_ptr<Application> app_;
    long long frames_ = 0;

    RecordingAudioBackend* recordingAudio_ = nullptr;   // owned by the audio engine
    mutable std::unique_ptr<RecordingAudioBackend> idleAudio_;  // audio() when another backend plays
    std::unique_ptr<RecordingHost> host_;

    mutable std::mutex logMutex_;
    std::vector<std::string> logLines_;
    std::vector<std::string> sceneHistory_;
};

} // namespace eng
