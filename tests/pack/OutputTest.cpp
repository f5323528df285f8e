#include <gtest/gtest.h>

#include <zip.h>

#include "engine/storage/Files.h"
#include "pack/Output.h"

namespace dusk::pack {
namespace {

namespace fs = std::filesystem;

/// A package folder, and a plan to write into it, with a cache of its own so that every package is made.
struct Build {
    Scratch scratch;
    fs::path folder = scratch / "packages";
    Cache cache{scratch / "cache"};
    Problems problems;
    std::vector<Source> sources;
    Plan plan{sources, cache, problems};

    void Add(const std::string& name, const std::string& text, std::function<void()> whileMade = [] {}) {
        plan.packages[name] = {text, [name, text, whileMade] {
                                   whileMade();
                                   return std::vector<PackedFile>{{name + ".txt", "", text}};
                               }};
    }
};

/// The one file of a package that `Build::Add` made.
std::string ReadText(const fs::path& package) {
    zip_t* archive = zip_open(package.c_str(), ZIP_RDONLY, nullptr);
    if (archive == nullptr) return "";
    zip_stat_t stat;
    std::string text;
    if (zip_stat_index(archive, 0, 0, &stat) == 0) {
        text.resize(stat.size);
        zip_file_t* file = zip_fopen_index(archive, 0, 0);
        if (zip_fread(file, text.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) text.clear();
        zip_fclose(file);
    }
    zip_close(archive);
    return text;
}

// A game that starts while the packer runs must find every package, old or new, and never a gap.
TEST(OutputTest, KeepsEachOldPackageUntilItsSuccessorIsInPlace) {
    Build first;
    first.Add("data", "old tables");
    first.Add("font", "old glyphs");
    first.Add("dropped", "gone soon");
    ASSERT_EQ(WritePackages(first.plan, first.folder), 3u);

    Build second;
    second.folder = first.folder;
    std::vector<std::string> seenWhileMaking;
    const auto look = [&] {
        for (const char* name : {"data", "font", "dropped"}) seenWhileMaking.push_back(ReadText(first.folder / name));
    };
    second.Add("data", "new tables", look);
    second.Add("font", "old glyphs");
    EXPECT_EQ(WritePackages(second.plan, second.folder), 1u);

    EXPECT_EQ(seenWhileMaking, (std::vector<std::string>{"old tables", "old glyphs", "gone soon"}));
    EXPECT_EQ(ReadText(first.folder / "data"), "new tables");
    EXPECT_FALSE(fs::exists(first.folder / "dropped"));
    EXPECT_TRUE(second.problems.All().empty());
}

// The ledger must not vouch for a package that failed, or for one that an interrupted build left old.
TEST(OutputTest, MakesAgainWhatAFailedBuildLeftOld) {
    Build first;
    first.Add("data", "old tables");
    ASSERT_EQ(WritePackages(first.plan, first.folder), 1u);

    Build failing;
    failing.folder = first.folder;
    failing.Add("data", "new tables", [] { throw std::runtime_error("a broken source"); });
    EXPECT_EQ(WritePackages(failing.plan, failing.folder), 0u);
    EXPECT_FALSE(failing.problems.All().empty());
    EXPECT_EQ(ReadText(first.folder / "data"), "old tables");

    Build mended;
    mended.folder = first.folder;
    mended.Add("data", "new tables");
    EXPECT_EQ(WritePackages(mended.plan, mended.folder), 1u);
    EXPECT_EQ(ReadText(first.folder / "data"), "new tables");
}

}  // namespace
}  // namespace dusk::pack
