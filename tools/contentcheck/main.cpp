/*
 * Command-line tool that loads the packed tables, runs the check areas over them and prints what
 * they find. Run takes the problems out of the shared Content after each area, which is how a
 * printed line gets its area's name. The exit status is 1 if there was any problem.
 */
#include <CLI/CLI.hpp>

#include "contentcheck/Rules.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "tables/TableData.h"

namespace {

using namespace dusk;

void AddPackedTables(check::Content& content) {
    const AssetPackagePtr package = Service<Assets>().OpenPackage("data");
    for (const std::string_view name : TableData::NeedLoadedTable()) {
        // Without the package, each table is reported missing instead.
        if (const auto asset = package ? package->Load<TextAsset>(name) : nullptr) {
            content.AddTable(name, asset->text);
        } else {
            content.Fail(name, "is missing from the package \"data\"");
        }
    }
}

/// Runs the areas named, or all, and gives the number of problems printed.
size_t Run(check::Content& content, const std::vector<std::string>& areas) {
    size_t total = 0;
    const auto print = [&](std::string_view area) {
        for (const std::string& problem : content.TakeProblems()) {
            fmt::print("[{}] {}\n", area, problem);
            ++total;
        }
    };
    AddPackedTables(content);
    // Loading problems are printed and counted whichever areas were asked for.
    print("tables");
    for (const check::Area& area : check::kAreas) {
        if (!areas.empty() && std::ranges::count(areas, area.name) == 0) continue;
        // While an area runs, errors that are logged become problems of that area too.
        const Log::Listener listener([&](Log::Level level, std::string_view line) {
            if (level >= Log::Level::Error) content.Fail("", line);
        });
        Guarded([&] { area.check(content); });
        print(area.name);
    }
    // These lines are information and do not add to the total.
    if (areas.empty() || std::ranges::count(areas, "counts") > 0) {
        for (const check::Count& count : CountContent(content)) fmt::print("{:6} {}\n", count.count, count.what);
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> known;
    for (const check::Area& area : check::kAreas) known.emplace_back(area.name);

    CLI::App app("Checks the packed content against the rules that the game relies on.");
    std::vector<std::string> areas;
    std::filesystem::path root = ".";
    std::filesystem::path packages = Platform::Current().PackageFolder();
    bool complete = false;
    app.add_option("areas", areas, "Check only these")->check(CLI::IsMember(known));
    app.add_option("--root", root, "The project's folder")->check(CLI::ExistingDirectory);
    app.add_option("--packages", packages, "The packed content")->check(CLI::ExistingDirectory);
    app.add_flag("--complete", complete, "Also demand every table, window and count of a whole game");
    // On bad arguments or --help this macro returns from main.
    CLI11_PARSE(app, argc, argv);

    Log::SetPrintLevel(Log::Level::Fault);
    // Comes before the manifest is asked for, so that it is the manifest of these packages.
    Platform::Current().SetPackageFolder(packages);
    check::Content content(Service<Assets>().Manifest());
    content.root = root;
    content.complete = complete;
    const size_t problems = Run(content, areas);
    Services::Shutdown();
    fmt::print("contentcheck: {} problems\n", problems);
    // The count itself would not do as a status: Unix keeps 8 bits of it, so 256 problems would
    // read as success.
    return problems == 0 ? 0 : 1;
}
