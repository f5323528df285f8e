/*
 * Sends each line, once its control characters are escaped, to the console and to the listeners.
 * One mutex covers the print level, the listener list and the output. Listeners are called while
 * it is held, so a slow one holds up writers on other threads.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace dusk::Log {
namespace {

struct State {
    State() { console.set_pattern("%H:%M:%S.%e %^%l%$ %v"); }

    // Recursive, so that a listener may itself write a line.
    std::recursive_mutex mutex;
    // The single-threaded sink is enough, as Write logs under the mutex.
    spdlog::logger console{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    Level printLevel = Level::Warn;
    std::vector<Listener*> listeners;
};

State& TheLog() {
    // Never deleted, so that destructors of static objects can still log at exit.
    static auto* state = new State;
    return *state;
}

/// Whether a control character begins at `at`. Text from a file or a reply may hold one.
bool IsControl(std::string_view line, size_t at) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters.
    const auto byte = static_cast<unsigned char>(line[at]);
    if (byte < 0x20 || byte == 0x7F) return true;
    // U+0080 to U+009F, which some terminals obey as well.
    if (byte != 0xC2 || at + 1 == line.size()) return false;
    const auto next = static_cast<unsigned char>(line[at + 1]);
    return next >= 0x80 && next < 0xA0;
}

std::string Printable(std::string_view line) {
    std::string shown;
    shown.reserve(line.size());
    for (size_t at = 0; at < line.size(); ++at) {
        if (!IsControl(line, at)) {
            shown += line[at];
            continue;
        }
        switch (line[at]) {
            case '\n': shown += "\\n"; break;
            case '\r': shown += "\\r"; break;
            case '\t': shown += "\\t"; break;
            case '\xC2': shown += fmt::format("\\u{:04X}", static_cast<unsigned char>(line[++at])); break;
            default: shown += fmt::format("\\x{:02X}", static_cast<unsigned char>(line[at]));
        }
    }
    return shown;
}

}  // namespace

void Write(Level level, std::string_view text) {
    const std::string line = Printable(text);
    // Indexed by Level, so the order must match. Debug maps to info because a spdlog logger drops
    // its own debug level by default.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                     spdlog::level::critical};
    State& log = TheLog();
    const std::lock_guard lock(log.mutex);
    if (level >= log.printLevel) log.console.log(kLevels[static_cast<int>(level)], line);
    for (Listener* listener : log.listeners) listener->mHear(level, line);
}

void SetPrintLevel(Level level) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().printLevel = level;
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : mHear(std::move(hear)) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().listeners.push_back(this);
}

Listener::~Listener() {
    const std::lock_guard lock(TheLog().mutex);
    std::erase(TheLog().listeners, this);
}

}  // namespace dusk::Log
