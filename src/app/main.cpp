#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <optional>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopPlatform.h"

namespace {

/// "WxH" in pixels, each at least 1; none when the text is not that.
std::optional<std::pair<int, int>> ReadSize(std::string_view text) {
    std::pair<int, int> size{0, 0};
    const char* const end = text.data() + text.size();
    const auto width = std::from_chars(text.data(), end, size.first);
    if (width.ec != std::errc() || width.ptr == end || *width.ptr != 'x') return std::nullopt;
    const auto height = std::from_chars(width.ptr + 1, end, size.second);
    if (height.ec != std::errc() || height.ptr != end || size.first < 1 || size.second < 1) return std::nullopt;
    return size;
}

}  // namespace

int main(int argc, char** argv) try {
    using namespace dusk;
    Window::Options window{.title = "Threefold Dusk 三重黄昏"};
    std::filesystem::path dataFolder;
    std::pair size(window.width, window.height);
    bool verbose = false;

    // Named, so that the usage line shows the program's name and not the path it was started from.
    CLI::App command("Threefold Dusk. F11 toggles full screen, and F9 shows the log.", "threefold");
    command.add_option("--data-dir", dataFolder, "Where the player's data is kept")->type_name("DIR");
    // One word, so that a size with a part missing is blamed and not the option after it.
    command
        .add_option_function<std::string>(
            "--size",
            [&size](const std::string& text) {
                const auto read = ReadSize(text);
                if (!read)
                    throw CLI::ValidationError("--size", "give the width and height in pixels, such as 1920x1080");
                size = *read;
            },
            "The window's size in pixels, such as 1920x1080")
        ->type_name("WxH");
    command.add_flag("--fullscreen", window.fullscreen, "Start in full screen");
    command.add_flag("--verbose", verbose, "Print the whole log");
    CLI11_PARSE(command, argc, argv);
    std::tie(window.width, window.height) = size;
    // Errors are printed too, so that damaged content or a store that cannot be written is seen without asking.
    Log::SetPrintLevel(verbose ? Log::Level::Debug : Log::Level::Error);

    DesktopPlatform platform(window, dataFolder);
    Application application(platform);
    StartGame();
    application.Run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "threefold: " << error.what() << '\n';
    return 1;
}
