#pragma once

#include <functional>
#include <string>

namespace CLI {
class App;
}

namespace dusk {

/// Adds `--size WxH` to a command line, each side from `least` to `most` pixels. The size is read as one word, so
/// that one with a part missing is blamed, and not the option after it.
void AddSizeOption(CLI::App& command, std::function<void(int width, int height)> set, const std::string& description,
                   int least, int most);

}  // namespace dusk
