/*
 * Command line tool that plans asset packages from a content folder and writes them. `main` reads
 * the options and runs `Pack` under a `Problems`, which receives both what the steps report and
 * what they throw. The exit code is 0 only if no problem was gathered.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/Output.h"

namespace dusk::pack {
namespace {

struct Options {
    std::filesystem::path source = "content";
    std::filesystem::path out;
    std::filesystem::path cache = "build/pack-cache";
};

void Pack(const Options& options, Problems& problems) {
    const Cache cache(options.cache);
    const std::vector<Source> sources = ReadSources(options.source, cache, problems);

    Plan plan(sources, cache, problems);
    PlanTables(plan);
    PlanPictures(plan);
    PlanSounds(plan);
    PlanFonts(plan);
    PlanDocuments(plan);
    // Comes after all the planners, since what is untaken is known only once each has had its
    // turn.
    plan.ReportUntaken();

    // The text is taken here, so anything added to the manifest later would not be packed.
    const PackedFile manifest{AssetManifest::kFile, "", plan.manifest.ToText()};
    // The function refers to the local `manifest`, so it must be called before `Pack` returns.
    plan.packages[AssetManifest::kPackage] = {manifest.bytes, [&] { return std::vector{manifest}; }};

    if (const std::size_t written = WritePackages(plan, options.out); written > 0) {
        std::cout << options.source.string() << ": packed " << written << " of " << plan.packages.size()
                  << " packages\n";
    }
}

}  // namespace
}  // namespace dusk::pack

int main(int argc, char** argv) try {
    dusk::pack::Options options;
    CLI::App app("Turns a content folder into asset packages; see docs/content.md.");
    app.add_option("--source", options.source, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "The package folder")->required();
    app.add_option("--cache", options.cache, "Where results are kept")->envname("THREEFOLD_PACK_CACHE");
    // Returns from `main` by itself after `--help` or a parse error.
    CLI11_PARSE(app, argc, argv);

    dusk::pack::Problems problems;
    // An exception ends `Pack` but becomes one more problem, so those found before it are still
    // printed.
    problems.Guard([&] { dusk::pack::Pack(options, problems); });
    for (const std::string& problem : problems.All()) std::cerr << "error: " << problem << '\n';
    return problems.All().empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
