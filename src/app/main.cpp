#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Game.h"
#include "app/SizeOption.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Signals.h"

int main(int argc, char** argv) try {
    using namespace dusk;
    Window::Options window{.title = "Threefold Dusk 三重黄昏"};
    std::filesystem::path dataFolder;
    bool verbose = false;

    // Named, so that the usage line shows the program's name and not the path it was started from.
    CLI::App command("Threefold Dusk. F11 toggles full screen, and F9 shows the log.", "threefold");
    command.add_option("--data-dir", dataFolder, "Where the player's data is kept")->type_name("DIR");
    AddSizeOption(
        command, [&window](int width, int height) { window.width = width, window.height = height; },
        "The window's size in pixels, such as 1920x1080; one larger than the display is shrunk to fit", 1, 16384);
    command.add_flag("--fullscreen", window.fullscreen, "Start in full screen");
    command.add_flag("--verbose", verbose, "Print the whole log");
    CLI11_PARSE(command, argc, argv);
    // Errors are printed too, so that damaged content or a store that cannot be written is seen without asking.
    Log::SetPrintLevel(verbose ? Log::Level::Debug : Log::Level::Error);

    DesktopPlatform platform(window, dataFolder);
    {
        Application application(platform);
        StartGame();
        application.Run();
    }
    // Asked to end by a signal, the game has closed its store by now. Taking the window down in order only makes the
    // end later (SDL waits a tenth of a second for a window manager to take it out of full screen), and the system
    // takes it down at exit all the same.
    if (platform.IsEndRequested()) EndGracefully();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "threefold: " << error.what() << '\n';
    return 1;
}
