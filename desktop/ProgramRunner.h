#pragma once
// Runs the game as `tobble` does, headless or in a window, from parsed options:
//   1. checks the inputs: the script must be a regular file of at most kMaxScriptBytes that reads and
//      parses, the asset directory must hold a pack (its manifest.tsv; the path is made absolute once),
//      the screenshot and data directories must be creatable, the --log file writable (each failure: one
//      line on stderr, exit code 2);
//   2. starts the game through the harness (the desktop host registered, the store in the data directory,
//      the window's mixer audio or a silent backend headless, both logging each sound call), keeping no
//      records: what happens is printed and forgotten. No window (or only SDL's invisible drivers): exit 2;
//   3. plays the script: `wait` lets frames pass, `tap`, `drag` and `back` take the frames the harness gives
//      them (2, moves + 2, 2), `accel` one frame per reading, `host`, `background`, `foreground` and `shot`
//      take none; `host downloadVideoSuccess NAME` first puts the pack's video into the data directory
//      (DesktopHost::deliverVideo). In a window the host also completes download requests by itself;
//   4. runs on to the frame limit (--frames / --seconds: the run stops there exactly, even inside a tap or
//      drag), or, without one, until the script ends (headless without a script: 60 frames) or the window
//      closes;
//   5. with --screenshots, writes the last frame as DIR/final.png; in a window, logs the pacing's summary
//      as the log's last line, after the game's closing lines.
// SIGINT and SIGTERM stop the run at the next frame; it then cleans up (a temporary data directory is
// removed) and ends by that signal.
// The run's log (the --log file, else stderr; see RunLog): every game log line, "host: Class.method(arg)"
// per host call, "scene: ClassName" per scene change, "sound: ..." per sound call. A window run logging to
// a terminal folds runs of identical lines (RunLog::foldRepeats); a --log file and a headless run keep
// every line. Exit code 0; 2 for bad input or no window; 1 when start-up, a screenshot or a write to the
// --log file failed. Game thread only.
#include "desktop/ProgramOptions.h"
#include "desktop/ScriptCommand.h"

#include <cstdint>
#include <vector>

// The largest script a run reads.
inline constexpr std::uintmax_t kMaxScriptBytes = 16 * 1024 * 1024;

// Checks the inputs, then runs; returns the exit code.
int runProgram(const ProgramOptions& options);

// The frames a command takes at most (wait: its length; tap and back 2; drag its moves + 2; accel 1, or its
// length with S, at least 1; others 0).
long long framesOf(const ScriptCommand& command);
