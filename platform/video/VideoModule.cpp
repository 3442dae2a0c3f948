#include "platform/video/VideoModule.h"

#include "platform/engine/Director.h"

#include <dlfcn.h>
#include <malloc.h>
#include <sys/prctl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {
namespace {

const char* const kFileName = "tobble-video.so";
// A load ahead's pause between two libraries.
constexpr std::chrono::microseconds kBetweenLibraries(10);

struct Loaded {
    void* handle = nullptr;
    const TobbleVideoApi* api = nullptr;
    std::vector<void*> libraries;  // loaded one by one ahead of the module, each holding a reference
};

void close(Loaded& module)
{
    if (module.handle)
        dlclose(module.handle);
    for (auto it = module.libraries.rbegin(); it != module.libraries.rend(); ++it)
        dlclose(*it);
    module = {};
}

struct State {
    std::mutex mutex;
    Loaded module;             // from the usual places, or from testPath
    std::string modulePath;    // where `module` was loaded from
    int users = 0;             // tables handed out by api() and loads ahead, not yet released
    bool handedOut = false;    // api() has returned `module`'s table
    std::string testPath;
    std::thread loader;        // a load ahead, running or ended
    bool loading = false;      // `loader` has not installed its module yet
    std::condition_variable loaded;

    ~State()
    {
        if (loader.joinable())
            loader.join();
    }
};

State& state()
{
    static State s;
    return s;
}

std::vector<std::string> usualPlaces()
{
    std::vector<std::string> places;
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        places.push_back((program.parent_path() / kFileName).string());
#ifdef TOBBLE_VIDEO_MODULE_DIR
    const std::string built = std::string(TOBBLE_VIDEO_MODULE_DIR) + "/" + kFileName;
    if (places.empty() || places.front() != built)
        places.push_back(built);
#endif
    return places;
}

// The module at `path`, or none with the reason appended to `error`.
Loaded load(const std::string& path, std::string& error)
{
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const char* why = nullptr;
    if (handle) {
        const auto entry = reinterpret_cast<TobbleVideoApiFunction>(dlsym(handle, TOBBLE_VIDEO_API_SYMBOL));
        const TobbleVideoApi* api = entry ? entry() : nullptr;
        if (api && api->version == TOBBLE_VIDEO_API_VERSION) {
            // Pixman (which FFmpeg's picture decoders bring in) allocates its tables when it is loaded and
            // never frees them: unloaded and loaded again with every video it would leak them each time, so
            // it stays once it has come.
            if (void* pixman = dlopen("libpixman-1.so.0", RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
                dlclose(pixman);
            return {handle, api, {}};
        }
        why = api ? "another version of the module" : "no video interface in it";
        dlclose(handle);
    } else {
        why = dlerror();
    }
    error += (error.empty() ? "" : "; ") + path + ": " + (why ? why : "cannot be loaded");
    return {};
}

// The places api() looks in now. Under the state's lock.
std::vector<std::string> placesToLook(const State& s)
{
    return s.testPath.empty() ? usualPlaces() : std::vector{s.testPath};
}

bool isLoadedFrom(const State& s, const std::vector<std::string>& places)
{
    return s.module.api && std::find(places.begin(), places.end(), s.modulePath) != places.end();
}

// Unloads the module when nobody holds its table. Every decoder is closed by then, and closing joins the
// decoder's threads, so no thread is left in the module's code.
void unloadIfUnused()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.users > 0 || !s.module.handle || s.loading)
        return;
    close(s.module);
    s.modulePath.clear();
    s.handedOut = false;
    // The decoders freed thousands of blocks into the heap, which keeps them resident under the trim
    // threshold the renderer needs; they go back with FFmpeg rather than a frame after the scene change.
    malloc_trim(0);
}

// The libraries the module at `path` brings in, loaded one at a time from the list its build wrote beside it
// ("tobble-video.libs", see scripts/module-libraries.sh; without it the module's own load brings them all).
// A dlopen holds the dynamic loader's lock until it is done, and the GL driver takes that lock in the middle
// of drawing (its shader compiler opens the program): loaded in one call, FFmpeg's hundred libraries would
// stall the game's frame for the whole load, one at a time for one library's.
std::vector<void*> loadLibrariesOf(const std::string& path)
{
    std::vector<void*> handles;
    std::ifstream list(std::filesystem::path(path).replace_extension(".libs"));
    // The pauses are short; the usual 50 us of timer slack would make them the larger part of the load.
    prctl(PR_SET_TIMERSLACK, 1000UL);
    for (std::string line; std::getline(list, line);) {
        if (!line.starts_with('/'))
            continue;
        if (void* handle = dlopen(line.c_str(), RTLD_NOW | RTLD_LOCAL))
            handles.push_back(handle);
        // The lock is no fair one: taken again at once, a thread woken for it would not get it before the
        // last library.
        std::this_thread::sleep_for(kBetweenLibraries);
    }
    return handles;
}

// The worker of loadAhead: loads without the lock (the game thread goes on meanwhile) and installs the module.
void loadOnWorker(const std::vector<std::string>& places)
{
    std::string tried;
    Loaded module;
    std::string path;
    for (const std::string& place : places) {
        std::vector<void*> libraries = loadLibrariesOf(place);
        module = load(place, tried);
        module.libraries = std::move(libraries);
        if (module.api) {
            path = place;
            break;
        }
        close(module);
    }
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.loading = false;
    if (module.api) {
        if (!s.module.handle) {
            s.module = module;
            s.modulePath = path;
            s.handedOut = false;
        } else {
            close(module);  // one is loaded already; this drops the references the load added
        }
        // Every hold was given back while loading: nobody will open a video with it.
        if (s.users == 0)
            Director::getInstance()->runOnGameThread(unloadIfUnused);
    }
    s.loaded.notify_all();
}

} // namespace

const TobbleVideoApi* VideoModule::api(std::string& error)
{
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    s.loaded.wait(lock, [&s] { return !s.loading; });
    if (s.loader.joinable())
        s.loader.join();  // it has installed its module and let go of the lock: it is ending
    const std::vector<std::string> places = placesToLook(s);
    if (isLoadedFrom(s, places)) {
        ++s.users;
        s.handedOut = true;
        return s.module.api;
    }
    std::string tried;
    for (const std::string& place : places) {
        Loaded module = load(place, tried);
        if (!module.api)
            continue;
        if (s.users == 0) {
            close(s.module);
            s.module = module;
            s.modulePath = place;
            s.handedOut = true;
        }
        // else: the module of the other place stays while its decoders live; this handle is never closed.
        ++s.users;
        return module.api;
    }
    error = "cannot load the video module (" + tried + ")";
    return nullptr;
}

void VideoModule::release()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.users > 0)
        --s.users;
    if (s.users == 0 && s.module.handle)
        Director::getInstance()->runOnGameThread(unloadIfUnused);
}

void VideoModule::unloadUnused()
{
    unloadIfUnused();
}

void VideoModule::loadAhead()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.users;
    const std::vector<std::string> places = placesToLook(s);
    if (s.loading || isLoadedFrom(s, places))
        return;
    if (s.loader.joinable())
        s.loader.join();  // an earlier load ahead, ended
    s.loading = true;
    s.loader = std::thread(loadOnWorker, places);
}

bool VideoModule::isReady()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.users > 0 && s.handedOut && !s.loading && isLoadedFrom(s, placesToLook(s));
}

bool VideoModule::isLoaded()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.module.handle != nullptr;
}

void VideoModule::setPathForTesting(const std::string& path)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.testPath = path;
}

} // namespace eng
