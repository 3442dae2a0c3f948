// `tobble`: the game in a window, headless from a script, or a dump of its store. See ProgramOptions.h.
#include "desktop/ProgramOptions.h"
#include "desktop/ProgramRunner.h"
#include "desktop/RunLog.h"
#include "desktop/StoreDump.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const OptionParseResult parsed = parseOptions(args, TOBBLE_DEFAULT_ASSET_DIR);
    // Bad options end the program before any mode runs, with the same exit code 2 that dumpStore
    // gives for an unreadable store.
    if (!parsed.ok()) {
        RunLog::say("tobble: " + parsed.error);
        return 2;
    }
    const ProgramOptions& options = parsed.options;
    switch (options.mode) {
    case ProgramOptions::Mode::Help:
        std::fputs(usageText().c_str(), stdout);
        return 0;
    case ProgramOptions::Mode::Version:
        std::fputs(versionText().c_str(), stdout);
        return 0;
    case ProgramOptions::Mode::StoreDump:
        // Returns here, so a dump never reaches runProgram.
        return dumpStore(options.dataDir, std::cout, std::cerr);
    case ProgramOptions::Mode::Window:
    case ProgramOptions::Mode::Headless:
        // Both modes share one runner, which gets the whole options and so can tell them apart by
        // the mode.
        break;
    }
    return runProgram(options);
}
