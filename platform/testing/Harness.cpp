/*
 * Sets up the engine's process-wide singletons for one game run, drives that run frame by frame
 * and tears it down again. The constructor prepares the process and may call launch(), which
 * builds the view and application and runs a launch frame. Input calls hand an event to the view
 * and then step, so game code reacts inside runFrame(). Sounds, host calls, log lines and scene
 * changes collect in recorders that the query methods read back. The log sink and the scene
 * handler both capture this object, so the destructor has to detach them before the members go.
 */
#include "platform/testing/Harness.h"

#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "platform/files/FileUtils.h"
#include "platform/host/Device.h"
#include "platform/host/HostCalls.h"
#include "platform/host/RecordingHost.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/store/UserDefault.h"
#include "platform/base/LocalTime.h"

#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <map>
#include <thread>
#include <typeinfo>

#include <stdlib.h>

namespace eng {
namespace {

// The one log sink a harness replaces, given back when it ends.
LogSink& savedSink()
{
    static LogSink sink;
    return sink;
}

std::string makeTemporaryDirectory()
{
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp writes the final name over the X's in place, which
    // is why the pattern is a mutable string and is itself the result.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tobble-harness-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return "";
    return pattern;
}

std::string withSlash(std::string dir)
{
    // An empty path stays empty: adding a slash would turn "no directory" into the root directory.
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

std::string demangle(const char* mangled)
{
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so the pointer frees it with std::free. A name it
    // cannot demangle is returned as it came.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string baseName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Parent first, then each child's whole subtree. If a scene holds A and then B, a match inside A
// comes before B itself, although B is nearer the root; the findBy searches depend on this order.
void visitTree(Node* node, const std::function<void(Node*)>& visit)
{
    visit(node);
    // A copy: the visitor may not change the tree, but a dynamic_cast on a dying node must not see it move.
    const std::vector<Node*> children = node->getChildren();
    for (Node* child : children)
        visitTree(child, visit);
}

} // namespace

Harness::Harness(HarnessConfig config) : config_(std::move(config))
{
    prepareProcess();
    if (config_.launchNow)
        launch();
}

Harness::~Harness()
{
    Director* director = Director::getInstance();
    director->reset();
    // The handler captures this object and the director outlives it, so it must be cleared here.
    director->setSceneChangeHandler(nullptr);
    app_.reset();
    if (config_.resetGameState)
        config_.resetGameState();
    SkeletonDataCache::getInstance()->clear();
    AutoreleasePool::instance().drain();
    UserDefault::getInstance()->close();
    SimpleAudioEngine::end();
    // The engine owned this backend, so the pointer must not be used after end().
    recordingAudio_ = nullptr;
    host_.reset();
    HostCalls::getInstance()->clearMethods();
    if (config_.setLocalClock)
        config_.setLocalClock(std::nullopt);
    Device::setLanguageCode("en");
    Device::setAccelerometerEnabled(false);
    // The installed sink writes to logMutex_ and logLines_, so the old one goes back while both
    // still exist. A moved-from function has an unspecified value, hence the explicit null that
    // follows.
    setLogSink(std::move(savedSink()));
    savedSink() = nullptr;
    if (ownsDataDir_) {
        // The error_code form keeps a failed removal from throwing out of the destructor. The
        // store was closed above, before its directory goes.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void Harness::prepareProcess()
{
    // Installed before the other steps so that messages logged by the rest of this method are
    // captured too. The lock covers just the push, so onLogLine runs without logMutex_ and may
    // itself call logLines() or logCount().
    savedSink() = setLogSink([this](LogPriority, const std::string& tag, const std::string& line) {
        if (config_.keepRecords) {
            std::lock_guard<std::mutex> lock(logMutex_);
            logLines_.push_back(line);
        }
        if (config_.onLogLine)
            config_.onLogLine(tag, line);
    });

    if (config_.dataDir.empty()) {
        dataDir_ = makeTemporaryDirectory();
        // True just for a directory made here; one named in the configuration is never deleted.
        ownsDataDir_ = !dataDir_.empty();
        if (dataDir_.empty())
            log("Harness: cannot make a temporary directory");
    } else {
        dataDir_ = config_.dataDir;
    }
    dataDir_ = withSlash(dataDir_);
    FileUtils* files = FileUtils::getInstance();
    files->setWritablePath(dataDir_);

    assetDir_ = config_.assetDir;
    if (assetDir_.empty())
        if (const char* env = std::getenv("TOBBLE_ASSET_DIR"))
            assetDir_ = env;
    assetDir_ = withSlash(assetDir_);
    files->setSearchPaths(assetDir_.empty() ? std::vector<std::string>{} : std::vector<std::string>{assetDir_});

    UserDefault::getInstance()->open(dataDir_ + "UserDefault.sqlite");
    installAudio();
    installHost();

    Random::seed(config_.seed);
    Device::setLanguageCode(config_.languageCode);
    Device::setAccelerometerEnabled(false);
    if (!config_.clock.empty() && !setClock(config_.clock))
        log("Harness: clock \"%s\" is not \"YYYY-MM-DD HH:MM\"; the system clock stays", config_.clock.c_str());

    // Set once for the harness's whole life: relaunch() does not set it again. It is in place
    // before launch(), so the first scene is reported as well.
    Director::getInstance()->setSceneChangeHandler([this](Scene* scene) { onScene(scene); });
}

// Ends the old engine first, so that each launch of a new run starts with a fresh engine and
// backend. A factory that returns null falls back to the recording backend.
void Harness::installAudio()
{
    SimpleAudioEngine::end();
    SimpleAudioEngine* engine = SimpleAudioEngine::getInstance();
    std::unique_ptr<AudioBackend> backend;
    if (config_.makeAudioBackend)
        backend = config_.makeAudioBackend();
    if (!backend)
        backend = std::make_unique<RecordingAudioBackend>();
    // Taken before the move below, which empties `backend`. The cast also recognises a recording
    // backend that came from the factory, so audio() then returns that one.
    recordingAudio_ = dynamic_cast<RecordingAudioBackend*>(backend.get());
    if (recordingAudio_ && !config_.keepRecords)
        recordingAudio_->setKeepEvents(false);
    engine->setBackend(std::move(backend));
}

// Runs once per harness. relaunch() keeps the same RecordingHost, emptying it through
// clearRecords(), and repeats just the handler registration.
void Harness::installHost()
{
    if (config_.keepRecords)
        host_ = std::make_unique<RecordingHost>();
    HostCalls::getInstance()->clearMethods();
    if (config_.registerHostMethods)
        config_.registerHostMethods();
}

bool Harness::launch()
{
    if (app_) {
        log("Harness: launch() while an application runs; use relaunch()");
        return false;
    }
    if (!config_.makeApplication) {
        log("Harness: no application factory");
        return false;
    }
    Director* director = Director::getInstance();
    director->reset();
    if (config_.resetGameState)
        config_.resetGameState();
    GLView* view = GLView::createWithFrameSize("tobble", Size(config_.frameWidth, config_.frameHeight));
    view->setIsWindow(config_.windowed);
    director->setOpenGLView(view);
    frames_ = 0;

    app_ = config_.makeApplication();
    if (!app_) {
        log("Harness: the application factory gave no application");
        return false;
    }
    // Set before applicationDidFinishLaunching so that start-up code already sees the configured
    // language.
    app_->setCurrentLanguageCode(config_.languageCode);
    app_->initGLContextAttrs();
    if (!app_->applicationDidFinishLaunching()) {
        log("Harness: applicationDidFinishLaunching failed");
        // Dropping the object makes launched() false and lets a later launch() pass the check at
        // the top.
        app_.reset();
        return false;
    }
    // The engine's first frame after runWithScene has dt 0: it switches the first scene in.
    runFrame(0);
    return true;
}

bool Harness::relaunch()
{
    Director::getInstance()->reset();
    app_.reset();
    if (config_.resetGameState)
        config_.resetGameState();
    SkeletonDataCache::getInstance()->clear();
    AutoreleasePool::instance().drain();
    UserDefault* store = UserDefault::getInstance();
    store->close();
    store->open(dataDir_ + "UserDefault.sqlite");
    installAudio();
    // After installAudio(), so audio() means the new backend, and before launch(). What the old
    // application logged while ending is forgotten; what the new one records at start-up is kept.
    clearRecords();
    HostCalls::getInstance()->clearMethods();
    if (config_.registerHostMethods)
        config_.registerHostMethods();
    // Seeding again makes the new run draw the same random sequence as the first.
    Random::seed(config_.seed);
    return launch();
}

// --- frames ---

void Harness::runFrame(double dt)
{
    Director::getInstance()->mainLoop(float(dt));
    SimpleAudioEngine::getInstance()->update(dt);
    if (config_.afterFrame)
        config_.afterFrame();
}

void Harness::step(int n)
{
    for (int i = 0; i < n; ++i) {
        runFrame(kFrameSeconds);
        ++frames_;
    }
}

void Harness::stepSeconds(double seconds)
{
    // Rounds instead of truncating, so a quotient that lands just under 18 still gives 18 frames.
    // Times under half a frame give none: 0.005 s is 0.3 frames and runs nothing.
    step(int(std::llround(seconds / kFrameSeconds)));
}

// --- input ---

namespace {

// May be null, so every input call checks it. Without a view the event is dropped, but the frames
// still run.
GLView* view()
{
    return Director::getInstance()->getOpenGLView();
}

} // namespace

void Harness::press(float x, float y, int id)
{
    if (GLView* v = view())
        v->handleTouchesBegin(id, x, y);
    step(1);
}

void Harness::move(float x, float y, int id)
{
    if (GLView* v = view())
        v->handleTouchesMove(id, x, y);
    step(1);
}

void Harness::release(float x, float y, int id)
{
    if (GLView* v = view())
        v->handleTouchesEnd(id, x, y);
    step(1);
}

void Harness::tap(float x, float y, int id)
{
    press(x, y, id);
    release(x, y, id);
}

void Harness::tap(const Node* node, int id)
{
    if (!node)
        return;
    // Worked out once, before the press. The press frame may move or delete the node, so the
    // release reuses this point and does not touch the node again.
    const Vec2 p = worldCenter(node);
    tap(p.x, p.y, id);
}

void Harness::drag(float x1, float y1, float x2, float y2, double seconds, int id)
{
    press(x1, y1, id);
    const long long moves = std::max(1LL, std::llround(seconds / kFrameSeconds));
    // Starts at 1 because press() already covered the start point. Dragging x from 0 to 90 in 0.05
    // s makes 3 moves, at 30, 60 and 90, and the release at 90 follows: 5 frames in all.
    for (long long i = 1; i <= moves; ++i) {
        const double t = double(i) / double(moves);
        move(float(x1 + (x2 - x1) * t), float(y1 + (y2 - y1) * t), id);
    }
    release(x2, y2, id);
}

void Harness::back()
{
    if (GLView* v = view())
        v->queueKey(EventKeyboard::KeyCode::KEY_BACK, true);
    step(1);
    if (GLView* v = view())
        v->queueKey(EventKeyboard::KeyCode::KEY_BACK, false);
    step(1);
}

void Harness::accelerate(double x, double y, double z)
{
    if (GLView* v = view())
        v->queueAcceleration(x, y, z);
    step(1);
}

// --- the host's side ---

bool Harness::callEntryPoint(const std::string& name, const std::string& arg)
{
    return config_.callEntryPoint && config_.callEntryPoint(name, arg);
}

bool Harness::callEntryPointFromThread(const std::string& name, const std::string& arg)
{
    bool called = false;
    std::thread hostThread([&] { called = callEntryPoint(name, arg); });
    // The join keeps the captured locals alive and makes reading `called` free of a race. The
    // calling thread is blocked meanwhile, so an entry point that waits for a frame would never
    // return.
    hostThread.join();
    return called;
}

void Harness::background()
{
    if (app_)
        app_->applicationDidEnterBackground();
}

void Harness::foreground()
{
    if (app_)
        app_->applicationWillEnterForeground();
}

// The result says whether the text parsed. With no setLocalClock configured, well-formed text
// still gives true and no clock changes.
bool Harness::setClock(const std::string& text)
{
    const auto local = parseLocalTime(text);
    if (!local)
        return false;
    setClock(*local);
    return true;
}

void Harness::setClock(const std::tm& local)
{
    if (config_.setLocalClock)
        config_.setLocalClock(local);
}

void Harness::useSystemClock()
{
    if (config_.setLocalClock)
        config_.setLocalClock(std::nullopt);
}

void Harness::setLanguageCode(const std::string& code)
{
    // Kept in the configuration because launch() passes it to the next application object.
    config_.languageCode = code;
    Device::setLanguageCode(code);
    if (app_)
        app_->setCurrentLanguageCode(code);
}

// --- the scene graph ---

Scene* Harness::runningScene() const
{
    return Director::getInstance()->getRunningScene();
}

std::string Harness::sceneName(const Scene* scene)
{
    if (!scene)
        return "";
    const Node* named = scene;
    for (const Node* child : scene->getChildren())
        if (dynamic_cast<const Layer*>(child)) {
            named = child;
            break;
        }
    // Reached with `named` unchanged when no child is a Layer. Children {Node, Layer} name the
    // Layer, {Node, Node} the first Node, and a childless scene names itself.
    if (named == scene && !scene->getChildren().empty())
        named = scene->getChildren().front();
    return demangle(typeid(*named).name());
}

void Harness::forEachNode(const std::function<void(Node*)>& visit) const
{
    if (Scene* scene = runningScene())
        visitTree(scene, visit);
}

Node* Harness::findByTag(int tag) const
{
    Node* found = nullptr;
    // The walk cannot stop early, so the test on `found` is what keeps the first match from being
    // replaced by later ones.
    forEachNode([&](Node* node) {
        if (!found && node->getTag() == tag)
            found = node;
    });
    return found;
}

Node* Harness::findByName(const std::string& name) const
{
    Node* found = nullptr;
    forEachNode([&](Node* node) {
        if (!found && node->getName() == name)
            found = node;
    });
    return found;
}

std::vector<Node*> Harness::findAllByTag(int tag) const
{
    std::vector<Node*> found;
    forEachNode([&](Node* node) {
        if (node->getTag() == tag)
            found.push_back(node);
    });
    return found;
}

Vec2 Harness::worldCenter(const Node* node)
{
    // Half the size is the centre in the node's own space: a 100 × 40 node gives (50, 20), which
    // is then converted to world space.
    const Size& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

// --- records ---

RecordingAudioBackend& Harness::audio() const
{
    if (recordingAudio_)
        return *recordingAudio_;
    // Made on first use, hence mutable, so the sound queries can use the reference without a null
    // check and answer from an empty record.
    if (!idleAudio_)
        idleAudio_ = std::make_unique<RecordingAudioBackend>();
    return *idleAudio_;
}

std::vector<std::string> Harness::effectsPlayed() const
{
    return audio().playedEffectNames();
}

std::vector<std::string> Harness::effectsSounding() const
{
    std::vector<std::string> names;
    for (const auto& voice : audio().playingEffects())
        names.push_back(baseName(voice.file));
    return names;
}

std::vector<std::string> Harness::effectsLooping() const
{
    std::vector<std::string> names;
    for (const auto& voice : audio().playingEffects())
        if (voice.loop)
            names.push_back(baseName(voice.file));
    return names;
}

// Replays the recorded events, tracking which ids sound. Play 1, play 2, ended 1, stop 1, stop 2
// reports just the file of 2, since 1 had already ended. Effects cut off by StopAllEffects are
// dropped unreported, and so is a stop whose play event was cleared earlier.
std::vector<std::string> Harness::effectsStopped() const
{
    using Op = RecordingAudioBackend::Op;
    std::map<unsigned, std::string> sounding;
    std::vector<std::string> stopped;
    for (const auto& event : audio().events()) {
        if (event.op == Op::PlayEffect && event.accepted)
            sounding[event.id] = baseName(event.file);
        else if (event.op == Op::EffectEnded)
            sounding.erase(event.id);
        else if (event.op == Op::StopAllEffects)
            sounding.clear();
        else if (event.op == Op::StopEffect)
            if (auto it = sounding.find(event.id); it != sounding.end()) {
                stopped.push_back(it->second);
                sounding.erase(it);
            }
    }
    return stopped;
}

int Harness::stopAllEffectsCount() const
{
    int n = 0;
    for (const auto& event : audio().events())
        n += event.op == RecordingAudioBackend::Op::StopAllEffects;
    return n;
}

std::string Harness::musicName() const
{
    return baseName(audio().musicFile());
}

std::vector<std::string> Harness::hostCalls() const
{
    return host_ ? host_->lines() : std::vector<std::string>{};
}

int Harness::hostCallCount(const std::string& method) const
{
    return host_ ? host_->count(method) : 0;
}

std::vector<std::string> Harness::logLines() const
{
    // Other threads may log at any time, so the caller gets a copy made under the lock.
    std::lock_guard<std::mutex> lock(logMutex_);
    return logLines_;
}

bool Harness::logContains(const std::string& text) const
{
    // Must not take logMutex_ here: logCount() locks it, and the mutex is not recursive.
    return logCount(text) > 0;
}

int Harness::logCount(const std::string& text) const
{
    std::lock_guard<std::mutex> lock(logMutex_);
    int n = 0;
    // Counts lines, not occurrences: a line holding the text twice adds 1.
    for (const std::string& line : logLines_)
        n += line.find(text) != std::string::npos;
    return n;
}

void Harness::clearRecords()
{
    audio().clearEvents();
    if (host_)
        host_->clear();
    {
        // Locked because any thread may append a line. The scene history has no lock and belongs
        // to the game thread.
        std::lock_guard<std::mutex> lock(logMutex_);
        logLines_.clear();
    }
    sceneHistory_.clear();
}

void Harness::onScene(Scene* scene)
{
    const std::string name = sceneName(scene);
    // Stored before the observer runs, so onSceneChange already finds the name at the end of
    // sceneHistory().
    if (config_.keepRecords)
        sceneHistory_.push_back(name);
    if (config_.onSceneChange)
        config_.onSceneChange(name);
}

// --- files ---

bool Harness::copyAssetToDataDir(const std::string& assetFile)
{
    namespace fs = std::filesystem;
    const fs::path from = fs::path(assetDir_) / assetFile;
    std::error_code ec;
    // With no asset directory the path would be relative and could match a file in the current
    // directory, so that case is refused first.
    if (assetDir_.empty() || !fs::is_regular_file(from, ec)) {
        log("Harness: no asset %s to copy", from.c_str());
        return false;
    }
    // Just the last path component is kept: "videos/a.3gp" lands as "a.3gp" directly in the
    // writable directory.
    return FileUtils::getInstance()->copyFileIntoDirectory(from.string(), dataDir_, from.filename().string());
}

int Harness::installVideos()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    int copied = 0;
    if (assetDir_.empty())
        return 0;
    // With the error_code form a missing "videos" directory gives an empty range, and the result
    // is 0. Files that fail to copy are not counted.
    for (const auto& entry : fs::directory_iterator(fs::path(assetDir_) / "videos", ec))
        if (entry.is_regular_file(ec))
            copied += copyAssetToDataDir("videos/" + entry.path().filename().string());
    return copied;
}

// --- pixels ---

bool Harness::renderFrame(const std::function<void(Renderer&)>& overlay)
{
    Renderer* renderer = Renderer::getInstance();
    // The context must exist before a frame can begin, and the short-circuit keeps that order. The
    // main loop is not run, so drawing advances no game time and leaves frames_ alone. With no
    // running scene the result is a black frame plus the overlay, and still true.
    if (!renderer->ensureContext() || !renderer->beginFrame(Color4F(0, 0, 0, 1)))
        return false;
    if (Scene* scene = runningScene())
        scene->visit(*renderer, AffineTransform::IDENTITY);
    if (overlay)
        overlay(*renderer);
    renderer->endFrame();
    return true;
}

bool Harness::screenshot(const std::string& path)
{
    if (!renderFrame()) {
        log("Harness: no GL for the screenshot %s", path.c_str());
        return false;
    }
    // Reads back the frame that renderFrame() has just finished, so nothing may be drawn in
    // between.
    RefPtr<Image> image = Renderer::getInstance()->readPixels();
    if (!image) {
        log("Harness: no pixels for the screenshot %s", path.c_str());
        return false;
    }
    return image->saveToFile(path);
}

} // namespace eng
