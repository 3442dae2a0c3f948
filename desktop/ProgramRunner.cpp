#include "desktop/ProgramRunner.h"

#include "desktop/AlsaErrorsMuted.h"
#include "desktop/DesktopHost.h"
#include "desktop/GameHooks.h"
#include "desktop/LoggingAudioBackend.h"
#include "desktop/RunLog.h"
#include "desktop/ScriptParser.h"
#include "desktop/WindowLoop.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/GLView.h"
#include "platform/files/FileUtils.h"
#include "platform/host/HostCalls.h"
#include "platform/testing/Harness.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr long long kHeadlessFramesWithoutScript = 60;
constexpr const char* kPackManifest = "manifest.tsv";

// The signal (SIGINT, SIGTERM) that asked the run to stop, or 0.
volatile std::sig_atomic_t gStopSignal = 0;

extern "C" void onStopSignal(int signal)
{
    gStopSignal = signal;
}

// Stops the run at the next frame on SIGINT and SIGTERM, so it ends the normal way (its temporary data
// directory removed, the store closed); puts the old handlers back at the end.
class StopSignals {
public:
    StopSignals()
    {
        gStopSignal = 0;
        oldInterrupt_ = std::signal(SIGINT, onStopSignal);
        oldTerminate_ = std::signal(SIGTERM, onStopSignal);
    }
    ~StopSignals()
    {
        std::signal(SIGINT, oldInterrupt_);
        std::signal(SIGTERM, oldTerminate_);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    void (*oldInterrupt_)(int) = SIG_DFL;
    void (*oldTerminate_)(int) = SIG_DFL;
};

void say(const std::string& line)
{
    RunLog::say(line);
}

// The script's text; "" with `error` set when it is not a regular file, is larger than kMaxScriptBytes or
// cannot be read.
bool readScript(const std::string& path, std::string& text, std::string& error)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        error = "cannot read the script " + path;
        return false;
    }
    if (!fs::is_regular_file(status)) {
        error = "the script " + path + " is not a regular file";
        return false;
    }
    const auto size = fs::file_size(path, ec);
    if (ec || size > kMaxScriptBytes) {
        error = "the script " + path + " is larger than 16 MB";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path;
        return false;
    }
    // Read at most one byte past the limit, whatever the size said: the file may grow meanwhile.
    text.resize(std::size_t(kMaxScriptBytes) + 1);
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(std::size_t(in.gcount()));
    if (in.bad()) {
        error = "cannot read the script " + path;
        return false;
    }
    if (text.size() > kMaxScriptBytes) {
        error = "the script " + path + " is larger than 16 MB";
        return false;
    }
    return true;
}

bool makeDirectory(const std::string& dir)
{
    std::error_code ec;
    fs::create_directories(dir, ec);
    return fs::is_directory(dir, ec);
}

std::string inDirectory(const std::string& dir, const std::string& name)
{
    return (fs::path(dir) / name).string();
}

// Plays the script on the harness within the frame limit: every frame a command takes is checked against
// it, so a long drag is cut short too.
class ScriptPlayer {
public:
    ScriptPlayer(eng::Harness& harness, const ProgramOptions& options, const WindowLoop* window)
        : harness_(harness), options_(options), window_(window)
    {
    }

    // Runs `commands`; false when a screenshot failed.
    bool play(const std::vector<ScriptCommand>& commands)
    {
        bool ok = true;
        for (const ScriptCommand& c : commands) {
            if (stopped()) {
                if (!quit())
                    say("tobble: frame limit reached before line " + std::to_string(c.line) + " of the script");
                break;
            }
            ok = run(c) && ok;
        }
        return ok;
    }

    // Frames until the limit, the window closing or the game ending.
    void runOn(std::optional<long long> frames)
    {
        while (!stopped() && (!frames || harness_.frames() < *frames))
            harness_.step(1);
    }

private:
    bool quit() const
    {
        return gStopSignal != 0 || (window_ && window_->quitRequested()) ||
               eng::Director::getInstance()->isEndRequested();
    }
    bool stopped() const { return quit() || (options_.frames && harness_.frames() >= *options_.frames); }

    // One frame of a command, unless the run has stopped; false when it has.
    template <typename Frame>
    bool frame(Frame&& runFrame)
    {
        if (stopped())
            return false;
        runFrame();
        return true;
    }

    static eng::GLView* view() { return eng::Director::getInstance()->getOpenGLView(); }

    void backKey(bool pressed)
    {
        if (eng::GLView* v = view())
            v->queueKey(eng::EventKeyboard::KeyCode::KEY_BACK, pressed);
        harness_.step(1);
    }

    bool run(const ScriptCommand& c)
    {
        using Kind = ScriptCommand::Kind;
        const float x1 = float(c.x1), y1 = float(c.y1), x2 = float(c.x2), y2 = float(c.y2);
        switch (c.kind) {
        case Kind::Wait: {
            const long long until = harness_.frames() + framesOf(c);
            while (harness_.frames() < until && frame([&] { harness_.step(1); })) {
            }
            return true;
        }
        case Kind::Tap:
            frame([&] { harness_.press(x1, y1); }) && frame([&] { harness_.release(x1, y1); });
            return true;
        case Kind::Drag: {
            // As Harness::drag, one frame at a time.
            if (!frame([&] { harness_.press(x1, y1); }))
                return true;
            const long long moves = framesOf(c) - 2;
            for (long long i = 1; i <= moves; ++i) {
                const double t = double(i) / double(moves);
                if (!frame([&] { harness_.move(float(x1 + (x2 - x1) * t), float(y1 + (y2 - y1) * t)); }))
                    return true;
            }
            frame([&] { harness_.release(x2, y2); });
            return true;
        }
        case Kind::Back: frame([&] { backKey(true); }) && frame([&] { backKey(false); }); return true;
        case Kind::Host:
            if (c.name == "downloadVideoSuccess")
                DesktopHost::deliverVideo(harness_, c.argument);
            else if (!harness_.callEntryPoint(c.name, c.argument))
                say("tobble: line " + std::to_string(c.line) + ": no entry point " + c.name);
            return true;
        case Kind::Background: harness_.background(); return true;
        case Kind::Foreground: harness_.foreground(); return true;
        case Kind::Shot: return shot(c);
        case Kind::Accel: {
            // One reading a frame.
            const long long until = harness_.frames() + framesOf(c);
            while (harness_.frames() < until && frame([&] { harness_.accelerate(c.x1, c.y1, c.z); })) {
            }
            return true;
        }
        }
        return true;
    }

    bool shot(const ScriptCommand& c)
    {
        if (options_.screenshotDir.empty()) {
            say("tobble: line " + std::to_string(c.line) + ": shot " + c.name + " skipped (no --screenshots DIR)");
            return true;
        }
        const std::string path = inDirectory(options_.screenshotDir, c.name + ".png");
        if (harness_.screenshot(path))
            return true;
        say("tobble: line " + std::to_string(c.line) + ": cannot write the screenshot " + path);
        return false;
    }

    eng::Harness& harness_;
    const ProgramOptions& options_;
    const WindowLoop* window_;
};

// The asset directory as an absolute path, or "" with `error` set when it holds no asset pack.
std::string packDirectory(const std::string& assetDir, std::string& error)
{
    std::error_code ec;
    const std::string hint = " (build the assets target or pass --assets DIR)";
    if (assetDir.empty()) {
        error = "no asset directory" + hint;
        return "";
    }
    const fs::path absolute = fs::absolute(assetDir, ec).lexically_normal();
    if (ec || !fs::is_directory(absolute, ec)) {
        error = "the asset directory " + assetDir + " does not exist" + hint;
        return "";
    }
    if (!fs::is_regular_file(absolute / kPackManifest, ec)) {
        error = "the asset directory " + assetDir + " holds no asset pack (no " + kPackManifest + ")" + hint;
        return "";
    }
    return absolute.string();
}

// Starts the game on `config`, plays the script and runs on; the harness (and with it the game) is gone on
// return. `summary` gets the window's pacing summary, measured before the game closes.
int playGame(const ProgramOptions& options, const std::vector<ScriptCommand>& commands,
             const eng::HarnessConfig& config, const WindowLoop* window, eng::Harness*& running, RunLog& runLog,
             std::string& summary)
{
    const bool headless = options.mode == ProgramOptions::Mode::Headless;
    eng::Harness harness(config);
    running = &harness;
    // The window's work stops before the game closes.
    struct Forget {
        eng::Harness*& running;
        ~Forget() { running = nullptr; }
    } forget{running};
    const int observer = eng::HostCalls::getInstance()->addObserver(
        [&runLog](const eng::HostCall& call, bool) { runLog.line("host: " + call.toString()); });
    struct StopObserving {
        int id;
        ~StopObserving() { eng::HostCalls::getInstance()->removeObserver(id); }
    } stopObserving{observer};

    if (!harness.launch()) {
        say("tobble: the game did not start");
        return 1;
    }

    // 3-4. Script, then the rest of the run.
    ScriptPlayer player(harness, options, window);
    bool ok = player.play(commands);
    if (options.frames)
        player.runOn(options.frames);
    else if (!headless)
        player.runOn(std::nullopt);
    else if (options.scriptPath.empty())
        player.runOn(kHeadlessFramesWithoutScript);

    // 5. The last frame.
    if (!options.screenshotDir.empty()) {
        const std::string path = inDirectory(options.screenshotDir, "final.png");
        if (!harness.screenshot(path)) {
            say("tobble: cannot write the screenshot " + path);
            ok = false;
        }
    }
    if (window)
        summary = window->summary();
    return ok ? 0 : 1;
}

// The run once its inputs are known to be good.
int runGame(const ProgramOptions& options, const std::vector<ScriptCommand>& commands, const std::string& assetDir,
            const std::string& dataDir, RunLog& runLog)
{
    const bool headless = options.mode == ProgramOptions::Mode::Headless;
    DesktopHost host;
    std::unique_ptr<WindowLoop> window;
    if (!headless) {
        std::string reason;
        window = WindowLoop::create(host, reason);
        if (!window) {
            say("tobble: cannot open a window (" + reason + "); try --headless");
            return 2;
        }
        host.enableDownloads(assetDir);
    }
    eng::HarnessConfig config = gameHarnessConfig();
    config.assetDir = assetDir;
    config.dataDir = dataDir;
    config.clock = options.clock;
    config.languageCode = options.languageCode;
    if (options.seed)
        config.seed = *options.seed;
    else if (!headless)
        config.seed = uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
    config.windowed = !headless;
    config.launchNow = false;
    // The program prints what happens and keeps none of it.
    config.keepRecords = false;
    config.registerHostMethods = [&host] { host.registerMethods(); };
    // The game's own lines as they are; lines under another tag (the analytics bridge's) name it.
    config.onLogLine = [&runLog](const std::string& tag, const std::string& line) {
        runLog.line(tag == "tobble" ? line : tag + ": " + line);
    };
    config.onSceneChange = [&runLog](const std::string& name) {
        if (!name.empty())
            runLog.line("scene: " + name);
    };
    config.makeAudioBackend = [headless, assetDir, &runLog]() -> std::unique_ptr<eng::AudioBackend> {
        std::unique_ptr<eng::AudioBackend> inner;
        if (!headless) {
            // Without a sound card only the mixer's own line says so.
            AlsaErrorsMuted quiet;
            inner = eng::MixerAudioBackend::create();
        }
        if (!inner) {
            auto silent = std::make_unique<eng::RecordingAudioBackend>();
            silent->setKeepEvents(false);
            inner = std::move(silent);
        }
        return std::make_unique<LoggingAudioBackend>(std::move(inner), assetDir,
                                                     [&runLog](const std::string& line) { runLog.line(line); });
    };

    // The window's work runs after every frame the harness steps, those of script lines included.
    eng::Harness* running = nullptr;
    if (window)
        config.afterFrame = [&window, &host, &running] {
            if (!running)
                return;
            host.advanceDownloads(*running);
            window->afterFrame(*running);
        };
    std::string summary;
    const int code = playGame(options, commands, config, window.get(), running, runLog, summary);
    // Last, after the lines the game logs as it closes (its sounds stopped).
    if (!summary.empty())
        runLog.line(summary);
    return code;
}

} // namespace

long long framesOf(const ScriptCommand& command)
{
    const auto frames = [](double seconds) { return std::llround(seconds * 60); };
    switch (command.kind) {
    case ScriptCommand::Kind::Wait: return frames(command.seconds);
    case ScriptCommand::Kind::Tap:
    case ScriptCommand::Kind::Back: return 2;
    case ScriptCommand::Kind::Drag: return std::max(1LL, frames(command.seconds)) + 2;
    case ScriptCommand::Kind::Accel: return command.hasSeconds ? std::max(1LL, frames(command.seconds)) : 1;
    default: return 0;
    }
}

int runProgram(const ProgramOptions& options)
{
    // 1. Inputs.
    std::vector<ScriptCommand> commands;
    if (!options.scriptPath.empty()) {
        std::string text, error;
        if (!readScript(options.scriptPath, text, error)) {
            say("tobble: " + error);
            return 2;
        }
        ScriptParseResult parsed = parseScript(text, kGameEntryPoints);
        if (!parsed.ok()) {
            say("tobble: " + options.scriptPath + ": " + parsed.error->message);
            return 2;
        }
        commands = std::move(parsed.commands);
    }
    std::string error;
    const std::string assetDir = packDirectory(options.assetDir, error);
    if (assetDir.empty()) {
        say("tobble: " + error);
        return 2;
    }
    if (!options.screenshotDir.empty() && !makeDirectory(options.screenshotDir)) {
        say("tobble: cannot make the screenshot directory " + options.screenshotDir);
        return 2;
    }
    const bool headless = options.mode == ProgramOptions::Mode::Headless;
    std::string dataDir = options.dataDir;
    if (dataDir.empty() && !headless)
        dataDir = eng::FileUtils::getInstance()->getWritablePath();
    if (!dataDir.empty() && !makeDirectory(dataDir)) {
        say("tobble: cannot make the data directory " + dataDir);
        return 2;
    }
    RunLog runLog;
    if (!options.logPath.empty() && !runLog.openFile(options.logPath)) {
        say("tobble: cannot write the log " + options.logPath);
        return 2;
    }
    // A person reads a window run's terminal, where a line repeated every frame buries the rest; a script
    // reading a headless run or a --log file counts the lines, so those keep them all.
    if (!headless && options.logPath.empty() && ::isatty(STDERR_FILENO))
        runLog.foldRepeats();

    // 2-5. The game, stopped at the next frame by SIGINT or SIGTERM. SDL's own handlers would turn them
    // into a window close that a headless run never sees.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    int code = 0;
    int stopSignal = 0;
    {
        StopSignals stopSignals;
        code = runGame(options, commands, assetDir, dataDir, runLog);
        stopSignal = gStopSignal;
    }
    if (!runLog.finish() && code == 0)
        code = 1;
    if (stopSignal != 0) {
        // Everything is cleaned up: end as the signal would have, so the caller sees it.
        std::signal(stopSignal, SIG_DFL);
        std::raise(stopSignal);
    }
    return code;
}
