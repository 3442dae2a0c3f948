#include "platform/engine/Director.h"

#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/engine/ActionManager.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"
#include "platform/store/UserDefault.h"
#include "platform/render/TextureCache.h"

#include <malloc.h>

#include <algorithm>
#include <unordered_set>

namespace eng {

Director* Director::getInstance()
{
    // Never destroyed: nodes released during static destruction still reach their scheduler and dispatcher.
    static Director* director = new Director();
    return director;
}

Director::Director()
{
    scheduler_ = new Scheduler();
    scheduler_->release();
    actionManager_ = new ActionManager();
    actionManager_->release();
    eventDispatcher_ = new EventDispatcher();
    eventDispatcher_->release();
    registerActionPass();
}

Director::~Director() = default;

void Director::registerActionPass()
{
    ActionManager* manager = actionManager_.get();
    scheduler_->scheduleUpdate(manager, Scheduler::PRIORITY_SYSTEM, false, [manager](float dt) { manager->update(dt); });
}

// --- scene stack ---

void Director::runWithScene(Scene* scene)
{
    if (!scene)
        return;
    startAnimation();
    if (stack_.empty() && pending_.empty())
        pending_.push_back({Op::Push, scene});
    else
        replaceScene(scene);
}

void Director::replaceScene(Scene* scene)
{
    if (!scene)
        return;
    // Asking again for the scene that is about to come in changes nothing.
    if (!pending_.empty() && pending_.back().op != Op::Pop && pending_.back().op != Op::PopToRoot &&
        pending_.back().scene.get() == scene)
        return;
    pending_.push_back({Op::Replace, scene});
}

void Director::pushScene(Scene* scene)
{
    if (scene)
        pending_.push_back({Op::Push, scene});
}

void Director::popScene()
{
    pending_.push_back({Op::Pop, nullptr});
}

void Director::popToRootScene()
{
    pending_.push_back({Op::PopToRoot, nullptr});
}

void Director::applySceneChanges()
{
    if (pending_.empty())
        return;
    std::vector<PendingChange> ops;
    ops.swap(pending_);
    RefPtr<Scene> oldRunning = runningScene_;
    std::vector<RefPtr<Scene>> leftStack;
    for (PendingChange& change : ops) {
        switch (change.op) {
        case Op::Replace:
            if (stack_.empty()) {
                stack_.push_back(change.scene);
            } else {
                leftStack.push_back(stack_.back());
                stack_.back() = change.scene;
            }
            break;
        case Op::Push:
            stack_.push_back(change.scene);
            break;
        case Op::Pop:
            if (!stack_.empty()) {
                leftStack.push_back(stack_.back());
                stack_.pop_back();
            }
            break;
        case Op::PopToRoot:
            while (stack_.size() > 1) {
                leftStack.push_back(stack_.back());
                stack_.pop_back();
            }
            break;
        }
    }
    // Scenes asked for and dropped again within the frame never ran; they are only cleaned up.
    for (PendingChange& change : ops)
        if (change.scene)
            leftStack.push_back(change.scene);

    const auto onStack = [this](const Scene* s) {
        return std::any_of(stack_.begin(), stack_.end(), [s](const RefPtr<Scene>& e) { return e.get() == s; });
    };
    const RefPtr<Scene> newTop = stack_.empty() ? RefPtr<Scene>() : stack_.back();
    const bool changed = newTop.get() != oldRunning.get();

    if (changed && oldRunning) {
        oldRunning->onExitTransitionDidStart();
        oldRunning->onExit();
    }
    std::unordered_set<const Scene*> cleaned;
    for (const RefPtr<Scene>& scene : leftStack) {
        if (onStack(scene.get()) || !cleaned.insert(scene.get()).second)
            continue;
        if (scene.get() != oldRunning.get() && scene->isRunning()) {
            scene->onExitTransitionDidStart();
            scene->onExit();
        }
        scene->cleanup();
        sceneLeft_ = true;
    }
    if (changed)
        runningScene_ = newTop;
    // The scenes that left go now, before the new top enters and is drawn, and with them the pictures only
    // they held and those decoded ahead that nothing drew: the new top's first frame holds no more than its
    // own. What this frame autoreleased holds its pictures until the drain, where this is done again.
    ops.clear();
    leftStack.clear();
    oldRunning = nullptr;
    if (sceneLeft_)
        releaseLeftPictures();
    if (!changed)
        return;
    if (newTop) {
        newTop->onEnter();
        newTop->onEnterTransitionDidFinish();
    } else {
        endRequested_ = true;
    }
    if (sceneChangeHandler_)
        sceneChangeHandler_(newTop.get());
}

void Director::releaseLeftPictures()
{
    TextureCache* textures = TextureCache::getInstance();
    textures->removeUnusedTextures();
    if (runningScene_)
        textures->giveBackUndrawnPixels(runningScene_->getTextureRequestsBefore());
}

// --- the frame ---

void Director::runOnGameThread(std::function<void()> fn)
{
    if (!fn)
        return;
    std::lock_guard<std::mutex> lock(queueMutex_);
    gameThreadQueue_.push_back(std::move(fn));
}

void Director::runGameThreadQueue()
{
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        work.swap(gameThreadQueue_);
    }
    for (auto& fn : work)
        fn();
}

void Director::mainLoop(float dt)
{
    if (!animating_)
        return;
    ++totalFrames_;
    deltaTime_ = dt;
    // The game flushes the store after every set; the frame makes one commit of them all at its end.
    UserDefault* store = UserDefault::getInstance();
    store->beginFrame();
    runGameThreadQueue();
    if (RefPtr<GLView> view = view_)
        view->dispatchQueuedEvents(*eventDispatcher_);
    if (!paused_)
        scheduler_->update(dt);
    applySceneChanges();
    if (drawHandler_)
        drawHandler_(runningScene_.get());
    AutoreleasePool::instance().drain();
    store->endFrame();
    if (trimHeap_) {
        // What the left scene freed lies scattered in the heap below the trim threshold the renderer keeps
        // for its per-draw churn; a scene change is rare enough to hand it back to the system once. A frame
        // later, so the milliseconds it takes do not add to the new scene's opening frame.
        trimHeap_ = false;
        malloc_trim(0);
    }
    if (sceneLeft_) {
        sceneLeft_ = false;
        releaseLeftPictures();
        SimpleAudioEngine::getInstance()->releaseIdleEffects();
        trimHeap_ = true;
    }
}

void Director::pause()
{
    paused_ = true;
}

void Director::resume()
{
    paused_ = false;
}

void Director::stopAnimation()
{
    animating_ = false;
}

void Director::startAnimation()
{
    animating_ = true;
}

void Director::setAnimationInterval(double interval)
{
    if (interval > 0)
        animationInterval_ = interval;
}

void Director::reset()
{
    std::vector<RefPtr<Scene>> scenes(stack_.begin(), stack_.end());
    for (const PendingChange& change : pending_)
        if (change.scene)
            scenes.push_back(change.scene);
    pending_.clear();
    if (RefPtr<Scene> running = runningScene_) {
        running->onExitTransitionDidStart();
        running->onExit();
    }
    std::unordered_set<const Scene*> cleaned;
    for (const RefPtr<Scene>& scene : scenes) {
        if (!cleaned.insert(scene.get()).second)
            continue;
        if (scene->isRunning())
            scene->onExit();
        scene->cleanup();
        sceneLeft_ = true;
    }
    stack_.clear();
    runningScene_.reset();
    scenes.clear();

    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    scheduler_->setTimeScale(1);
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->setEnabled(true);
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        gameThreadQueue_.clear();
    }
    if (view_)
        view_->clearInput();
    view_.reset();

    paused_ = false;
    animating_ = true;
    endRequested_ = false;
    animationInterval_ = 1.0 / 60;
    totalFrames_ = 0;
    deltaTime_ = 0;
    AutoreleasePool::instance().drain();
    // Objects released by the drain may have scheduled or queued work in their destructors; a fresh
    // engine has none.
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
}

// --- view and sizes ---

void Director::setOpenGLView(GLView* view)
{
    if (view == view_.get())
        return;
    if (view_)
        view_->clearInput();
    view_ = view;
}

Size Director::getWinSize() const
{
    return view_ ? view_->getDesignResolutionSize() : Size::ZERO;
}

Size Director::getVisibleSize() const
{
    return view_ ? view_->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const
{
    return view_ ? view_->getVisibleOrigin() : Vec2::ZERO;
}

} // namespace eng
