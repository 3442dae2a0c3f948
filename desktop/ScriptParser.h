#pragma once
// Reads a `tobble` input script. Lines:
//   wait S                 S from 0 to 86400 seconds (a day)
//   tap X Y                X in 0..768, Y in 0..1024 (decimals allowed)
//   drag X1 Y1 X2 Y2 S     S from 0 to 86400 seconds
//   back
//   host NAME [ARG]        ARG is the rest of the line (may hold spaces)
//   background
//   foreground
//   shot NAME              NAME of letters, digits, '_', '-' and '.', not starting with '.'
//   accel X Y Z [S]        a reading in g, or one a frame for S from 0 to 86400 seconds
// Words are separated by blanks; blank lines are ignored, and a word starting with '#' starts a comment that
// runs to the end of the line. Lines may end in "\r\n".
#include "desktop/ScriptCommand.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// An entry point a script may name, and whether it takes its one argument.
struct EntryPointSpec {
    std::string_view name;
    bool takesArgument;
};

struct ScriptError {
    int line = 0;          // 1-based
    std::string message;   // e.g. "line 3: tap needs X and Y"
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error;   // set: the script is bad and `commands` holds the lines before it
    bool ok() const { return !error; }
};

// Parses `text`. With `entryPoints` non-empty, `host` lines must name one of them and give an argument
// exactly when it takes one; empty accepts any name and an optional argument. Stops at the first bad line.
// Pure: no I/O, any thread.
ScriptParseResult parseScript(std::string_view text, std::span<const EntryPointSpec> entryPoints = {});
