#pragma once
// The frame's tests drive the real game through the harness (platform/testing): a fresh temporary
// writable directory with the store, a recording audio backend, a recording host, the device language and
// the local clock fixed. The asset search path is a small pack of this fixture's own: a "MultiLanguage.plist"
// whose texts are "<key>-<index>" and silent sound files with a length table. On top of the harness the
// fixture keeps each log line with its tag and priority, and the message boxes shown.
#include "desktop/GameHooks.h"
#include "frame/Date.h"
#include "frame/GameApplication.h"
#include "frame/GameState.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/host/Device.h"
#include "platform/host/MessageBox.h"
#include "platform/host/RecordingHost.h"
#include "platform/store/UserDefault.h"
#include "platform/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class FrameTest : public ::testing::Test {
protected:
    struct LogLine {
        eng::LogPriority priority;
        std::string tag;
        std::string text;
    };

    void SetUp() override
    {
        char pattern[] = "/tmp/tobble-frame-assets-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        assetDir_ = std::string(pattern) + "/";
        writeAssets();
        log_.clear();
        boxes_.clear();

        eng::HarnessConfig config = gameHarnessConfig();
        config.assetDir = assetDir_;
        config.clock = "2024-03-05 09:05";
        config.launchNow = false;
        harness_ = std::make_unique<eng::Harness>(config);
        // Keep the tag and priority of each line, and let the harness see the line too.
        harnessSink_ = eng::setLogSink([this](eng::LogPriority p, const std::string& tag, const std::string& line) {
            {
                std::lock_guard<std::mutex> lock(logMutex_);
                log_.push_back({p, tag, line});
            }
            if (harnessSink_)
                harnessSink_(p, tag, line);
        });
        eng::setMessageBoxHandler([this](const std::string& text, const std::string& title) {
            std::lock_guard<std::mutex> lock(logMutex_);
            boxes_.push_back(title + "|" + text);
        });
    }

    void TearDown() override
    {
        eng::setMessageBoxHandler(nullptr);
        eng::setLogSink(std::move(harnessSink_));
        harness_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(assetDir_, ignored);
    }

    // Starts the game as the host does when it loads the library (start-up, then the launch frame).
    void launch() { ASSERT_TRUE(harness_->launch()); }
    // A new process on the same device: engine, game state and records fresh, the store reopened from its file.
    void relaunch() { ASSERT_TRUE(harness_->relaunch()); }
    // Runs `frames` frames of exactly 1/60 s, sound time included.
    void step(int frames = 1) { harness_->step(frames); }

    eng::UserDefault* store() { return eng::UserDefault::getInstance(); }
    eng::RecordingAudioBackend* audio() { return &harness_->audio(); }
    eng::RecordingHost* host() { return &harness_->host(); }
    GameApplication* app() { return static_cast<GameApplication*>(harness_->application()); }

    std::vector<LogLine> logLines()
    {
        std::lock_guard<std::mutex> lock(logMutex_);
        return log_;
    }
    std::vector<std::string> logTexts()
    {
        std::vector<std::string> out;
        for (const LogLine& l : logLines())
            out.push_back(l.text);
        return out;
    }
    int logCount(const std::string& text)
    {
        const auto lines = logTexts();
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
    int logCountContaining(const std::string& part)
    {
        int n = 0;
        for (const std::string& l : logTexts())
            n += l.find(part) != std::string::npos;
        return n;
    }
    void clearLog()
    {
        std::lock_guard<std::mutex> lock(logMutex_);
        log_.clear();
    }
    std::vector<std::string> messageBoxes()
    {
        std::lock_guard<std::mutex> lock(logMutex_);
        return boxes_;
    }

    // The full path of a test asset (the asset directory is also where a test may add one).
    std::string asset(const std::string& name) const { return assetDir_ + name; }

    std::unique_ptr<eng::Harness> harness_;

private:
    void writeAssets()
    {
        // Every text key holds "<key>-<index>" for each of the 55 languages, except "Short" (entries 0..13
        // only: English is the last) and "Tiny" (three entries, no English).
        std::ofstream plist(assetDir_ + "MultiLanguage.plist");
        plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<plist version=\"1.0\"><dict>\n";
        auto array = [&](const std::string& key, int count) {
            plist << "<key>" << key << "</key><array>";
            for (int i = 0; i < count; ++i)
                plist << "<string>" << key << "-" << i << "</string>";
            plist << "</array>\n";
        };
        array("Loading", 55);
        array("Indoor", 55);
        array("Short", 14);
        array("Tiny", 3);
        plist << "</dict></plist>\n";

        // Silent stand-ins: the recording backend takes their lengths from the table.
        std::ofstream lengths(assetDir_ + "sound-lengths.tsv");
        const std::pair<const char*, double> sounds[] = {
            {"Other button.mp3", 0.3}, {"Loop.mp3", 1.0}, {"Long.mp3", 2.0}, {"Short.mp3", 0.2},
        };
        for (const auto& [name, seconds] : sounds) {
            std::ofstream(assetDir_ + name) << "silence";
            lengths << name << "\t" << seconds << "\n";
        }
    }

    std::string assetDir_;
    eng::LogSink harnessSink_;
    std::mutex logMutex_;
    std::vector<LogLine> log_;
    std::vector<std::string> boxes_;
};
