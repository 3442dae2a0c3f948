#include "desktop/ProgramRunner.h"

#include "desktop/DesktopHost.h"
#include "desktop/GameHooks.h"
#include "desktop/ScriptParser.h"
#include "desktop/WindowLoop.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/host/HostCalls.h"
#include "platform/testing/Harness.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr long long kHeadlessFramesWithoutScript = 60;

// One line on stderr. Safe from any thread (one fputs per line).
void say(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stderr);
}

bool readFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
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

// Plays the script on the harness within the frame limit.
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
        return (window_ && window_->quitRequested()) || eng::Director::getInstance()->isEndRequested();
    }
    bool stopped() const { return quit() || (options_.frames && harness_.frames() >= *options_.frames); }

    bool run(const ScriptCommand& c)
    {
        using Kind = ScriptCommand::Kind;
        switch (c.kind) {
        case Kind::Wait: {
            const long long until = harness_.frames() + framesOf(c);
            while (!stopped() && harness_.frames() < until)
                harness_.step(1);
            return true;
        }
        case Kind::Tap: harness_.tap(float(c.x1), float(c.y1)); return true;
        case Kind::Drag:
            harness_.drag(float(c.x1), float(c.y1), float(c.x2), float(c.y2), c.seconds);
            return true;
        case Kind::Back: harness_.back(); return true;
        case Kind::Host:
            if (!harness_.callEntryPoint(c.name, c.argument))
                say("tobble: line " + std::to_string(c.line) + ": no entry point " + c.name);
            return true;
        case Kind::Background: harness_.background(); return true;
        case Kind::Foreground: harness_.foreground(); return true;
        case Kind::Shot: return shot(c);
        case Kind::Accel: {
            const long long until = harness_.frames() + framesOf(c);
            do
                harness_.accelerate(c.x1, c.y1, c.z);
            while (!stopped() && harness_.frames() < until);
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
    const bool headless = options.mode == ProgramOptions::Mode::Headless;

    // 1. Inputs.
    std::vector<ScriptCommand> commands;
    if (!options.scriptPath.empty()) {
        std::string text;
        if (!readFile(options.scriptPath, text)) {
            say("tobble: cannot read the script " + options.scriptPath);
            return 2;
        }
        ScriptParseResult parsed = parseScript(text, kGameEntryPoints);
        if (!parsed.ok()) {
            say("tobble: " + options.scriptPath + ": " + parsed.error->message);
            return 2;
        }
        commands = std::move(parsed.commands);
    }
    std::error_code ec;
    if (options.assetDir.empty() || !fs::is_directory(options.assetDir, ec)) {
        say("tobble: the asset directory " + (options.assetDir.empty() ? std::string("(none)") : options.assetDir) +
            " does not exist (build the assets target or pass --assets DIR)");
        return 2;
    }
    if (!options.screenshotDir.empty() && !makeDirectory(options.screenshotDir)) {
        say("tobble: cannot make the screenshot directory " + options.screenshotDir);
        return 2;
    }
    std::string dataDir = options.dataDir;
    if (dataDir.empty() && !headless)
        dataDir = eng::FileUtils::getInstance()->getWritablePath();
    if (!dataDir.empty() && !makeDirectory(dataDir)) {
        say("tobble: cannot make the data directory " + dataDir);
        return 2;
    }

    // 2. The game.
    DesktopHost host;
    std::unique_ptr<WindowLoop> window;
    if (!headless) {
        window = WindowLoop::create(host);
        if (!window) {
            say("tobble: cannot open a window (no display?); try --headless");
            return 1;
        }
    }
    eng::HarnessConfig config = gameHarnessConfig();
    config.assetDir = options.assetDir;
    config.dataDir = dataDir;
    config.clock = options.clock;
    config.languageCode = options.languageCode;
    if (options.seed)
        config.seed = *options.seed;
    else if (!headless)
        config.seed = uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
    config.windowed = !headless;
    config.launchNow = false;
    config.registerHostMethods = [&host] { host.registerMethods(); };
    // The game's own lines as they are; lines under another tag (the analytics bridge's) name it.
    config.onLogLine = [](const std::string& tag, const std::string& line) {
        say(tag == "tobble" ? line : tag + ": " + line);
    };
    config.onSceneChange = [](const std::string& name) {
        if (!name.empty())
            say("scene: " + name);
    };
    if (!headless)
        config.makeAudioBackend = []() -> std::unique_ptr<eng::AudioBackend> { return eng::MixerAudioBackend::create(); };

    // The window's work runs after every frame the harness steps, those of script lines included.
    eng::Harness* running = nullptr;
    if (window)
        config.afterFrame = [&window, &running] {
            if (running)
                window->afterFrame(*running);
        };

    eng::Harness harness(config);
    running = &harness;
    const int observer = eng::HostCalls::getInstance()->addObserver(
        [](const eng::HostCall& call, bool) { say("host: " + call.toString()); });
    const auto stopObserving = [observer] { eng::HostCalls::getInstance()->removeObserver(observer); };

    if (!harness.launch()) {
        stopObserving();
        say("tobble: the game did not start");
        return 1;
    }

    // 3-4. Script, then the rest of the run.
    ScriptPlayer player(harness, options, window.get());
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
    stopObserving();
    return ok ? 0 : 1;
}
