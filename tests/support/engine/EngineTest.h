#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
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

    std::vector<std::string> TakeFaults() {
        const std::scoped_lock held(mGuard);
        return std::exchange(mFaults, {});
    }
    /// The lines logged since the test began or the last `ClearLines`, faults aside. A call of the back end logs on
    /// its own thread, so they are read and cleared under a lock.
    std::vector<std::string> LoggedLines() const {
        const std::scoped_lock held(mGuard);
        return mLines;
    }
    void ClearLines() {
        const std::scoped_lock held(mGuard);
        mLines.clear();
    }
    bool Logged(std::string_view part) const {
        return std::ranges::any_of(LoggedLines(),
                                   [part](const std::string& line) { return line.find(part) != line.npos; });
    }

private:
    mutable std::mutex mGuard;
    std::vector<std::string> mLines;
    std::vector<std::string> mFaults;
    Log::Listener mListener{[this](Log::Level level, std::string_view line) {
        const std::scoped_lock held(mGuard);
        (level == Log::Level::Fault ? mFaults : mLines).emplace_back(line);
    }};
};

}  // namespace dusk
