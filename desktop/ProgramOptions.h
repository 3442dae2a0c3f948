#pragma once
// The command line of `tobble`:
//   tobble [options]                     a 768×1024 window (scaled to fit the screen)
//   tobble --headless [options]          no display
//   tobble store dump [--data-dir DIR]   prints the store as key<TAB>type<TAB>value lines
//   tobble --help | --version
// Options (window and headless): --seconds S | --frames N, --script FILE, --screenshots DIR, --data-dir DIR,
// --assets DIR, --lang CODE, --clock "YYYY-MM-DD HH:MM", --seed N, --log FILE. A value may follow as the next word or
// after '=' (--frames=60).
#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct ProgramOptions {
    enum class Mode { Window, Headless, StoreDump, Help, Version };

    Mode mode = Mode::Window;
    // The run's length in frames of 1/60 s (--frames, or --seconds × 60 rounded); unset: as long as the
    // script (headless without a script: 60 frames) or until the window closes.
    std::optional<long long> frames;
    std::string scriptPath;      // "" : no script
    std::string screenshotDir;   // "" : no screenshots
    std::string dataDir;         // "" : headless a fresh temporary directory, window the default writable one
    std::string assetDir;        // the default asset pack unless --assets
    std::string languageCode = "en";
    std::string clock;           // "" : the system clock
    std::string logPath;         // "" : the run's log lines go to stderr
    std::optional<uint32_t> seed;
};

struct OptionParseResult {
    ProgramOptions options;
    std::string error;   // non-empty: a one-line reason
    bool ok() const { return error.empty(); }
};

// Parses the words after the program name. `defaultAssetDir` is used unless --assets is given. Checks the
// form of every value, not whether files exist. Pure: any thread.
OptionParseResult parseOptions(std::span<const std::string> args, const std::string& defaultAssetDir);

// The text --help prints.
std::string usageText();
// The line --version prints, e.g. "tobble 1.0.0".
std::string versionText();
