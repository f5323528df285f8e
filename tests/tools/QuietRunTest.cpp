#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Log.h"
#include "playtest/runs/Runs.h"

namespace dusk {
namespace {

// An error line is for what is wrong: on intact content a whole run, through every chapter, writes none.
TEST(QuietRunTest, AWholeRunOnIntactContentLogsNoError) {
    std::vector<std::string> errors;
    const Log::Listener listener([&errors](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Error) errors.emplace_back(line);
    });
    std::ostringstream out;
    ASSERT_TRUE(PlayRuns({.seeds = {1, 1}, .sturdy = true}, {}, out)) << out.str();
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace dusk
