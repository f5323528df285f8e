#include "app/Game.h"
#include "engine/storage/Files.h"
#include "playtest/Driver.h"
#include "support/engine/TestContent.h"

namespace dusk {
namespace {

TEST(StartTest, AGameWithoutItsRulesStopsBeforeItsFirstWindow) {
    const TemporaryFolder damaged;
    ASSERT_TRUE(WriteFile(damaged.path / "data", std::string(64, '\0')));
    Driver driver;
    driver.StartEngine();
    Service<Assets>().AddFolder(damaged.path);
    EXPECT_THAT([] { StartGame(); }, testing::ThrowsMessage<std::runtime_error>(
                                         testing::StartsWith("the package \"data\" cannot be opened (in ")));
}

}  // namespace
}  // namespace dusk
