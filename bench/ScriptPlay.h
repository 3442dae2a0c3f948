#pragma once
// Plays lines in the language of `tobble --script` on a harness, so a benchmark reaches a screen's state the
// way the tour does. `shot` lines are skipped. Returns false (with the parser's message) on a bad script.
#include "desktop/DesktopHost.h"
#include "desktop/GameHooks.h"
#include "desktop/ProgramRunner.h"
#include "desktop/ScriptParser.h"
#include "platform/testing/Harness.h"

#include <fstream>
#include <string>
#include <string_view>

namespace benchscript {

// The lines of desktop/tour.txt from the first line starting with `from` ("" for the top) up to, not
// including, the first one after it starting with `to` ("" for the end).
inline std::string tourPart(std::string_view from, std::string_view to)
{
    std::ifstream in(std::string(TOBBLE_SOURCE_DIR) + "/desktop/tour.txt");
    std::string line, out;
    bool inPart = from.empty();
    while (std::getline(in, line)) {
        if (!inPart && line.starts_with(from))
            inPart = true;
        else if (inPart && !to.empty() && line.starts_with(to))
            break;
        if (inPart)
            out += line + "\n";
    }
    return out;
}

inline bool play(eng::Harness& h, std::string_view script, std::string* error = nullptr)
{
    const ScriptParseResult parsed = parseScript(script, kGameEntryPoints);
    if (!parsed.ok()) {
        if (error)
            *error = parsed.error->message;
        return false;
    }
    using Kind = ScriptCommand::Kind;
    for (const ScriptCommand& c : parsed.commands) {
        switch (c.kind) {
        case Kind::Wait: h.step(int(framesOf(c))); break;
        case Kind::Tap: h.tap(float(c.x1), float(c.y1)); break;
        case Kind::Drag: h.drag(float(c.x1), float(c.y1), float(c.x2), float(c.y2), c.seconds); break;
        case Kind::Back: h.back(); break;
        case Kind::Host:
            // As the program does: an arrived video is in the data directory before the report.
            if (c.name == "downloadVideoSuccess")
                DesktopHost::deliverVideo(h, c.argument);
            else
                h.callEntryPoint(c.name, c.argument);
            break;
        case Kind::Accel:
            for (long long i = 0; i < framesOf(c); ++i)
                h.accelerate(c.x1, c.y1, c.z);
            break;
        case Kind::Background: h.background(); break;
        case Kind::Foreground: h.foreground(); break;
        case Kind::Shot: break;
        }
    }
    return true;
}

} // namespace benchscript
