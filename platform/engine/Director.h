#pragma once
// The director: the scene stack and the frame.
//
// One frame (`mainLoop(dt)`), always in this order:
//   1. functions queued with runOnGameThread (queued earlier than the frame start);
//   2. queued input events of the view (touches, keys, accelerometer), dispatched in queue order;
//   3. the scheduler pass, unless paused: action manager first, then per-frame updates by priority, then
//      timers in scheduling order;
//   4. scene changes asked for since the last frame (replace, push, pop), applied in the order asked; the
//      scenes that left are cleaned up and released before the new top enters;
//   5. drawing, when a draw handler is installed;
//   6. the autorelease pool is drained;
//   7. the store commits what the frame flushed (UserDefault::endFrame), at most once.
// Game thread only, except runOnGameThread.
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;

class Director {
public:
    // The process-wide director, created on first use and never destroyed.
    static Director* getInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- scene stack (every change is applied at step 4 of a frame) ---
    // When a scene leaves the stack, the textures no node holds any more leave the texture cache at the end of
    // that frame (asked for again, they are loaded again).

    // Runs `scene` as the first scene; with a scene already running or pending it acts as replaceScene.
    void runWithScene(Scene* scene);
    // Replaces the top of the stack with `scene`; the replaced scene exits and is cleaned up. Null is ignored.
    void replaceScene(Scene* scene);
    // Covers the running scene with `scene`; the covered scene exits (paused, not cleaned up). Null is ignored.
    void pushScene(Scene* scene);
    // Removes the top scene (exit and cleanup); the one below enters again and resumes unchanged. Popping
    // the last scene ends the director (isEndRequested).
    void popScene();
    // Pops every scene above the bottom one.
    void popToRootScene();
    // The scene on top of the stack after the last frame's scene change, or nullptr.
    Scene* getRunningScene() const { return runningScene_.get(); }
    // Number of scenes on the stack.
    std::size_t getSceneCount() const { return stack_.size(); }
    // True when a scene change waits for the end of the frame.
    bool hasPendingSceneChange() const { return !pending_.empty(); }

    // --- the frame ---

    // Runs exactly one frame of `dt` seconds (see the file comment). Does nothing while animation is stopped.
    void mainLoop(float dt);
    // Queues `fn` to run at the start of the next frame. Safe from any thread.
    void runOnGameThread(std::function<void()> fn);
    // Called at step 5 of every frame with the running scene (nullptr when there is none), e.g. by the
    // renderer or a screenshot taker, which decides whether to draw; empty removes it. Kept across reset().
    void setDrawHandler(std::function<void(Scene*)> handler) { drawHandler_ = std::move(handler); }
    // Called after each scene change with the new running scene (nullptr when the stack emptied). Kept
    // across reset().
    void setSceneChangeHandler(std::function<void(Scene*)> handler) { sceneChangeHandler_ = std::move(handler); }

    // Pauses the scheduler pass (actions, updates, timers); input, scene changes and drawing go on.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Stops / restarts the frame loop: while stopped, mainLoop does nothing (background).
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // Frame interval the program should keep (default 1/60 s). Ignores non-positive values.
    void setAnimationInterval(double interval);
    double getAnimationInterval() const { return animationInterval_; }
    // Asks the program to quit.
    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }
    // Frames run since start (or the last reset), and the dt of the last one.
    uint64_t getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }

    // Tears everything down so a test or a simulated relaunch starts fresh: pending changes dropped, every
    // scene exited, cleaned up and released, scheduler, action manager and dispatcher emptied, the queued
    // game-thread functions and the view dropped, not paused, animation on, the global event switch on,
    // the autorelease pool drained. The draw and scene-change handlers stay.
    void reset();

    // --- view and sizes ---

    // The view (retained); replacing it drops queued input of the old one.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_.get(); }
    // The design resolution, or zero without a view.
    Size getWinSize() const;
    // The visible part of the design area and its origin (zero without a view).
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Always 1: one design unit per texture pixel.
    float getContentScaleFactor() const { return 1; }

    // --- engine objects (the same objects for the whole process) ---

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

private:
    Director();
    ~Director();

    enum class Op { Replace, Push, Pop, PopToRoot };
    struct PendingChange {
        Op op;
        RefPtr<Scene> scene;
    };

    void registerActionPass();
    void applySceneChanges();
    // Drops the cached pictures nothing uses and gives back the undrawn pixels of those asked for before
    // the running scene was made.
    void releaseLeftPictures();
    void runGameThreadQueue();

    RefPtr<Scheduler> scheduler_;
    RefPtr<ActionManager> actionManager_;
    RefPtr<EventDispatcher> eventDispatcher_;
    RefPtr<GLView> view_;

    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> runningScene_;
    std::vector<PendingChange> pending_;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> gameThreadQueue_;

    std::function<void(Scene*)> drawHandler_;
    std::function<void(Scene*)> sceneChangeHandler_;

    bool paused_ = false;
    bool animating_ = true;
    bool endRequested_ = false;
    bool sceneLeft_ = false; // a scene was cleaned up this frame: its pictures go, and again after the drain
    bool trimHeap_ = false;  // a scene left last frame: the heap is trimmed at the end of this one
    double animationInterval_ = 1.0 / 60;
    uint64_t totalFrames_ = 0;
    float deltaTime_ = 0;
};

} // namespace eng
