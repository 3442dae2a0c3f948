#include "platform/video/VideoModule.h"

#include "platform/engine/Director.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <vector>

namespace eng {
namespace {

const char* const kFileName = "tobble-video.so";

struct Loaded {
    void* handle = nullptr;
    const TobbleVideoApi* api = nullptr;
};

struct State {
    std::mutex mutex;
    Loaded module;             // from the usual places, or from testPath
    std::string modulePath;    // where `module` was loaded from
    int users = 0;             // tables handed out by api() and not yet released
    std::string testPath;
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
            return {handle, api};
        }
        why = api ? "another version of the module" : "no video interface in it";
        dlclose(handle);
    } else {
        why = dlerror();
    }
    error += (error.empty() ? "" : "; ") + path + ": " + (why ? why : "cannot be loaded");
    return {};
}

// Unloads the module when nobody holds its table. Every decoder is closed by then, and closing joins the
// decoder's threads, so no thread is left in the module's code.
void unloadIfUnused()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.users > 0 || !s.module.handle)
        return;
    dlclose(s.module.handle);
    s.module = {};
    s.modulePath.clear();
}

} // namespace

const TobbleVideoApi* VideoModule::api(std::string& error)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const std::vector<std::string> places = s.testPath.empty() ? usualPlaces() : std::vector{s.testPath};
    if (s.module.api && std::find(places.begin(), places.end(), s.modulePath) != places.end()) {
        ++s.users;
        return s.module.api;
    }
    std::string tried;
    for (const std::string& place : places) {
        Loaded module = load(place, tried);
        if (!module.api)
            continue;
        if (s.users == 0) {
            if (s.module.handle)
                dlclose(s.module.handle);
            s.module = module;
            s.modulePath = place;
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
