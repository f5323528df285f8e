/*
 * Checks how starting a game ends when package files are absent or damaged, and that a store
 * folder left in the temporary root is gone after a start. Each test arranges its files on disk,
 * starts the engine through a Driver and calls StartGame, which either throws a runtime_error
 * naming the package or runs on.
 */
#include "app/Game.h"
#include "engine/storage/Files.h"
#include "playtest/Driver.h"
#include "support/engine/TemporaryRoot.h"
#include "support/engine/TestContent.h"

namespace dusk {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(StartTest, AGameWithoutItsRulesStopsBeforeItsFirstWindow) {
    const TemporaryFolder damaged;
    ASSERT_TRUE(WriteFile(damaged.path / "data", std::string(64, '\0')));
    Driver driver;
    driver.StartEngine();
    Service<Assets>().AddFolder(damaged.path);
    EXPECT_THAT([] { StartGame(); },
                ThrowsMessage<std::runtime_error>(StartsWith("the package \"data\" cannot be opened (in ")));
}

TEST(StartTest, AGameWithoutItsHomeOrItsKitStopsAndNamesThePackage) {
    struct Case {
        const char* package;
        std::optional<std::string> bytes;  ///< What the copy holds instead, or nothing at all.
    };
    // nullopt leaves the package out, the empty string makes a file of no bytes, and 64 zero bytes
    // make a file with the wrong content.
    const Case cases[] = {
        {"ui_mainui", std::nullopt},
        {"scenes_mainscene", std::nullopt},
        {"ui_kitbutton", ""},
        {"ui_intogameui", std::string(64, '\0')},
    };
    for (const auto& [package, bytes] : cases) {
        Driver driver;
        // A copy of the game's packages, made of links but for the one that is taken away or damaged.
        const std::filesystem::path real = driver.Machine().PackageFolder();
        const TemporaryFolder copy;
        for (const auto& entry : std::filesystem::directory_iterator(real)) {
            // The chosen package gets no link even when it is only damaged, since writing to that
            // name could otherwise go through the link into the real package.
            if (entry.path().filename() != package)
                std::filesystem::create_symlink(entry, copy.path / entry.path().filename());
        }
        if (bytes) ASSERT_TRUE(WriteFile(copy.path / package, *bytes));
        // The folder has to be replaced before the engine starts.
        driver.Machine().SetPackageFolder(copy.path);
        driver.StartEngine();
        EXPECT_THAT([] { StartGame(); }, ThrowsMessage<std::runtime_error>(StartsWith(
                                             fmt::format("the package \"{}\" cannot be opened (in ", package))))
            << package;
    }
}

TEST(StartTest, ACopyOfTheStoreThatACrashLeftGoesAtStart) {
    const TemporaryFolder folder;
    const TemporaryRoot root(folder.path / "tmp");
    // create_directory makes one level only, so the root must already have made "tmp".
    std::filesystem::create_directory(folder.path / "tmp/threefold-store-left");
    Driver driver;
    driver.StartEngine();
    StartGame();
    EXPECT_FALSE(std::filesystem::exists(folder.path / "tmp/threefold-store-left"));
}

}  // namespace
}  // namespace dusk
