#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace dusk {

/// A fresh engine for each test. Any fault that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 30;

    EngineTest() { Log::SetPrintLevel(Log::Level::Fault); }
    ~EngineTest() override {
        Services::Shutdown();
        EXPECT_EQ(TakeFaults(), std::vector<std::string>{});
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Service<FrameLoop>().Step(kFrame);
    }
    static void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame - 0.001f))); }

    std::vector<std::string> TakeFaults() { return std::exchange(mFaults, {}); }
    bool Logged(std::string_view part) const {
        return std::ranges::any_of(mLines, [part](const std::string& line) { return line.find(part) != line.npos; });
    }

    std::vector<std::string> mLines;

private:
    std::vector<std::string> mFaults;
    Log::Listener mListener{[this](Log::Level level, std::string_view line) {
        (level == Log::Level::Fault ? mFaults : mLines).emplace_back(line);
    }};
};

}  // namespace dusk
