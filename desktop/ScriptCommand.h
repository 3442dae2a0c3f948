#pragma once
// One line of a `tobble` input script, parsed. Coordinates are design units (768 × 1024, origin
// bottom-left); times are seconds.
#include <string>

struct ScriptCommand {
    enum class Kind {
        Wait,        // wait S: let S seconds of frames pass
        Tap,         // tap X Y: press, then release one frame later
        Drag,        // drag X1 Y1 X2 Y2 S: press at 1, move to 2 over S seconds, release
        Back,        // back: the back key pressed, then released one frame later
        Host,        // host NAME [ARG]: the host calls entry point NAME
        Background,  // background: the app goes to the background
        Foreground,  // foreground: the app comes back
        Shot,        // shot NAME: a screenshot written as DIR/NAME.png
        Accel,       // accel X Y Z [S]: one accelerometer reading (g), or one per frame for S seconds
    };

    Kind kind = Kind::Wait;
    int line = 0;             // 1-based line of the script it came from
    double x1 = 0, y1 = 0;    // tap point, or drag start
    double x2 = 0, y2 = 0;    // drag end
    double seconds = 0;       // wait length, or drag length, or accel length
    double z = 0;             // accel reading z (its x and y are x1, y1)
    bool hasSeconds = false;  // accel: S was given
    std::string name;         // entry point (Host) or picture name (Shot)
    std::string argument;     // the entry point's argument ("" when it takes none)
    bool hasArgument = false;
};
