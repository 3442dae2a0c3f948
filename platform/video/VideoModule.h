#pragma once
// Finds and loads the video module ("tobble-video.so", see VideoModuleApi.h) the first time a video is
// opened, so that a run that plays no video maps none of FFmpeg's libraries. The module is looked for next
// to the running program, then in the build tree it was built in; once loaded it stays loaded.
// Safe from any thread.
#include "platform/video/VideoModuleApi.h"

#include <string>

namespace eng {

class VideoModule {
public:
    // The module's table, loading it on the first call; nullptr with `error` set (naming what was tried and
    // why it failed) when it cannot be loaded. A failed load is tried again at the next call.
    static const TobbleVideoApi* api(std::string& error);
    // Loads the module from `path` alone from now on ("" goes back to the usual places): a test's way to
    // have it missing. Has no effect on a module already loaded from the usual places.
    static void setPathForTesting(const std::string& path);
};

} // namespace eng
