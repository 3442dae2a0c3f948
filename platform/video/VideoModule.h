#pragma once
// Finds and loads the video module ("tobble-video.so", see VideoModuleApi.h) when a video is opened, so that
// a run that plays no video maps none of FFmpeg's libraries, and unloads it again once no video is open, so
// that the screens after a video do not keep them either. The module is looked for next to the running
// program, then in the build tree it was built in. Safe from any thread.
#include "platform/video/VideoModuleApi.h"

#include <string>

namespace eng {

class VideoModule {
public:
    // The module's table, loading it when it is not loaded; nullptr with `error` set (naming what was tried
    // and why it failed) when it cannot be loaded. A failed load is tried again at the next call. Each call
    // that returns a table is matched by one release(), once what it opened with the table is closed.
    static const TobbleVideoApi* api(std::string& error);
    // Takes back one api() call that returned a table. When none is held any more, the module is unloaded
    // at the start of the game's next frame unless a video has been opened again by then (a player that
    // closes its file and opens another in one frame keeps the module).
    static void release();
    // Unloads the module now when nobody holds it, rather than at the next frame's start: for a player whose
    // scene has gone, so that FFmpeg does not stay into the frames of the scene that comes back.
    static void unloadUnused();
    // Starts loading the module on a worker thread, so that a video opened in a later frame need not wait in
    // the game's frame for FFmpeg's libraries (a hundred of them, tens of milliseconds). Holds the module as
    // an api() call does: match it with one release(). api() waits for a load ahead to end; a load ahead that
    // fails is tried again, and reported, by the next api() call.
    static void loadAhead();
    // Whether the module is loaded now.
    static bool isLoaded();
    // Whether a video is open with the module now (a table handed out by api() is held), so that api() returns
    // at once. Unlike isLoaded() it does not depend on how far a load ahead has got or on when an unused module
    // goes, so what a caller decides by it is the same on every run.
    static bool isReady();
    // Loads the module from `path` alone from now on ("" goes back to the usual places): a test's way to
    // have it missing. Has no effect on a module already loaded from the usual places.
    static void setPathForTesting(const std::string& path);
};

} // namespace eng
