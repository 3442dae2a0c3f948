#pragma once
// A fresh engine per test: a 768 × 1024 design view, frames of exactly 1/60 s, everything torn down after.
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace enginetest {

constexpr float kFrame = 1.0f / 60;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        director()->reset();
        view_ = eng::GLView::create("test");
        view_->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::EXACT_FIT);
        director()->setOpenGLView(view_);
    }

    void TearDown() override { director()->reset(); }

    static eng::Director* director() { return eng::Director::getInstance(); }
    eng::GLView* view() const { return view_; }

    // Runs `n` frames of 1/60 s.
    static void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            director()->mainLoop(kFrame);
    }

    // A new scene, made the running scene by one frame.
    static eng::Scene* startScene()
    {
        eng::Scene* scene = eng::Scene::create();
        director()->runWithScene(scene);
        frames(1);
        return scene;
    }

private:
    eng::GLView* view_ = nullptr;
};

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture()
    {
        previous_ = eng::setLogSink([this](eng::LogPriority, const std::string&, const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line);
        });
    }
    ~LogCapture() { eng::setLogSink(previous_); }
    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    eng::LogSink previous_;
};

} // namespace enginetest
