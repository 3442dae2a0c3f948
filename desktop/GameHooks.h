#pragma once
// The game as the harness needs it: its application object, its globals' reset, its clock and its native
// entry points. Header-only so the tests of every screen can start the game the same way the program does:
//     eng::Harness h(gameHarnessConfig());
#include "desktop/ScriptParser.h"
#include "frame/Date.h"
#include "frame/GameApplication.h"
#include "frame/GameState.h"
#include "frame/NativeEntryPoints.h"
#include "platform/testing/Harness.h"

#include <memory>

// The entry points a host (or a `host NAME [ARG]` script line) may call, and which take their argument.
inline constexpr EntryPointSpec kGameEntryPoints[] = {
    {"TalkingEventStartTalking", false}, {"TalkingEventEndTalking", false},
    {"TalkingEventPlayTalking", false},  {"TalkingEventPlayEndedTalking", false},
    {"downloadVideoSuccess", true},      {"videoCompleteCallBack", false},
    {"ScaleMyView", true},               {"isAdColonyAdAvailable", false},
    {"AdColonyVideoShown", false},       {"saveShareCallback", false},
};

// A harness configuration that runs GameApplication; the asset pack is the build tree's where the build
// says so (TOBBLE_ASSET_DIR), else $TOBBLE_ASSET_DIR.
inline eng::HarnessConfig gameHarnessConfig()
{
    eng::HarnessConfig config;
    config.makeApplication = [] { return std::make_unique<GameApplication>(); };
    config.resetGameState = [] { resetGameState(); };
    config.setLocalClock = [](const std::optional<std::tm>& local) {
        if (local)
            Date::setFixedLocalTime(*local);
        else
            Date::setClockForTesting(nullptr);
    };
    config.callEntryPoint = [](const std::string& name, const std::string& arg) {
        return callNativeEntryPoint(name, arg);
    };
#ifdef TOBBLE_ASSET_DIR
    config.assetDir = TOBBLE_ASSET_DIR;
#endif
    return config;
}
