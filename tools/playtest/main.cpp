/*
 * Builds the command line of a test driver and turns the outcome of one subcommand into the exit
 * code. The Add functions declare options and callbacks; the callbacks run inside CLI11_PARSE,
 * once the options are filled in. The commands share one Playtest that main owns: they read its
 * options and leave their verdict in it. Faults and exceptions both end in exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/SizeOption.h"
#include "engine/platform/Signals.h"
#include "playtest/LayoutCheck.h"
#include "playtest/Script.h"
#include "playtest/Show.h"
#include "playtest/Tour.h"
#include "playtest/runs/Runs.h"

namespace dusk {
namespace {

/// Each command's callback leaves its verdict here.
struct Playtest {
    Driver::Options options;
    bool passed = true;
};

// The options are bound by reference, so `options` must outlive the parse. What the command line
// doesn't give keeps its default from Driver::Options.
void AddCommonOptions(CLI::App& app, Driver::Options& options) {
    app.add_option("--data-dir", options.dataFolder, "Where the player's data is kept; temporary by default");
    app.add_option("--lang", options.language, "The machine's language")->check(CLI::IsMember({"Chinese", "English"}));
    AddSizeOption(
        app, [&options](int width, int height) { options.width = width, options.height = height; },
        "The screen's size, as WxH", 16, 8192);
    app.add_option("--seed", options.seed, "Seeds the machine's random source");
    app.add_flag_callback("--verbose", [] { Log::SetPrintLevel(Log::Level::Debug); }, "Print the whole log");
}

void AddScript(CLI::App& app, Playtest& playtest) {
    CLI::App* command = app.add_subcommand("script", "Plays a script")->footer(kScriptHelp);
    const CLI::Option* file = command->add_option("file", "The script, or - for the standard input")->required();
    command->callback([&playtest, file] {
        const auto name = file->as<std::string>();
        std::ifstream stream(name);
        // For - the file stream goes unused, so its state doesn't matter. The check comes before
        // the driver is built, so a wrong path fails early; the exception is no CLI parse error
        // and reaches the handler of main.
        if (name != "-" && !stream) throw std::runtime_error("cannot read " + name);
        Driver driver(playtest.options);
        driver.Start();
        RunScript(driver, name == "-" ? std::cin : stream, std::cout);
        driver.Stop();
        // Read after Stop, so that faults raised while stopping count too.
        playtest.passed = driver.Faults().empty();
    });
}

void AddTour(CLI::App& app, Playtest& playtest) {
    CLI::App* command = app.add_subcommand("tour", "Takes a picture of every window and scene");
    const CLI::Option* out = command->add_option("--out", "The folder for the pictures")->required();
    const CLI::Option* only = command->add_option("--only", "Only the stops whose names contain this");
    command->callback([&playtest, out, only] {
        playtest.passed = Tour::Run(playtest.options, out->as<std::string>(), only->as<std::string>(), std::cout);
    });
}

void AddRuns(CLI::App& app, Playtest& playtest) {
    CLI::App* command = app.add_subcommand("runs", "Plays whole runs, from the home screen to the home screen");
    // The options below write into the plan after this function has returned. The callback's copy
    // of the pointer keeps it alive as long as the command.
    const auto plan = std::make_shared<RunPlan>();
    command->add_option("--seeds", plan->seeds, "The first and last seed, as A-B")->delimiter('-');
    command->add_option("--policy", plan->policy, "How to play")->check(CLI::IsMember({"greedy", "random", "monkey"}));
    command->add_flag("--restarts", plan->restarts, "Drop the game at random frames and continue from the store");
    command->add_flag("--all-tarots", plan->allTarots, "Start with the whole tarot collection");
    command->add_flag("--sturdy", plan->sturdy, "Make the hero strong, so that any policy gets far");
    command->add_option("--shots", plan->shots, "A folder for a picture of each new screen");
    // Runs before the command's arguments are parsed, whereas the --verbose callback waits until
    // parsing is done, so --verbose still wins over this level.
    command->preparse_callback([](std::size_t) { Log::SetPrintLevel(Log::Level::Fault); });
    command->callback([&playtest, plan] { playtest.passed = PlayRuns(*plan, playtest.options, std::cout); });
}

void AddShow(CLI::App& app, Playtest& playtest) {
    CLI::App* command = app.add_subcommand("show", "Draws templates or scenes by themselves");
    const auto showing = std::make_shared<Showing>();
    command->add_option("templates", showing->templates, "Their names, lowest first")->required();
    command->add_option("--on", showing->on, "Nodes to switch on and make opaque")->delimiter(',');
    command->add_option("--off", showing->off, "Nodes to switch off")->delimiter(',');
    // Unlike --on and --off it has no delimiter, so a text with commas arrives whole.
    command->add_option("--text", showing->texts, "Texts to fill in, as Node=text");
    command->add_option("--zoom", showing->zoom, "Magnifies the world")->check(CLI::PositiveNumber);
    command->add_option("--at", showing->lookAt, "The world point to look at, as X,Y")->delimiter(',');
    // Bound to no variable; without the option, as<float>() converts the default string and gives
    // 1.
    const CLI::Option* wait = command->add_option("--wait", "Seconds to let pass first")->default_str("1");
    const CLI::Option* out = command->add_option("--out", "The PNG file to write")->required();
    command->callback([&playtest, showing, wait, out] {
        Driver driver(playtest.options);
        Show(driver, *showing);
        driver.Wait(wait->as<float>());
        driver.Shoot(out->as<std::string>());
        ReportLayout("show", std::cout);
        playtest.passed = driver.Faults().empty();
    });
}

}  // namespace
}  // namespace dusk

int main(int argc, char** argv) try {
    // As in the game, a write past a file-size limit or to a closed pipe fails, and the game meets that failure.
    dusk::CatchWriteSignals();
    // Set before parsing, so that --verbose and the runs command can override it.
    dusk::Log::SetPrintLevel(dusk::Log::Level::Error);
    dusk::Playtest playtest;
    CLI::App app("Drives the real game from outside, on a virtual clock. It fails on any fault.");
    // Must come before the subcommands are added, since they inherit the fallthrough setting when
    // they are created. It lets common options follow the command, as in tour --out pics --seed 7.
    app.require_subcommand(1)->fallthrough();
    dusk::AddCommonOptions(app, playtest.options);
    dusk::AddScript(app, playtest);
    dusk::AddTour(app, playtest);
    dusk::AddRuns(app, playtest);
    dusk::AddShow(app, playtest);
    // On a parse error or --help this returns from main with the code that CLI11 chooses.
    // Otherwise the chosen command has run when this line ends.
    CLI11_PARSE(app, argc, argv);
    return playtest.passed ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
