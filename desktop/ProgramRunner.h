#pragma once
// Runs the game as `tobble` does, headless or in a window, from parsed options:
//   1. checks the inputs: the script must read and parse, the asset directory must exist, the screenshot and
//      data directories must be creatable (each failure: one line on stderr, exit code 2);
//   2. starts the game through the harness (the desktop host registered, the store in the data directory,
//      the window's mixer audio or the recording backend headless);
//   3. plays the script: `wait` lets frames pass, `tap`, `drag` and `back` take the frames the harness gives
//      them (2, frames + 2, 2), `accel` one frame per reading, `host`, `background`, `foreground` and `shot`
//      take none;
//   4. runs on to the frame limit (--frames / --seconds: the run stops there even mid-script, though a tap or
//      drag already begun is finished), or, without one, until the script ends (headless without a script:
//      60 frames) or the window closes;
//   5. with --screenshots, writes the last frame as DIR/final.png.
// Logs to stderr: every game log line, "host: Class.method(arg)" per host call, "scene: ClassName" per scene
// change. Exit code 0, or 1 when the window, start-up or a screenshot failed. Game thread only.
#include "desktop/ProgramOptions.h"
#include "desktop/ScriptCommand.h"

#include <vector>

// Checks the inputs, then runs; returns the exit code.
int runProgram(const ProgramOptions& options);

// The frames a command takes at most (wait: its length; tap and back 2; drag its moves + 2; accel 1, or its
// length with S, at least 1; others 0).
long long framesOf(const ScriptCommand& command);
