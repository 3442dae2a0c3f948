#include "platform/video/VideoModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <vector>

namespace eng {
namespace {

const char* const kFileName = "tobble-video.so";

struct State {
    std::mutex mutex;
    const TobbleVideoApi* api = nullptr;  // from the usual places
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

// The module's table from `path`, or nullptr with the reason appended to `error`.
const TobbleVideoApi* load(const std::string& path, std::string& error)
{
    // Never closed: a decoder's worker may still be on its way out of the module's code.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const char* why = nullptr;
    if (handle) {
        const auto entry = reinterpret_cast<TobbleVideoApiFunction>(dlsym(handle, TOBBLE_VIDEO_API_SYMBOL));
        const TobbleVideoApi* api = entry ? entry() : nullptr;
        if (api && api->version == TOBBLE_VIDEO_API_VERSION)
            return api;
        why = api ? "another version of the module" : "no video interface in it";
    } else {
        why = dlerror();
    }
    error += (error.empty() ? "" : "; ") + path + ": " + (why ? why : "cannot be loaded");
    return nullptr;
}

} // namespace

const TobbleVideoApi* VideoModule::api(std::string& error)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::string tried;
    if (!s.testPath.empty()) {
        if (const TobbleVideoApi* api = load(s.testPath, tried))
            return api;
    } else {
        if (s.api)
            return s.api;
        for (const std::string& place : usualPlaces())
            if ((s.api = load(place, tried)))
                return s.api;
    }
    error = "cannot load the video module (" + tried + ")";
    return nullptr;
}

void VideoModule::setPathForTesting(const std::string& path)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.testPath = path;
}

} // namespace eng
